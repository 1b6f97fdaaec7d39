// The VESKA lowboard's own block of the lowboard pipeline: price group and property transfer, the room divider
// taken from the drop partner and decided between the neighbours, side panels, fascia and room-divider infos,
// the flexible depth with its hints, the foot and front options, fabric fronts priced by front size, the sound
// system, the side-panel set, the equipment texts and surcharges (subwoofer, TV holders, cable passage, chargers,
// bottom cable opening), the genline top plate, the spacer of fixed-price lighting, the grip strip, the check of
// the neighbours' sizes and the shelf material.
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/Raumteilerwahl.h"
#include "rules/pipelines/Lowboardschritte.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard {

using namespace linie;

namespace {

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionDekorfront = 501;
constexpr QvLong kOptionStofffront = 502;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionDesign = 531;
constexpr QvLong kOptionTVHalterText = 535;
constexpr QvLong kOptionKabeldurchlass = 536;
constexpr QvLong kOptionLadrix = 537;
constexpr QvLong kOptionSubwoofer = 538;
constexpr QvLong kOptionSoundsystem = 541;
constexpr QvLong kOptionLeer546 = 546;
constexpr QvLong kOptionKabeloeffnungBoden = 550;
constexpr QvLong kOptionTVHalterFarbe = 591;
constexpr QvLong kOptionGriffleiste = 592;
constexpr QvLong kOptionFussausfuehrung = 593;

// The decor front stays with this raster width (inherited double 10506).
constexpr double kDekorRaster = 2000.0;
// The depth a lowboard with drawers gains once it is deep enough for the flexible drawers.
constexpr double kZusatztiefe = 100.0;
// TV-holder states.
constexpr QvLong kTVHalterPlatziert = 1;
constexpr QvLong kTVHalterKabeldurchlass = 2;

const std::string kFuesse = "fuesse";
const std::string kFixAusfuehrung = "FIX_AUSF_";
const std::string kStoff = "FF";
const std::string kWHSTW = "STW";
const std::string kTVKK = "_TV_KK";
const std::string kOhne = "_OHNE";
const std::string kGlaseinlegeboden = "_Glaseinlegeboden";
const std::string kHolzeinlegeboden = "_Holzeinlegeboden";
// The charging kit booked with the wireless chargers.
const std::string kLadrixSatz = "ZU1933";

// "-aufpreise" rows.
const std::string kZeileFrontGroesse = "FrontGroesse";
const std::string kZeileStoffklappe = "Stoffklappe";
const std::string kZeileSubwoofer = "Subwoofer";
const std::string kZeileTVHalter = "TvHalter";
const std::string kZeileTVHalterFarbe = "TVHALTER_WUNSCHFARBE";
const std::string kZeileKabeldurchlass = "Kabeldurchlass";
const std::string kZeileGriffleisteFarbe = "GRIFFLEISTE_WUNSCHFARBE";

// Surcharge positions.
constexpr QvLong kSlotTVHalterFarbe[] = {1463, 713};
constexpr QvLong kSlotLadrix[] = {1232, 127621};
constexpr QvLong kSlotGriffleisteFarbe[] = {872, 156};

// Hints.
const std::string kHinweisTiefeSchublade = "55";
const std::string kHinweisTiefeRaumteiler = "56";
const std::string kHinweisTiefenkuerzung = "78";
const std::string kHinweisSubwoofer = "27";
const std::string kHinweisSubwooferTiefe = "57";
const std::string kHinweisNachbarn = "97";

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

namespace zelvaro_pipelines::lowboard::linie {

std::string Artikel(const CPO_QV& e) { return e.GetStringGlobal(HOST_ID_ARTICLE, "", 0); }

// A colour surcharge of the element at its size, owned by the element; its price follows the article text.
std::string Farbaufpreis(Lowboard& e, const QvLong (&slot)[2], const std::string& zeile) {
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, zeile, 0.0, 0.0);
    zelvaro_rules::AufpreisPosition(&e, slot[0], slot[1],
                                    {.artikel = artikel, .besitzer = zelvaro_rules::Besitzer::Eigenes, .leerBuchen = true});
    return zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel));
}

// The side panels of the VESKA family and the infos of its fascia.
void Blendeninfos(CPO_QV& e) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeSeitenblendenVeska(&e);
    util->SetzeVeskaBlendenInfos(&e);
}

// The same and the infos of the room divider.
void Seitenblendeninfos(CPO_QV& e) {
    Blendeninfos(e);
    GetZelvaroUtil()->SetzeVeskaRaumteilerInfos(&e);
}

// Side panels, fascia and room-divider infos and the cable passage; unless the element is DORSK, the line's rule
// for a size other than the catalogue's and the delivery text of a resized carcass.
void BlendenUndGroesse(Lowboard& e, RunContext& c, void (ZelvaroUtil::*sondergroesse)(CPO_QV*)) {
    ZelvaroUtil* util = GetZelvaroUtil();
    Seitenblendeninfos(e);
    util->SetzeKabeldurchfuehrung(&e);
    if (!ZustandVon(c).dorskEigen) {
        (util->*sondergroesse)(&e);
        util->KorpusFlexibelInfoText(&e);
    }
}

// The flexible depth of drawers: an element with drawers as deep as the program's flexible depth gains the extra
// depth (the threshold is read only with drawers).
void FlexibleTiefe(CPO_QV& e) {
    const bool flexibel = GetZelvaroUtil()->HatSchublade(&e) &&
                          e.GetDimY() >= zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D);
    e.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, flexibel ? kZusatztiefe : 0.0);
}

// The depth hints: equipment and room dividers need the initial depth (strictly shallower raises the hint); where
// the line limits the depth reduction of drawers, its minimum depth as well.
void Tiefenhinweise(CPO_QV& e, bool tiefenkuerzungBegrenzt) {
    ZelvaroUtil* util = GetZelvaroUtil();
    const double tiefe = e.GetDimY();
    const double initTiefe = e.F_GD(FN_ZELVARO_INIT_DY_D, 0.0);
    if (util->HatSchublade(&e) && (util->HatTVHalter(&e) || util->HatKabeloeffnung(&e)) && initTiefe > tiefe) {
        e.RedBoxAddEntry(kHinweisTiefeSchublade);
    }
    if (util->GetRaumteilerStatus(&e) && util->HatTVHalter(&e) && initTiefe > tiefe) {
        e.RedBoxAddEntry(kHinweisTiefeRaumteiler);
    }
    if (!tiefenkuerzungBegrenzt) return;
    if (zelvaro_rules::SchalterLong(&e, "TIEFENKUERZUNG_BEGRENZEN_SL", Artikel(e)) != 0 && util->HatSchublade(&e)) {
        const double minimum = zelvaro_rules::SchalterZahl(&e, "TIEFENKUERZUNG_SL_DY_MIN", Artikel(e));
        if (minimum > tiefe) e.RedBoxAddEntry(kHinweisTiefenkuerzung);
    }
}

// The wall-hung depth suffix from the program's threshold on (inclusive).
void WhstwSuffix(CPO_QV& e) {
    e.F_SS(FN_ZELVARO_WHSTW_SUFFIX_S, "");
    if (e.GetDimY() >= zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_WHSTW_FLEXIBEL_DY_D)) {
        e.F_SS(FN_ZELVARO_WHSTW_SUFFIX_S, kWHSTW);
    }
}

void Zargenfarbe(CPO_QV& e, const std::string& finish) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetzeZargenfarbe(&e, finish);
    util->PruefeFarbtonAufGueltigkeit(&e, finish);
}

// The decor front is kept on a carcass made for one whose front is neither fabric nor fabric by standard, and on
// the decor raster width; otherwise its key goes.
void Dekorfront(CPO_QV& e) {
    const bool dekorKorpus = e.F_GL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 0) != 0 &&
                             e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0) != kStoff &&
                             e.F_GL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 0) == 0;
    if (dekorKorpus || CQvMath3D::Equal(e.GetDoubleGlobal(HOST_ID_RASTER_WIDTH, 0.0, 0), kDekorRaster, kToleranz)) {
        zelvaro_rules::OptionBehalten(&e, kOptionDekorfront);
    } else {
        zelvaro_rules::OptionsKeyEntfernen(&e, kOptionDekorfront);
    }
}

// The fabric and decor fronts the element's front material and the fabric-standard flag keep.
void Frontoptionen(CPO_QV& e) {
    const bool mitStofffront = e.F_GL(FN_ZELVARO_KORPUS_MIT_STOFFFRONT_L, 0) != 0;
    const bool stoffStandard = e.F_GL(FN_STOFFFRONT_STANDARD_RELEVANT_L, 0) != 0;
    const std::string material = e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    if (mitStofffront) {
        zelvaro_rules::OptionBehalten(&e, kOptionStofffront);
    } else {
        zelvaro_rules::OptionsKeyEntfernen(&e, kOptionStofffront);
    }
    Dekorfront(e);
    if (material.rfind(kStoff, 0) == 0 || stoffStandard) {
        zelvaro_rules::OptionBehalten(&e, kOptionStofffront);
    } else if (!mitStofffront) {
        zelvaro_rules::OptionsKeyEntfernen(&e, kOptionStofffront);
    }
}

// A placed TV holder's text: its model and the price of the holder at the element's size.
std::string TVHalterText(Lowboard& e, CPO_QV& halter) {
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileTVHalter, e.GetDimX(), e.GetDimZ());
    return halter.GetStringLocal(PID_TV_HOLDER_MODEL, "") +
           zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel));
}

// A TV holder at a cable passage books the passage (registered, not priced) and says so in option 536.
void TVHalterKabeldurchlass(Lowboard& e, RunContext& c, QvLong k536) {
    zelvaro_rules::RegistriereArtikel(
        &e, zelvaro_rules::ZweiBereicheArtikel(&e, kZeileKabeldurchlass, e.GetDimX(), e.GetDimZ()));
    e.AddString(k536, c.Text("txt_JA"), true);
    e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
}

// Wireless chargers of the group: option 537 names their positions in the line's form, and one charging kit is
// booked for each active charger; without an active charger the option stays empty and no kit is booked.
void Ladrix(Lowboard& e, RunContext& c, const Ladeform& form) {
    const QvLong k537 = zelvaro_rules::OptionLeeren(&e, kOptionLadrix);
    std::string position;
    QvLong aktive = 0;
    JedesObjekt(ZustandVon(c).oben, CLASS_TARVO_EIGENSCH_LADRIX, [&](CPO_QV* ladrix) {
        if (ladrix->GetLongLocal(PID_LADRIX_PRESENT, 0) != 1) return;
        ++aktive;
        position += CQvInfoCenter::BgApDataTableGetInfoValue(ladrix, FN_ZELVARO_LADRIX_POSITION_S, "", 0);
    });
    if (aktive == 0 || (form.nurMitPosition && position.empty())) return;
    if (form.rechtsLinksAlsLinksRechts && position == "RL") position = "LR";
    e.AddString(k537, form.praefix + position, true);
    zelvaro_rules::AufpreisPosition(&e, kSlotLadrix[0], kSlotLadrix[1],
                                    {.artikel = kLadrixSatz, .menge = aktive, .folge = zelvaro_rules::kArtikelMengeMasseFlag});
}

// An option that belongs to one base type: kept with its value, and from the element's sixth run on its key goes
// while the element stands on another base.
void Basisoption(CPO_QV& e, QvLong option, const std::string& basistyp) {
    const QvLong key = zelvaro_rules::OptionGespeichert(&e, option);
    if (e.GetStringLocal(zelvaro_rules::PID_BASE_TYPE, "") != basistyp &&
        e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kAnlauflaeufe) {
        e.DelKey(key);
    }
}

}  // namespace zelvaro_pipelines::lowboard::linie

namespace zelvaro_pipelines {

bool NachbarnNichtGroesser(CPO_QV* element) {
    return !lowboard::GroessererNachbar(element, "Nachbarn_links") &&
           !lowboard::GroessererNachbar(element, "Nachbarn_rechts");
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
    e.DelKey(key);
    e.DelString(key);
    e.DelString(PID_COLOUR_CODE);
    return StepResult::Weiter;
}

// Side panels, fascia and room-divider infos, the cable passage; the flexible-size surcharge and its delivery text
// unless the element is DORSK.
StepResult VeskaBlenden(Lowboard& e, RunContext& c) {
    BlendenUndGroesse(e, c, &ZelvaroUtil::SetFlexUpchargeVeska);
    return StepResult::Weiter;
}

// The flexible depth of drawers and the depth hints: equipment and room dividers need the initial depth, drawers
// the program's minimum depth. The depth comparisons with the initial depth are strict, the thresholds inclusive.
StepResult VeskaTiefe(Lowboard& e, RunContext&) {
    FlexibleTiefe(e);
    Tiefenhinweise(e, true);
    WhstwSuffix(e);
    return StepResult::Weiter;
}

StepResult VeskaRaumteiler(Lowboard& e, RunContext& c) {
    zelvaro_rules::RaumteilerZwischenNachbarn(&e, ZeileVon(c).raumteiler);
    return StepResult::Weiter;
}

// ----- Options, fronts and sound ----------------------------------------------------------------------------------

StepResult VeskaOptionen(Lowboard& e, RunContext& c) {
    zelvaro_rules::OptionLeeren(&e, kOptionLeer546);
    e.AddString(HOST_ID_OWN_GUID, e.GetGUID(), true);
    c.finishKey = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    c.finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, c.finishKey);
    c.setupType = zelvaro_rules::OptionBehalten(&e, kOptionAufstellart);
    return StepResult::Weiter;
}

// The foot execution with feet; the fabric and decor fronts the element's front material and the fabric-standard
// flag keep.
StepResult VeskaFronten(Lowboard& e, RunContext& c) {
    const QvLong k593 = zelvaro_rules::OptionsId(&e, kOptionFussausfuehrung);
    if (c.setupType == kFuesse) {
        e.AddKey(k593);
        e.AddString(k593, zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFussausfuehrung, k593), true);
        const CPO_QV* oben = ZustandVon(c).oben;
        const std::string fix = zelvaro_rules::SchalterText(
            &e, kFixAusfuehrung + std::to_string(kOptionFussausfuehrung), oben != nullptr ? Artikel(*oben) : "");
        if (!fix.empty()) e.AddString(k593, fix, true);
    } else {
        e.DelKey(k593);
        e.DelString(k593);
    }

    Frontoptionen(e);
    return StepResult::Weiter;
}

// A fabric front takes its size code from the element's width and height and is priced as a fabric flap.
StepResult VeskaStofffront(Lowboard& e, RunContext&) {
    const std::string material = e.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
    if (material.rfind(kStoff, 0) != 0) {
        e.FeatureDelFeature(FN_ZELVARO_FRONTSUFFIX_S);
        return StepResult::Weiter;
    }
    const std::string groesse = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileFrontGroesse, e.GetDimX(), e.GetDimZ());
    e.F_SS(FN_ZELVARO_FRONTSUFFIX_S, "_" + material + groesse);
    zelvaro_rules::AufpreisPosition(
        &e, zelvaro_rules::kSlotStoffklappe[0], zelvaro_rules::kSlotStoffklappe[1],
        {.artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileStoffklappe, e.GetDimX(), e.GetDimZ()),
         .besitzer = zelvaro_rules::Besitzer::Hoechstes,
         .leerBuchen = true});
    return StepResult::Weiter;
}

// The sound system of the group: the article of its first sound-system property.
StepResult VeskaSoundsystem(Lowboard& e, RunContext& c) {
    const QvLong k541 = zelvaro_rules::OptionLeeren(&e, kOptionSoundsystem);
    e.F_SS(FN_ZELVARO_SOUNDSYSTEM_S, "");
    CPO_QV* oben = ZustandVon(c).oben;
    if (oben == nullptr) return StepResult::Weiter;
    CSearchLOList liste;
    liste.SearchKey(oben, CLASS_EIGENSCH_SOUNDSYSTEM, kSuchtiefe);
    if (liste.GetLOCount() == 0 || liste.GetLO(0) == nullptr) return StepResult::Weiter;
    const std::string system = liste.GetLO(0)->GetStringLocal(PID_SOUND_SYSTEM, "");
    if (!system.empty()) {
        e.AddString(k541, system, true);
        e.F_SS(FN_ZELVARO_SOUNDSYSTEM_S, system);
    }
    return StepResult::Weiter;
}

StepResult VeskaKlappenwechsel(Lowboard& e, RunContext&) {
    if (e.F_GL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 0) != 0) GetZelvaroUtil()->Anschlagwechsel_Klappe(&e);
    return StepResult::Weiter;
}

StepResult VeskaSeitenblendenset(Lowboard& e, RunContext&) {
    zelvaro_rules::Seitenblendenset(&e);
    return StepResult::Weiter;
}

// ----- Equipment --------------------------------------------------------------------------------------------------

// One subwoofer opening in the group is priced with its model; a shallow element or a second opening is a hint.
StepResult VeskaSubwoofer(Lowboard& e, RunContext& c) {
    SubwooferDerGruppe(e, c, zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D));
    return StepResult::Weiter;
}

void linie::SubwooferDerGruppe(Lowboard& e, RunContext& c, double mindesttiefe) {
    const QvLong k538 = zelvaro_rules::OptionLeeren(&e, kOptionSubwoofer);
    QvLong anzahl = 0;
    std::string modell;
    JedesObjekt(ZustandVon(c).oben, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) return;
        ++anzahl;
        modell = CQvInfoCenter::BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
    });
    if (anzahl > 1) {
        e.RedBoxAddEntry(kHinweisSubwoofer);
    } else if (anzahl == 1) {
        if (e.GetDimY() < mindesttiefe) {
            e.RedBoxAddEntry(kHinweisSubwooferTiefe);
        } else if (!modell.empty()) {
            const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileSubwoofer, e.GetDimX(), e.GetDimZ());
            e.AddString(k538, modell + zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel)), true);
        }
    }
}

// TV holders of the group: a placed holder is priced with its colour (and the colour's surcharge), a holder at a
// cable passage books the passage; either marks the element's passage suffix.
StepResult VeskaTVHalter(Lowboard& e, RunContext& c) {
    const Zustand& z = ZustandVon(c);
    const QvLong k535 = zelvaro_rules::OptionLeeren(&e, kOptionTVHalterText);
    const QvLong k536 = zelvaro_rules::OptionLeeren(&e, kOptionKabeldurchlass);
    const QvLong k591 = zelvaro_rules::OptionsKey(&e, kOptionTVHalterFarbe);
    const std::string farbe = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionTVHalterFarbe, k591);
    e.DelKey(k591);
    const std::string fix =
        zelvaro_rules::SchalterText(&e, kFixAusfuehrung + std::to_string(kOptionTVHalterFarbe), Artikel(e));
    if (!fix.empty()) {
        e.AddKey(k591);
        if (!e.ExistsStringLocal(k591)) e.AddString(k591, fix, true);
    }
    e.FeatureDelFeature(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S);
    ZelvaroUtil* util = GetZelvaroUtil();
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_TVHALTER, [&](CPO_QV* halter) {
        const QvLong zustand = halter->GetLongLocal(PID_TV_HOLDER_STATE, 0);
        if (zustand == kTVHalterPlatziert) {
            util->SetQKTopDeckProperty(&e, farbe);
            std::string text = TVHalterText(e, *halter) + ", " + c.Text("txtOberflaeche") + ": " +
                               util->GetColorCodeText4Print(farbe, k591);
            if (zelvaro_rules::SchalterLong(&e, farbe, zelvaro_rules::kSchalterTVHalterOhneAufpreis) != 1 &&
                !z.dorskEigen) {
                text += Farbaufpreis(e, kSlotTVHalterFarbe, kZeileTVHalterFarbe);
            }
            e.AddString(k535, text, true);
            e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
            e.AddKey(k591);
            e.AddString(k591, farbe, true);
        } else if (zustand == kTVHalterKabeldurchlass) {
            TVHalterKabeldurchlass(e, c, k536);
        }
    });
    return StepResult::Weiter;
}

// Wireless chargers of the group: their positions ("RL" reads "LR") and the charging kit, one per active charger;
// without an active charger the kit is not booked.
StepResult VeskaLadrix(Lowboard& e, RunContext& c) {
    Ladrix(e, c, {.praefix = "", .rechtsLinksAlsLinksRechts = true});
    return StepResult::Weiter;
}

StepResult VeskaInnenschub(Lowboard& e, RunContext&) {
    e.F_SS(FN_ZELVARO_INNENSCHUB_SUFFIX_S, GetZelvaroUtil()->KorpusGekuerztDim("X", &e) ? kOhne : "");
    return StepResult::Weiter;
}

StepResult VeskaKabeloeffnungBoden(Lowboard& e, RunContext& c) {
    const QvLong k550 = zelvaro_rules::OptionsId(&e, kOptionKabeloeffnungBoden);
    e.AddKey(k550);
    e.AddString(k550, "", true);
    JedesObjekt(ZustandVon(c).oben, CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_LED_CABLE_CUT, 0) == 1) e.AddString(k550, c.Text("txt_JA"), true);
    });
    return StepResult::Weiter;
}

// ----- Top plate, lighting, grip strip ----------------------------------------------------------------------------

StepResult VeskaDeckplatte(Lowboard& e, RunContext& c) {
    if (!ZustandVon(c).dorskEigen) GetZelvaroUtil()->CreateVeskaGenlineDeckplatte(&e);
    return StepResult::Weiter;
}

// Fixed-price lighting names the spacer plate of the element's article.
StepResult VeskaBeleuchtungsfixpreis(Lowboard& e, RunContext& c) {
    if (!GlimraFixpreis(e, ZustandVon(c))) return StepResult::Weiter;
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
    e.AddKey(k592);
    const std::string fix =
        zelvaro_rules::SchalterText(&e, kFixAusfuehrung + std::to_string(kOptionGriffleiste), Artikel(e));
    if (!fix.empty()) {
        e.AddString(k592, fix, true);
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
    if (!e.CheckNachbarnHoeheTiefe()) e.RedBoxAddEntry(kHinweisNachbarn);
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
