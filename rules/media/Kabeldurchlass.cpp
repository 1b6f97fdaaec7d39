// Automatic cable passages: after the host's base evaluation of a master, the master base Run asks whether the
// master's topmost planning object gets automatic passages. Not traced: a failure reaches the guard of the master
// base Run.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"

namespace {

constexpr QvLong kSearchDepth = 16;
// Construction type of a carcass with plannable fronts: it takes passages only when its fronts fill its height.
const std::string kConstructionTypePlannableFronts = "Korpus_Fronten_planbar";
// The one depth class that takes automatic passages, after the older depth texts are mapped to the current ones.
const std::string kDepthClassWithPassages = "525";

std::string NormalisedDepthClass(const std::string& depthClass) {
    if (depthClass == "356") return "384";
    if (depthClass == "497") return "525";
    return depthClass;
}

// Only a top object holding at least one cable-drilling property object gets automatic passages; drilling
// assemblies alone do not count.
bool HoldsPassagePropertyObject(CPO_QV* top) {
    CSearchLOList passages;
    passages.SearchKey(top, KEY_CLASS_DURCHLASSBOHRUNG, kSearchDepth);
    return passages.GetLOCount() > 0;
}

}  // namespace

void ZelvaroUtil::KabeldurchlassAutomatikDurchfuehren(CPO_QV* master) {
    CPO_QV* top = ClTools::SearchHighestPo(master, 1, 0, 0, false);
    if (!HoldsPassagePropertyObject(top)) return;
    // The test whether the fronts fill the carcass height is not part of the library yet; without it a carcass
    // with plannable fronts cannot be shown to take passages.
    if (master->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") == kConstructionTypePlannableFronts) return;
    if (NormalisedDepthClass(top->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "")) != kDepthClassWithPassages) return;
    // Here the horizontal and then the vertical passage pass choose the passages; they are not part of the
    // library yet.
}
