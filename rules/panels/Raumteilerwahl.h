// Whether a lowboard takes the room divider its row offers, from what it and its first neighbours admit, and the
// side-panel set it is sold with. The lines differ only in the parameters of their master.
#pragma once

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// What keeps an element from a room divider before its neighbours are asked: the base type 7900609 being exactly
// "WH" (a wall-hung element; "WHSTW" is not excluded), or the set-up type feature being "_W".
enum class RaumteilerAusschluss { BasistypWH, AufstellartW };

// The line's form of the rule.
struct RaumteilerVariante {
    RaumteilerAusschluss ausschluss = RaumteilerAusschluss::BasistypWH;
    // An excluded element is switched off in its first runs already; otherwise only after the grace runs.
    bool sofortAusBeiAusschluss = false;
    // The planning group takes the element's setting afterwards.
    bool nachbarnAktualisieren = true;
    // The first neighbours decide whether the element takes the room divider (and drawers boxed in between
    // drawers raise "48"); otherwise every element its exclusion admits takes it.
    bool nachbarnEntscheiden = true;
};

// The room divider between the element's neighbours: option 539 emptied while none is present, the decision from
// the element's and its first neighbours' admission values, the back view and its box when taken, the hint "48"
// for drawers boxed in on both sides, the switch-off, and the group update.
void RaumteilerZwischenNachbarn(CPO_QV* element, const RaumteilerVariante& variante);

// The side-panel set of option 533 ("LR", "L", "R", "M"): the sales width 10572 and panel width 10560 by the
// panel thickness, long 10761 = 0 and the element's outline widened by the panels.
void Seitenblendenset(CPO_QV* element);

}  // namespace zelvaro_rules
