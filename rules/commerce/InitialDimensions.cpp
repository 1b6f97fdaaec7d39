// Sizes against the initial ones, as the order sees them: a carcass resized on any axis carries its program's
// delivery-time text, fitting inserts take the inner-depth id of their carcass, and a carcass of special depth
// reads its set-up type. Whether a size differs from the initial one is asked of the placement rules. Not traced.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/RuleSupport.h"
#include "rules/placement/InitialDimensions.h"

using zelvaro_rules::kToleranz;
using zelvaro_rules::ProgramOf;

namespace {

// The option that names how a carcass is set up.
constexpr QvLong kOptionAufstellart = 504;
// A carcass of this depth takes the deep fitting inserts.
constexpr double kTiefeTieferInnenraum = 497.0;

}  // namespace

void ZelvaroUtil::PosPruefenSondermass(CPO_QV* object) {
    // The set-up type of a carcass of special depth is read and nothing of it is kept: the check changes nothing.
    if (CQvMath3D::Equal(object->GetDimY(), object->F_GD(FN_ZELVARO_INIT_DY_D, 0.0, 0, false, false),
                         CQvMath3D::EpsilonMed)) {
        return;
    }
    QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionAufstellart, false, false);
    ClTools::GetAusf_Von_VI_Mit_DaModellNr(object, kOptionAufstellart, key, false, false, "", false);
}

void ZelvaroUtil::KorpusFlexibelInfoText(CPO_QV* object) {
    // The delivery-time text is read only for an element of a special size: most elements have none.
    if (!zelvaro_rules::SonderDimEinerAchse(object)) return;
    const std::string text = zelvaro_rules::LieferzeitText(object->GetManufacturerName(), ProgramOf(object));
    ClTools::ErpPelmarPutAdditonalArticleText(object, text, nullptr);
}

void ZelvaroUtil::SetzeInnentiefeID(CPO_QV* object) {
    const CPO_QV* top = ClTools::SearchHighestPo(object, 1, false, false, false);
    const bool tief = top != nullptr && CQvMath3D::Equal(top->GetDimY(), kTiefeTieferInnenraum, kToleranz);
    object->F_SS(FN_ZELVARO_INNENTIEFE_SUFFIX_S, tief ? INNENTIEFE_ID_52 : INNENTIEFE_ID_38);
}
