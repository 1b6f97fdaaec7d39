// The TV on the DORAN TV lift: the lift shows the TV size it carries, "#RECOMMENDED" standing for the size the
// catalogue recommends for the lift's top object, and marks the top object with a hint while the catalogue blocks
// that size for the lift's article. The marker of an earlier pass is emptied first, so that the hint shows only
// while the size is still blocked.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines {

namespace modell {

namespace {

// The size that stands for the recommended one.
constexpr char kEmpfohlen[] = "#RECOMMENDED";
// The switch of the sizes blocked for a lift's article, separated by kTrenner.
constexpr char kSchalterGesperrt[] = "TVLIFT_ZOLL_GESPERRT";
constexpr char kTrenner[] = "#";
// The label with the size and the hint marker over the top object.
constexpr Slot kSlotBeschriftung{1, 0};
constexpr Slot kSlotHinweis{2, 0};

StepResult TVGroesse(C_ZELVARO_CL& lift, RunContext&) {
    CPO_QV* oben = ClTools::SearchHighestPo(&lift, 1, false, false, false);
    const std::string artikel = lift.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    std::string groesse = lift.GetStringLocal(PID_TV_HOLDER, "");
    zelvaro_rules::KontaktboxMitMassen(&lift, CLASS_DORAN_LIFTS_TV);
    CQvVectorString gesperrt;
    SplitString(zelvaro_rules::SchalterText(&lift, kSchalterGesperrt, artikel), kTrenner, gesperrt, false);
    zelvaro_rules::HinweismarkerLeeren(&lift, zelvaro_hint::kTVGroesseGesperrt);
    if (groesse.empty()) return StepResult::Weiter;

    // The recommended size stands in for this pass only; the lift keeps "#RECOMMENDED".
    const std::string empfohlen = GetZelvaroUtil()->GetRecommendedTVSize(oben);
    if (!empfohlen.empty() && groesse == kEmpfohlen) groesse = empfohlen;
    zelvaro_rules::GeometrieKindWieElement(&lift, kSlotBeschriftung.erste, kSlotBeschriftung.zweite, groesse);
    if (oben != nullptr && gesperrt.IsValueInList(groesse)) {
        zelvaro_rules::HinweismarkerUeber(&lift, kSlotHinweis.erste, kSlotHinweis.zweite, oben,
                                          zelvaro_hint::kTVGroesseGesperrt);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kLiftTVSchritte[] = {
    {"Basis", &Basis},                  // 1
    {"TVGroesse", &TVGroesse},          // 2-6
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 7
};

}  // namespace

}  // namespace modell

template <>
StepTable<C_ZELVARO_CL> DoranLiftTVablauf::Steps<C_ZELVARO_CL>() {
    return modell::kLiftTVSchritte;
}

}  // namespace zelvaro_pipelines
