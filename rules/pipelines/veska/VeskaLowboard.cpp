// The VESKA lowboard's own block of the lowboard pipeline: price group and property transfer, the room divider
// taken from the drop partner, side panels, fascia and room-divider infos, the flexible depth with its hints, the
// foot and front options, the equipment texts and surcharges (TV holders, cable passage, chargers), the genline top
// plate, the spacer of fixed-price lighting, the grip strip, the check of the neighbours' sizes and the shelf
// material. What the VESKA family's masters share (room divider between the neighbours, fabric front, sound
// system, side-panel set, subwoofer, bottom cable opening) is in families/veska/VeskaLowboardfamilie.cpp.
#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/Raumteilerwahl.h"
#include "rules/plinth/SockelProtokoll.h"
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"
#include "rules/pipelines/veska/VeskaLowboardschritte.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

using zelvaro_rules::kToleranz;

// Catalogue options of the block.
constexpr QvLong kOptionDesign = 531;
constexpr QvLong kOptionTVHalterText = 535;
constexpr QvLong kOptionKabeldurchlass = 536;
constexpr QvLong kOptionTVHalterFarbe = 591;
constexpr QvLong kOptionGriffleiste = 592;
constexpr QvLong kOptionFussausfuehrung = 593;

// TV-holder states.
constexpr QvLong kTVHalterPlatziert = 1;
constexpr QvLong kTVHalterKabeldurchlass = 2;

const std::string kFuesse = "fuesse";
const std::string kFixAusfuehrung = "FIX_AUSF_";
const std::string kTVKK = "_TV_KK";
const std::string kGlaseinlegeboden = "_Glaseinlegeboden";
const std::string kHolzeinlegeboden = "_Holzeinlegeboden";

// "-aufpreise" rows.
const std::string kZeileGriffleisteFarbe = "GRIFFLEISTE_WUNSCHFARBE";

// Surcharge positions.
constexpr QvLong kSlotTVHalterFarbe[] = {1463, 713};
constexpr QvLong kSlotGriffleisteFarbe[] = {872, 156};

// Whether a neighbour in the table of the element's own class is deeper or higher than the element.
bool GroessererNachbar(CPO_QV* e, const std::string& tabelle) {
    const CQxStringDataTable* table = zelvaro_rules::VorhandeneTabelle(e, tabelle);
    for (QvLong zeile = 0; zeile < zelvaro_rules::RowsOf(table); ++zeile) {
        const CPO_QV* n = zelvaro_rules::LebendesObjekt(table, zeile);
        if (n == nullptr || n->GetClassID() != e->GetClassID()) continue;
        if (CQvMath3D::Lesser(e->GetDimY(), n->GetDimY(), 0.0) || CQvMath3D::Lesser(e->GetDimZ(), n->GetDimZ(), 0.0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

}  // namespace zelvaro_pipelines::lowboard


namespace zelvaro_pipelines {

bool NachbarnNichtGroesser(CPO_QV* element) {
    return !lowboard::GroessererNachbar(element, Nachbarn_links) &&
           !lowboard::GroessererNachbar(element, Nachbarn_rechts);
}

}  // namespace zelvaro_pipelines

namespace zelvaro_pipelines::lowboard {

// ----- Pre-phase, checks and side panels --------------------------------------------------------------------------

// Price group 1; cut brush cable openings take part in the element's property transfer.
StepResult VeskaPreisgruppe(Lowboard& e, RunContext&) {
    e.AddLong(HOST_ID_PRICE_GROUP, 1, true);
    ClTools::SetElementRelevantToPropTransfer(&e, CLASS_KABELOEFFNUNG_BUERSTE, CLASS_KABELOEFFNUNG_BUERSTE);
    return StepResult::Weiter;
}

StepResult VeskaRaumteilerVomNachbarn(Lowboard& e, RunContext&) {
    GetZelvaroUtil()->GetRaumteilerFromNeighbour(&e);
    return StepResult::Weiter;
}

// The design option and the colour code are not the element's.
StepResult VeskaDesign(Lowboard& e, RunContext&) {
    const QvLong key = zelvaro_rules::OptionsId(&e, kOptionDesign);
    zelvaro_rules::KeyEntfernen(&e, key);
    zelvaro_rules::TextEntfernen(&e, key);
    e.DelString(PID_COLOUR_CODE);
    return StepResult::Weiter;
}

// Side panels, fascia and room-divider infos, the cable passage; the flexible-size surcharge and its delivery text
// unless the element is DORSK.
StepResult VeskaBlenden(Lowboard& e, RunContext&, Zustand& z) {
    BlendenUndGroesse(e, z, &ZelvaroUtil::SetFlexUpchargeVeska);
    return StepResult::Weiter;
}

// The flexible depth of drawers and the depth hints: equipment and room dividers need the initial depth, drawers
// the program's minimum depth. The depth comparisons with the initial depth are strict, the thresholds inclusive.
StepResult VeskaTiefe(Lowboard& e, RunContext&) {
    const bool schublade = GetZelvaroUtil()->HatSchublade(&e);
    FlexibleTiefe(e, schublade);
    Tiefenhinweise(e, schublade, true);
    WhstwSuffix(e);
    return StepResult::Weiter;
}


// ----- Options, fronts and sound ----------------------------------------------------------------------------------


// The foot execution with feet; the fabric and decor fronts the element's front material and the fabric-standard
// flag keep.
StepResult VeskaFronten(Lowboard& e, RunContext& c, Zustand& z) {
    const QvLong k593 = zelvaro_rules::OptionsId(&e, kOptionFussausfuehrung);
    if (c.setupType == kFuesse) {
        zelvaro_rules::KeySetzen(&e, k593);
        zelvaro_rules::TextUnterId(&e, k593, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFussausfuehrung, k593));
        const CPO_QV* oben = z.oben;
        const std::string fix = zelvaro_rules::SchalterText(&e, kFixAusfuehrung + std::to_string(kOptionFussausfuehrung),
                                             oben != nullptr ? Artikel(*oben) : "");
        if (!fix.empty()) zelvaro_rules::TextUnterId(&e, k593, fix);
    } else {
        zelvaro_rules::KeyEntfernen(&e, k593);
        zelvaro_rules::TextEntfernen(&e, k593);
    }

    Frontoptionen(e);
    return StepResult::Weiter;
}





// ----- Equipment --------------------------------------------------------------------------------------------------



// TV holders of the group: a placed holder is priced with its colour (and the colour's surcharge), a holder at a
// cable passage books the passage; either marks the element's passage suffix.
StepResult VeskaTVHalter(Lowboard& e, RunContext& c, Zustand& z) {
    const QvLong k535 = zelvaro_rules::OptionLeeren(&e, kOptionTVHalterText);
    const QvLong k536 = zelvaro_rules::OptionLeeren(&e, kOptionKabeldurchlass);
    const QvLong k591 = zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionTVHalterFarbe, k591);
    zelvaro_rules::KeyEntfernen(&e, k591);
    const std::string fix = zelvaro_rules::SchalterText(&e, kFixAusfuehrung + std::to_string(kOptionTVHalterFarbe), Artikel(e));
    if (!fix.empty()) {
        zelvaro_rules::KeySetzen(&e, k591);
        if (!zelvaro_rules::HatText(&e, k591)) zelvaro_rules::TextUnterId(&e, k591, fix);
    }
    e.FeatureDelFeature(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S);
    ZelvaroUtil* util = GetZelvaroUtil();
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == kTVHalterPlatziert) {
            util->SetQKTopDeckProperty(&e, farbe);
            std::string text = TVHalterText(e, *halter) + ", " + c.Text("txtOberflaeche") + ": " +
                               util->GetColorCodeText4Print(farbe, k591);
            if (zelvaro_rules::SchalterLong(&e, farbe, "TVHALTER_KEIN_AUFPREIS") != 1 && !z.dorskEigen) {
                text += Farbaufpreis(e, kSlotTVHalterFarbe, zelvaro_rules::kZeileTVHalterWunschfarbe);
            }
            zelvaro_rules::TextUnterId(&e, k535, text);
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
            zelvaro_rules::KeySetzen(&e, k591);
            zelvaro_rules::TextUnterId(&e, k591, farbe);
        } else if (zustand == kTVHalterKabeldurchlass) {
            TVHalterKabeldurchlass(e, c, k536);
        }
    });
    return StepResult::Weiter;
}

// Wireless chargers of the group: their positions ("RL" reads "LR") and the charging kit, one per active charger;
// without an active charger the kit is not booked.
StepResult VeskaLadrix(Lowboard& e, RunContext&, Zustand& z) {
    Ladrix(e, z, {.praefix = "", .rechtsLinksAlsLinksRechts = true});
    return StepResult::Weiter;
}



// ----- Top plate, lighting, grip strip ----------------------------------------------------------------------------

StepResult VeskaDeckplatte(Lowboard& e, RunContext&, Zustand& z) {
    if (!z.dorskEigen) GetZelvaroUtil()->CreateVeskaGenlineDeckplatte(&e);
    return StepResult::Weiter;
}

// Fixed-price lighting names the spacer plate of the element's article.
StepResult VeskaBeleuchtungsfixpreis(Lowboard& e, RunContext&, Zustand& z) {
    if (!GlimraFixpreis(e, z)) return StepResult::Weiter;
    const std::string distanzplatte = zelvaro_rules::SchalterText(&e, "DISTANZPLATTE_ID_FIX", Artikel(e));
    if (!distanzplatte.empty()) e.F_SS(FN_ZELVARO_DISTANZPLATTE_ID_S, distanzplatte);
    GetZelvaroUtil()->SetPoGlimraFix(&e);
    return StepResult::Weiter;
}

// The grip strip's colour: a fixed value of the article, or a text with the colour and, on the start element, the
// special colour's surcharge.
StepResult VeskaGriffleiste(Lowboard& e, RunContext&) {
    const QvLong k592 = zelvaro_rules::OptionsId(&e, kOptionGriffleiste);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionGriffleiste, k592);
    zelvaro_rules::KeySetzen(&e, k592);
    const std::string fix = zelvaro_rules::SchalterText(&e, kFixAusfuehrung + std::to_string(kOptionGriffleiste), Artikel(e));
    if (!fix.empty()) {
        zelvaro_rules::TextUnterId(&e, k592, fix);
        return StepResult::Weiter;
    }
    ZelvaroUtil* util = GetZelvaroUtil();
    std::string text = zelvaro_rules::MakerText(std::to_string(k592), "finish-groups") + ": " +
                       util->GetColorCodeText4Print(farbe, k592);
    if (util->IsStartElement(&e) && zelvaro_rules::SchalterLong(&e, farbe, "GRIFFLEISTE_KEIN_AUFPREIS") != 1) {
        text += Farbaufpreis(e, kSlotGriffleisteFarbe, kZeileGriffleisteFarbe);
    }
    ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
    return StepResult::Weiter;
}

// ----- Neighbours and shelves -------------------------------------------------------------------------------------

StepResult VeskaNachbarngroesse(Lowboard& e, RunContext&) {
    if (!e.CheckNachbarnHoeheTiefe()) e.RedBoxAddEntry(zelvaro_hint::kNachbarGroesser);
    return StepResult::Weiter;
}

// Glass shelves come with the element at its initial size; any other size takes wooden ones.
StepResult VeskaEinlegeboeden(Lowboard& e, RunContext&) {
    const bool initial = CQvMath3D::Equal(e.GetDimX(), e.F_GD(FN_ZELVARO_INIT_DX_D, 0.0), kToleranz) &&
                         CQvMath3D::Equal(e.GetDimY(), e.F_GD(FN_ZELVARO_INIT_DY_D, 0.0), kToleranz) &&
                         CQvMath3D::Equal(e.GetDimZ(), e.F_GD(FN_ZELVARO_INIT_DZ_D, 0.0), kToleranz);
    e.F_SS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, initial ? kGlaseinlegeboden : kHolzeinlegeboden);
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard
