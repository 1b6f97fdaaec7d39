// Electric drawers of the panel carcass: their connection kit "ZU1840" is planned as an object of its own. When a
// panel carcass goes, every such kit of the plan is removed and evaluated once more. Not traced.
#include <algorithm>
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

void ZelvaroUtil::ResetElektroSchubladen([[maybe_unused]] CPO_QV* carcass) {
    CSearchLOList objekte;
    objekte.SearchKey(GetQvMc()->PointerGetScenePointer(), HOST_KEY_SCENE_OBJECT, kSuchtiefe);
    // Every object of the scene is read: the default text and the count are made once. The objects are taken from
    // the list a block at a time, so that the reads between host calls stay in registers; the list is ours and
    // does not change while the kits run.
    const std::string keinArtikel;
    constexpr QvLong kBlock = 64;
    CPO_QV* block[kBlock];
    const QvLong anzahl = objekte.GetLOCount();
    for (QvLong von = 0; von < anzahl; von += kBlock) {
        const QvLong bis = std::min(anzahl - von, kBlock);
        for (QvLong k = 0; k < bis; ++k) block[k] = objekte.GetLO(von + k);
        for (CPO_QV* const* it = block; it != block + bis; ++it) {
            CPO_QV* objekt = *it;
            if (objekt->GetStringGlobal(PID_ADDON_ARTICLE, keinArtikel, 0) != kAnschlussKit) continue;
            objekt->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
            objekt->HSRun(0);
        }
    }
}

// Part of the toolbox for the electric drawers; it sets no surcharge.
void ZelvaroUtil::SetzeElektroSchubladenAnschlussKitAufpreis([[maybe_unused]] CPO_QV* po) {}
