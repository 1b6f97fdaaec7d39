// The one automatic power strip of the scene: it goes to the last cable-duct insert of the scene (in the host's
// search order) that may carry it and holds nothing, unless some insert of the scene has its strip placed by hand.
// Every insert that may carry the strip asks on each pass; a full recalculation asks once per insert, so the answer
// comes from a register of the scene's inserts that the passes keep up to date instead of a search per insert.
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

struct Steckdosenplatz {
    bool festgelegt = false;       // some insert of the scene has its power strip placed by hand
    std::string letzterKandidat;  // GUID of the last insert that may carry the strip and holds nothing
};

// The place as a search of the whole scene finds it now: every insert (key 7900131 below the scene root, search
// depth 16) in the host's order.
Steckdosenplatz SteckdosenplatzDerSzene();

// True when no insert of the scene has its strip placed by hand and the last insert that may carry it and holds
// nothing has the GUID of this insert: what SteckdosenplatzDerSzene() would answer at this moment.
bool TraegtAutomatischeLeiste(const CPO_QV& einsatz);

// The object's power-strip key (7900647), dock code (7900642) or hand-placed mark (7900678) may have changed: the
// rule that wrote them says so before any other insert asks.
void SteckdosenplatzGeaendert(const CPO_QV* objekt);

// An insert was made or destroyed: the scene's list of inserts is read again at the next question.
void EinsaetzeGeaendert();

}  // namespace zelvaro_rules
