// Handle drag of the panel-type carcasses (panel carcass, metal carcass, open carcass, display cabinet): their
// SetActionMove and OnMouseLButtonDown, each class with its own settings (the classes take them through
// zelvaro_pipelines::MitGriffziehen).
#pragma once

#include <string>

#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// What sets one carcass class's drag apart from the others.
struct GriffziehenKlasse {
    // Qualified name under which the plane drag's guard reports ("C_ZELVARO_BLENDENKORPUS::SetActionMove", ...).
    const char* methode;
    // The height handles snap to the host's world grid through the program table (panel carcass, display
    // cabinet) or take the pointer's height unchanged in that case (metal and open carcass).
    bool weltrasterUeberProgrammtabelle;
};

// One mouse step of a handle drag: moves the carcass as the dragged handle (the host's pick code) asks, re-runs
// it and carries the other marked objects along by the same displacement unless the flag is set. The width
// handles keep the part of the travel they have applied in ziehversatzX. False only for a negative pick code.
bool GriffZiehen(CPO_MASTERPO* objekt, double& ziehversatzX, bool flag, const GriffziehenKlasse& klasse);

// Start of a drag: the host's mouse-down handling, then the width handles' offset back to 0.
void GriffziehenBeginnen(CPO_MASTERPO* objekt, double& ziehversatzX);

}  // namespace zelvaro_rules
