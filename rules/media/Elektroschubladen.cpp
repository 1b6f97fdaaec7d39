// Electric drawers of the panel carcass: their connection kit "ZU1840" is planned as an object of its own. When a
// panel carcass goes, every such kit of the plan is removed and evaluated once more. Not traced.
#include <string>
#include <string_view>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

using zelvaro_rules::kSuchtiefe;

namespace {

// Compared with the add-on article of every object of the scene: a constant length rules out the others at once.
constexpr std::string_view kAnschlussKit = "ZU1840";

}  // namespace

// In a large plan the loop over every object of the scene is nearly all of a carcass's delete: the function starts on
// a cache line, so that the loop's place among the lines the processor fetches does not move with unrelated code.
[[gnu::aligned(64)]] void ZelvaroUtil::ResetElektroSchubladen([[maybe_unused]] CPO_QV* carcass) {
    CSearchLOList objekte;
    objekte.SearchKey(GetQvMc()->PointerGetScenePointer(), HOST_KEY_SCENE_OBJECT, kSuchtiefe);
    // Every object of the scene is read: the default text is made once. The read of an article no object of the
    // scene holds costs the host no call and touches no object; the list is ours and does not change while the kits
    // run.
    const std::string keinArtikel;
    const QvLong anzahl = objekte.GetLOCount();
    for (QvLong k = 0; k < anzahl; ++k) {
        CPO_QV* objekt = objekte.GetLO(k);
        if (objekt->GetStringGlobal(PID_ADDON_ARTICLE, keinArtikel, 0) != kAnschlussKit) continue;
        objekt->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
        objekt->HSRun(0);
    }
}

// Part of the toolbox for the electric drawers; it sets no surcharge.
void ZelvaroUtil::SetzeElektroSchubladenAnschlussKitAufpreis([[maybe_unused]] CPO_QV* po) {}
