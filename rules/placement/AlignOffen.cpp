// Docking onto open modules: module-to-module docking that keeps 6 mm of air across the face where the dropped
// module meets the hit, and docking around the 6 mm frame a panel carcass stands in. Both take the module's height
// from inherited double 10510 when they place it.
#include <optional>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "rules/placement/AlignCommon.h"

using namespace zelvaro_rules;

namespace {

// Air between an open module and what it docks on; the frame around a panel carcass.
constexpr double kLuftOffen = 6.0;
constexpr double kRahmenBlendenkorpus = 6.0;

std::optional<Abwurf> LiesOffenenAbwurf(CPO_QV* module) {
    return LiesAbwurf(module, Trefferpruefung::Standard, Hoehenreset::Aus10510);
}

}  // namespace

bool ZelvaroUtil::SetAlignModuleToOpenModule(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesOffenenAbwurf(module);
    return a && PlatziereOderLehneAb(*a, ModulZiel(*a, Andockbox{.rahmen = 0.0, .abstand = kLuftOffen}));
}

bool ZelvaroUtil::SetAlignModuleWithRasterOpenModule(CPO_QV* module) {
    const std::optional<Abwurf> a = LiesOffenenAbwurf(module);
    if (!a) return false;
    const double rahmen = a->treffer->GetClassID() == CLASS_BLENDENKORPUS ? kRahmenBlendenkorpus : 0.0;
    return PlatziereOderLehneAb(*a, ModulZiel(*a, Andockbox{.rahmen = rahmen, .abstand = 0.0}));
}
