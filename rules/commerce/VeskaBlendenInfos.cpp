// Fascia and room-divider info of the VESKA-type lowboards: the finishes of the side-panel sets, fronts and room
// divider become option values of the lowboard, which the catalogue's pricing and the ERP texts read. Fabric fronts
// book the fabric-flap surcharge, fronts in a dearer price group carry their surcharge in the ERP option, and a
// satin finish or satin room divider gives the satin surcharge text. Not traced.
#include <iterator>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::MakerGlobalText;
using zelvaro_rules::ManufacturerOf;
using zelvaro_rules::OptionsId;
using zelvaro_rules::ProgramOf;

namespace {

constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionFront = 502;
constexpr QvLong kOptionKorpusfarbe = 532;
constexpr QvLong kOptionSeitenblende = 533;
constexpr QvLong kOptionSatiniert = 547;
constexpr QvLong kOptionRaumteiler = 539;
constexpr QvLong kOptionRaumteilerfarbe = 540;
// The front options of the lowboard, emptied before the fronts fill them again.
constexpr QvLong kFrontOptionen[] = {525, 526, 527, 542, 528, 529, 530, 543, 633, 635, 637};

// Side panels of this execution leave the carcass colour out.
const std::string kSeitenblendeOhneKorpus = "M";
// Front suffixes of fabric fronts, and the planning code of a fabric-front lowboard.
const std::string kStofffrontSuffixe[] = {"_FFS", "_FFM", "_FFL", "_FFXL"};
const std::string kStofffrontPlanung = "FF";
// Range-table row of the fabric-flap surcharge.
const std::string kZeileStoffklappe = "Stoffklappe";
// A finish in this price group costs no front surcharge.
constexpr QvLong kPreisgruppeOhneAufpreis = 1;
const std::string kRaumteilerJa = "RT_JA";

// Maker texts of the satin surcharge line.
const std::string kTextLowboard = "txt_Lowboard";
const std::string kTextRaumteiler = "txt_Raumteilerrueckwand";

template <typename Liste>
bool EinerVon(const Liste& liste, const std::string& wert) {
    for (const std::string& eintrag : liste) {
        if (eintrag == wert) return true;
    }
    return false;
}

// The lowboard's option keeps its value through OptionSetzen: like every option key, its key is added only when
// above 0 (a missing option would otherwise leave key 0 behind, which the side-panel option's removal takes away
// again in the next pass). An option given up loses its object key and keeps an empty string.
void OptionAufgeben(CPO_QV* po, QvLong key) {
    zelvaro_rules::KeyEntfernen(po, key);
    zelvaro_rules::TextUnterId(po, key, "");
}

// The first object of the class under the lowboard's highest planning object, in search order; null when none.
CPO_QV* ErstesUnter(CPO_QV* hoechstes, QvLong klasse) {
    CSearchLOList liste;
    liste.SearchKey(hoechstes, klasse, kSuchtiefe);
    return liste.GetLOCount() > 0 ? liste.GetLO(0) : nullptr;
}

// A finish whose family the catalogue marks as satin.
bool Satiniert(CPO_QV* po, QvLong k500, const std::string& finish) {
    const std::string familie = GetZelvaroUtil()->GetColorFamilyOrPaletteFamily(po, k500, finish);
    if (familie.empty()) return false;
    return zelvaro_rules::TabellenschalterLong(po, CTP_ZELVARO_AUFPREIS_SAT_RELEVANT_L, familie) != 0;
}

// One evaluation of the fascia info.
struct Blenden {
    CPO_QV* po;
    CPO_QV* hoechstes;
    std::string manufacturer;
    std::string program;
    QvLong k500;
    bool satin = false;
    // The finish of the last front that names one, written once the fronts are through.
    std::string frontfarbe{};
    bool frontfarbeGesetzt = false;
};

// The carcass colour of the side-panel sets, unless the side panels leave it out.
void Korpusfarbe(Blenden& b) {
    const QvLong k532 = OptionsId(b.po, kOptionKorpusfarbe);
    zelvaro_rules::KeySetzen(b.po, k532);
    const bool seitenblenden = ErstesUnter(b.hoechstes, CLASS_VESKA_BG_SEITENBLENDE) != nullptr;
    const std::string ausfuehrung = zelvaro_rules::TextGeerbt(b.po, OptionsId(b.po, kOptionSeitenblende), "");
    if (!seitenblenden || ausfuehrung == kSeitenblendeOhneKorpus ||
        b.po->GetLongLocal(PID_SIDE_PANEL_OPTION_743, 0) != 0) {
        OptionAufgeben(b.po, k532);
        return;
    }
    const std::string farbe = zelvaro_rules::TextGeerbt(b.po, b.k500, "");
    zelvaro_rules::TextUnterId(b.po, k532, farbe);
    if (Satiniert(b.po, b.k500, farbe)) b.satin = true;
}

void FrontoptionenLeeren(CPO_QV* po) {
    QvLong keys[std::size(kFrontOptionen)] = {};
    for (std::size_t i = 0; i < std::size(kFrontOptionen); ++i) {
        keys[i] = OptionsId(po, kFrontOptionen[i]);
        zelvaro_rules::KeyEntfernen(po, keys[i]);
    }
    for (const QvLong key : keys) zelvaro_rules::TextUnterId(po, key, "");
}

// The fabric-flap surcharge of a fabric front, booked even without an article from the range table.
void StoffklappeBuchen(Blenden& b) {
    const std::string artikel =
        zelvaro_rules::ZweiBereicheArtikel(b.po, kZeileStoffklappe, b.po->GetDimX(), b.po->GetDimZ());
    zelvaro_rules::AufpreisPosition(b.po, zelvaro_rules::kSlotStoffklappe[0], zelvaro_rules::kSlotStoffklappe[1],
                                    {.artikel = artikel,
                                     .besitzer = zelvaro_rules::Besitzer::Hoechstes,
                                     .folge = zelvaro_rules::kArtikelMengeMasseFlag,
                                     .leerBuchen = true});
}

// The front's finish in the lowboard's front option and in its ERP option; a finish of a dearer price group shows
// the front surcharge in the ERP option.
void Frontfinish(Blenden& b, CPO_QV* front) {
    const std::string finish = zelvaro_rules::OptionsWertMitVorgabe(front, kOptionFinish);
    const QvLong rk = front->F_GL(FN_ZELVARO_RELEVANTER_FRONT_KEY_L, 0, 0, false, false);
    zelvaro_rules::OptionSetzen(b.po, rk, finish);
    if (front->FeatureExistsFeatureLocal(FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L)) {
        const QvLong ek = front->F_GL(FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L, 0, 0, false, false);
        zelvaro_rules::OptionSetzen(b.po, ek, finish);
        const QvLong gruppe = GetQvInfoCenter()->ProgInfoGetPriceGroup(b.manufacturer, b.program, "", finish);
        const std::string artikel =
            GetQvInfoCenter()->BgApDataTableGetInfoValue(front, FN_ZELVARO_FRONT_AUFPREIS_S, "", 0);
        if (!artikel.empty() && gruppe != kPreisgruppeOhneAufpreis) {
            GetQvInfoCenter()->SetArtikel(b.manufacturer, b.program, artikel, "");
            const double preis = zelvaro_rules::ArtikelPreis(artikel, gruppe);
            const std::string farbtext = GetZelvaroUtil()->GetColorCodeText4Print(finish, ek);
            zelvaro_rules::TextUnterId(b.po, ek, zelvaro_rules::TextMitPreis(farbtext, preis));
        }
    }
    b.frontfarbe = finish;
    b.frontfarbeGesetzt = true;
    if (Satiniert(b.po, b.k500, finish)) b.satin = true;
}

void Front(Blenden& b, CPO_QV* front, bool stoffPlanung) {
    const QvLong fk = front->F_GL(FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L, 0, 0, false, false);
    const bool stoff = EinerVon(kStofffrontSuffixe, front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "", 0, false, false)) ||
                       (stoffPlanung && fk > 0);
    bool stofffront = false;
    if (stoff) {
        stofffront = true;
        zelvaro_rules::KeySetzen(b.po, fk);
        StoffklappeBuchen(b);
        zelvaro_rules::TextUnterId(b.po, fk, zelvaro_rules::OptionsWertMitVorgabe(front, kOptionFront));
    }
    const bool wechselbar =
        GetQvInfoCenter()->BgApDataTableGetInfoValue(front, FN_ZELVARO_STOFFFRONT_WECHSELBAR_KEY_L, QvLong{0}, 0) != 0;
    if (fk > 0 && front->F_GL(FN_ZELVARO_RELEVANTER_FRONT_KEY_L, 0, 0, false, false) == 0 && !wechselbar) {
        stofffront = true;
        zelvaro_rules::OptionSetzen(b.po, fk, zelvaro_rules::OptionsWertMitVorgabe(front, kOptionFront));
    }
    // The LUMBRA line copies the finish of fabric fronts as well.
    if (!stofffront || zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, b.program)) Frontfinish(b, front);
}

// The satin surcharge text: the lowboard's satin article for a satin finish, the room divider's for a satin
// divider, both named when both apply.
void SatinText(const Blenden& b, QvLong k547) {
    const CPO_QV* teiler = ErstesUnter(b.hoechstes, CLASS_VESKA_BG_RAUMTEILER);
    const std::string teilerSatin =
        teiler != nullptr ? teiler->F_GS(FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S, "", 0, false, false) : "";
    if (!b.satin && teilerSatin.empty()) return;
    const std::string satinArtikel = b.po->F_GS(FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S, "", 0, false, false);
    const std::string ja = MakerGlobalText(b.manufacturer, zelvaro_rules::kTextJa);
    const std::string raumteiler = MakerGlobalText(b.manufacturer, kTextRaumteiler);
    if (!satinArtikel.empty() && b.satin) {
        GetQvInfoCenter()->SetArtikel(b.manufacturer, b.program, satinArtikel, "");
        if (teilerSatin.empty()) {
            zelvaro_rules::TextUnterId(b.po, k547, ja);
            return;
        }
        GetQvInfoCenter()->SetArtikel(b.manufacturer, b.program, teilerSatin, "");
        zelvaro_rules::TextUnterId(
            b.po, k547, ja + " (" + MakerGlobalText(b.manufacturer, kTextLowboard) + " | " + raumteiler + ")");
    } else if (!teilerSatin.empty()) {
        GetQvInfoCenter()->SetArtikel(b.manufacturer, b.program, teilerSatin, "");
        zelvaro_rules::TextUnterId(b.po, k547, ja + raumteiler);
    }
}

}  // namespace

void ZelvaroUtil::SetzeVeskaBlendenInfos(CPO_QV* po) {
    Blenden b{po, ClTools::SearchHighestPo(po, 1, false, false, false), ManufacturerOf(po), ProgramOf(po),
              OptionsId(po, kOptionFinish)};
    po->FeatureDelFeature(FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S);
    Korpusfarbe(b);
    FrontoptionenLeeren(po);

    const bool stoffPlanung =
        b.hoechstes != nullptr &&
        (QVSubstr(b.hoechstes->GetStringGlobal(HOST_ID_FRONT_CODE, "", 0), 0, 2, "") == kStofffrontPlanung ||
         b.hoechstes->F_GL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 0, 0, false, false) != 0);
    CSearchLOList fronten;
    fronten.SearchKey(b.hoechstes, PID_BG_FRONT_SEARCH, kSuchtiefe);
    for (QvLong i = 0; i < fronten.GetLOCount(); ++i) Front(b, fronten.GetLO(i), stoffPlanung);
    // The relevant front colour starts empty on every pass and holds the last front's finish: written once, in its
    // final state (removed and written again, it would leave and join the element's features each pass).
    if (b.frontfarbeGesetzt) {
        po->F_SS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, b.frontfarbe);
    } else {
        po->FeatureDelFeature(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S);
    }

    const QvLong k547 = OptionsId(po, kOptionSatiniert);
    zelvaro_rules::OptionSetzen(po, k547, "");
    SatinText(b, k547);
}

// The relevant room-divider colour starts empty on every pass; it is removed only where no divider's colour follows.
void ZelvaroUtil::SetzeVeskaRaumteilerInfos(CPO_QV* po) {
    const QvLong k539 = OptionsId(po, kOptionRaumteiler);
    const QvLong k540 = OptionsId(po, kOptionRaumteilerfarbe);
    if (po->GetLongLocal(PID_ROOM_DIVIDER, 0) == 0) {
        po->FeatureDelFeature(FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S);
        OptionAufgeben(po, k539);
        OptionAufgeben(po, k540);
        return;
    }
    zelvaro_rules::KeySetzen(po, k539);
    zelvaro_rules::KeySetzen(po, k540);
    zelvaro_rules::TextUnterId(po, k539, kRaumteilerJa);
    const CPO_QV* teiler = ErstesUnter(ClTools::SearchHighestPo(po, 1, false, false, false), CLASS_VESKA_BG_RAUMTEILER);
    if (teiler == nullptr) {
        po->FeatureDelFeature(FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S);
        return;
    }
    const std::string farbe = zelvaro_rules::TextGeerbt(teiler, OptionsId(po, kOptionFinish), "");
    zelvaro_rules::TextUnterId(po, k540, farbe);
    po->F_SS(FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S, farbe);
}
