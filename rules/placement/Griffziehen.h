// Handle drag of the panel-type carcasses (panel carcass, metal carcass, open carcass, display cabinet): their
// SetActionMove and OnMouseLButtonDown, shared through MitGriffziehen, each class with its own settings.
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

// The handle drag of a panel-type carcass class: Derived says whether its height handles snap to the world grid
// through the program table (kWeltrasterUeberProgrammtabelle); the drag reports under "<class>::SetActionMove".
template <class Derived, class Base>
class MitGriffziehen : public Base {
public:
    // Handle drag: the mouse goes down on a handle (the drag offset starts at 0), then one call per mouse step.
    void OnMouseLButtonDown() override { GriffziehenBeginnen(this, m_DragOffsetX); }
    bool SetActionMove(QvLong, bool flag) override {
        static const std::string methode = std::string(Derived::kClass.className) + "::SetActionMove";
        static const GriffziehenKlasse klasse = {methode.c_str(), Derived::kWeltrasterUeberProgrammtabelle};
        return GriffZiehen(this, m_DragOffsetX, flag, klasse);
    }

private:
    // Part of the drag travel the width handles have already applied during the current handle drag;
    // lives only in memory, not with the plan.
    double m_DragOffsetX = 0.0;
};

}  // namespace zelvaro_rules
