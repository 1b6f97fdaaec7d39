// The MIRAL lowboard's own block of the lowboard pipeline. The line is planned with the rules of the VESKA family
// (its steps serve here where they are the same); its own are the custom-size rule in place of the VESKA flexible
// surcharge, the foot-rail and feet options tied to the base type, the depth hints without the depth-reduction
// limit, the additional article texts of a DORSK element from the program's "-dorsk-txt-" table of the planner's
// language, a TV-holder text without a surface colour, the charging text with the "WLC-" prefix, the top plate and
// the plain grip-strip option.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/miral/MiralLowboardschritte.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

// Catalogue options of the block.
constexpr QvLong kOptionTVHalterText = 535;
constexpr QvLong kOptionKabeldurchlass = 536;
constexpr QvLong kOptionTVHalterFarbe = 591;
constexpr QvLong kOptionGriffleiste = 592;
constexpr QvLong kOptionFuesse = 593;
constexpr QvLong kOptionFussschiene = 595;

// Base types (string 7900609) the foot options belong to.
const std::string kBasisFuesse = "fuesse";
const std::string kBasisFussschiene = zelvaro_rules::kFussschiene;

const std::string kTVKK = "_TV_KK";

// The program table of the DORSK article texts, by the planner's language: model in column 0, text in column 2.
const std::string kDorskTexte = "-dorsk-txt-";
constexpr QvLong kSpalteModell = 0;
constexpr QvLong kSpalteText = 2;
const char kLaufName[] = "C_ZELVARO_MIRAL_LOWBOARD::Run";
constexpr QvLong kLaufZeile = 488;

}  // namespace

StepResult MiralBlenden(Lowboard& e, RunContext&, Zustand& z) {
    BlendenUndGroesse(e, z, &ZelvaroUtil::SetzeSonderabmessungen);
    return StepResult::Weiter;
}

// The flexible depth of drawers, the foot rail, the depth hints (the line has no depth-reduction limit) and the
// wall-hung depth suffix.
StepResult MiralTiefe(Lowboard& e, RunContext&) {
    const bool schublade = GetZelvaroUtil()->HatSchublade(&e);
    FlexibleTiefe(e, schublade);
    Basisoption(e, kOptionFussschiene, kBasisFussschiene);
    Tiefenhinweise(e, schublade, false);
    WhstwSuffix(e);
    return StepResult::Weiter;
}

StepResult MiralFronten(Lowboard& e, RunContext&) {
    Basisoption(e, kOptionFuesse, kBasisFuesse);
    Frontoptionen(e);
    return StepResult::Weiter;
}

// A DORSK element carries its article texts from the program's table of the planner's language: one text line for
// every row, the row's text for the element's model and an empty line for the other models. Without a table there
// is nothing to write.
StepResult MiralDorskTexte(Lowboard& e, RunContext& c, Zustand& z) {
    if (!z.dorskEigen) return StepResult::Weiter;
    CQxStringDataTable* tabelle = CQvInfoCenter::ProgTableGet(
        c.program, c.manufacturer, kDorskTexte + CQvInfoCenter::GetCurrentLanguage(), kLaufName, kLaufZeile);
    if (tabelle == nullptr) return StepResult::Weiter;
    const std::string modell = Artikel(e);
    for (QvLong i = 0; i < tabelle->size(); ++i) {
        const QVTABLE::CQVTableRow& zeile = tabelle->GetRow(i);
        const std::string text = zeile.GetAt(kSpalteModell) == modell ? zeile.GetAt(kSpalteText) : "";
        ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
    }
    return StepResult::Weiter;
}

// TV holders of the group: a placed holder is described with its model and price (no surface colour in this line)
// and brings back the holder colour's key with its value; a holder at a cable passage books the passage.
StepResult MiralTVHalter(Lowboard& e, RunContext& c, Zustand& z) {
    const QvLong k535 = zelvaro_rules::OptionLeeren(&e, kOptionTVHalterText);
    const QvLong k536 = zelvaro_rules::OptionLeeren(&e, kOptionKabeldurchlass);
    const QvLong k591 = zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionTVHalterFarbe, k591);
    zelvaro_rules::KeyEntfernen(&e, k591);
    e.FeatureDelFeature(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S);
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == tvhalter::kPlatziert) {
            zelvaro_rules::TextUnterId(&e, k535, TVHalterText(e, *halter));
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
            zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
            zelvaro_rules::TextUnterId(&e, k591, farbe);
        }
        if (zustand == tvhalter::kKabeloeffnung) TVHalterKabeldurchlass(e, c, k536);
    });
    return StepResult::Weiter;
}

StepResult MiralLadrix(Lowboard& e, RunContext&, Zustand& z) {
    Ladrix(e, z, {.praefix = "WLC-", .rechtsLinksAlsLinksRechts = false});
    return StepResult::Weiter;
}

StepResult MiralDeckplatte(Lowboard& e, RunContext&, Zustand& z) {
    if (!z.dorskEigen) GetZelvaroUtil()->SetzeVeskaDeckplatte(&e);
    return StepResult::Weiter;
}

// The grip strip's colour is kept as it is: no fixed value, no text, no surcharge.
StepResult MiralGriffleiste(Lowboard& e, RunContext&) {
    zelvaro_rules::OptionGespeichert(&e, kOptionGriffleiste);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
