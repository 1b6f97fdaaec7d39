// What the lowboard blocks of the VESKA family of lines (VESKA, PRAVEL, MIRAL, LUMBRA, UVEN, GRENT) share: option
// helpers, switch constants and colour surcharges, side-panel, fascia and depth rules, the front options, the
// equipment texts (TV holders, chargers, the group's subwoofer) and the steps several of the family's masters walk
// (room divider between the neighbours, finish and set-up type, fabric front, sound system, side-panel set,
// subwoofer, inner drawer suffix, bottom cable opening).
#include "rules/pipelines/families/veska/VeskaLowboardfamilie.h"

#include <cassert>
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
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/panels/Raumteilerwahl.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines::lowboard::linie {

namespace {

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;

// Catalogue options of the block.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionDekorfront = 501;
constexpr QvLong kOptionStofffront = 502;
constexpr QvLong kOptionAufstellart = 504;
constexpr QvLong kOptionLadrix = 537;
constexpr QvLong kOptionSubwoofer = 538;
constexpr QvLong kOptionSoundsystem = 541;
constexpr QvLong kOptionLeer546 = 546;
constexpr QvLong kOptionKabeloeffnungBoden = 550;

// The decor front stays with this raster width (inherited double 10506).
constexpr double kDekorRaster = 2000.0;
// The depth a lowboard with drawers gains once it is deep enough for the flexible drawers.
constexpr double kZusatztiefe = 100.0;

const std::string kStoff = "FF";
const std::string kWHSTW = "STW";
const std::string kTVKK = "_TV_KK";
const std::string kOhne = "_OHNE";

// "-aufpreise" rows.
const std::string kZeileFrontGroesse = "FrontGroesse";
const std::string kZeileStoffklappe = "Stoffklappe";
const std::string kZeileSubwoofer = "Subwoofer";
const std::string kZeileTVHalter = "TvHalter";
const std::string kZeileKabeldurchlass = "Kabeldurchlass";

// Surcharge positions.
constexpr QvLong kSlotLadrix[] = {1232, 127621};

}  // namespace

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
void BlendenUndGroesse(Lowboard& e, const Zustand& z, void (ZelvaroUtil::*sondergroesse)(CPO_QV*)) {
    ZelvaroUtil* util = GetZelvaroUtil();
    Seitenblendeninfos(e);
    util->SetzeKabeldurchfuehrung(&e);
    if (!z.dorskEigen) {
        (util->*sondergroesse)(&e);
        util->KorpusFlexibelInfoText(&e);
    }
}

// The flexible depth of drawers: an element with drawers as deep as the program's flexible depth gains the extra
// depth (the threshold is read only with drawers).
void FlexibleTiefe(CPO_QV& e, bool schublade) {
    assert(schublade == GetZelvaroUtil()->HatSchublade(&e));
    const bool flexibel = schublade &&
                          e.GetDimY() >= zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D);
    e.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, flexibel ? kZusatztiefe : 0.0);
}

// The depth hints: equipment and room dividers need the initial depth (strictly shallower raises the hint); where
// the line limits the depth reduction of drawers, its minimum depth as well.
void Tiefenhinweise(CPO_QV& e, bool schublade, bool tiefenkuerzungBegrenzt) {
    ZelvaroUtil* util = GetZelvaroUtil();
    assert(schublade == util->HatSchublade(&e));
    const double tiefe = e.GetDimY();
    const double initTiefe = e.F_GD(FN_ZELVARO_INIT_DY_D, 0.0);
    if (schublade && (util->HatTVHalter(&e) || util->HatKabeloeffnung(&e)) && initTiefe > tiefe) {
        e.RedBoxAddEntry(zelvaro_hint::kSchubladeTiefeGekuerzt);
    }
    if (util->GetRaumteilerStatus(&e) && util->HatTVHalter(&e) && initTiefe > tiefe) {
        e.RedBoxAddEntry(zelvaro_hint::kRaumteilerTiefeGekuerzt);
    }
    if (!tiefenkuerzungBegrenzt) return;
    if (zelvaro_rules::SchalterLong(&e, "TIEFENKUERZUNG_BEGRENZEN_SL", Artikel(e)) != 0 && schublade) {
        const double minimum = zelvaro_rules::SchalterZahl(&e, "TIEFENKUERZUNG_SL_DY_MIN", Artikel(e));
        if (minimum > tiefe) e.RedBoxAddEntry(zelvaro_hint::kTiefenkuerzungSchublade);
    }
}

// The wall-hung depth suffix from the program's threshold on (inclusive).
void WhstwSuffix(CPO_QV& e) {
    const bool wandhaengend = e.GetDimY() >= zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_WHSTW_FLEXIBEL_DY_D);
    e.F_SS(FN_ZELVARO_WHSTW_SUFFIX_S, wandhaengend ? kWHSTW : "");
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
    zelvaro_rules::TextUnterId(&e, k536, c.Text(zelvaro_rules::kTextJa));
    e.F_SS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, kTVKK);
}

// Wireless chargers of the group: option 537 names their positions in the line's form, and one charging kit is
// booked for each active charger; without an active charger the option stays empty and no kit is booked.
void Ladrix(Lowboard& e, const Zustand& z, const Ladeform& form) {
    const QvLong k537 = zelvaro_rules::OptionLeeren(&e, kOptionLadrix);
    std::string position;
    QvLong aktive = 0;
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_LADRIX, [&](CPO_QV* ladrix) {
        if (GetZelvaroUtil()->LadrixPraesenz(ladrix) != 1) return;
        ++aktive;
        position += CQvInfoCenter::BgApDataTableGetInfoValue(ladrix, FN_ZELVARO_LADRIX_POSITION_S, "", 0);
    });
    if (aktive == 0 || (form.nurMitPosition && position.empty())) return;
    if (form.rechtsLinksAlsLinksRechts && position == "RL") position = "LR";
    zelvaro_rules::TextUnterId(&e, k537, form.praefix + position);
    zelvaro_rules::AufpreisPosition(&e, kSlotLadrix[0], kSlotLadrix[1],
                                    {.artikel = zelvaro_rules::kArtikelLadesatz, .menge = aktive, .folge = zelvaro_rules::kArtikelMengeMasseFlag});
}

// An option that belongs to one base type: kept with its value, and from the element's sixth run on its key goes
// while the element stands on another base.
void Basisoption(CPO_QV& e, QvLong option, const std::string& basistyp) {
    const QvLong key = zelvaro_rules::OptionGespeichert(&e, option);
    if (e.GetStringLocal(PID_BASE_TYPE, "") != basistyp &&
        e.RunCounterGetRunCounterThisSession() > zelvaro_rules::kAnlauflaeufe) {
        zelvaro_rules::KeyEntfernen(&e, key);
    }
}

void SubwooferDerGruppe(Lowboard& e, const Zustand& z, double mindesttiefe) {
    const QvLong k538 = zelvaro_rules::OptionLeeren(&e, kOptionSubwoofer);
    QvLong anzahl = 0;
    std::string modell;
    JedesObjekt(z.oben, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_SUBWOOFER_OPENING, 0) != 1) return;
        ++anzahl;
        modell = CQvInfoCenter::BgApDataTableGetInfoValue(oeffnung, PID_SUBWOOFER_MODEL, "", 0);
    });
    if (anzahl > 1) {
        e.RedBoxAddEntry(zelvaro_hint::kMehrereSubwooferOeffnungen);
    } else if (anzahl == 1) {
        if (e.GetDimY() < mindesttiefe) {
            e.RedBoxAddEntry(zelvaro_hint::kSubwooferZuFlach);
        } else if (!modell.empty()) {
            const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&e, kZeileSubwoofer, e.GetDimX(), e.GetDimZ());
            zelvaro_rules::TextUnterId(&e, k538,
                                       modell + zelvaro_rules::PreisText(zelvaro_rules::ArtikelPreis(&e, artikel)));
        }
    }
}

// ----- Steps of the VESKA family's blocks ----------------------------------------------------------------------------

StepResult RaumteilerZwischenNachbarn(Lowboard& e, RunContext&, Zustand& z) {
    zelvaro_rules::RaumteilerZwischenNachbarn(&e, z.zeile->raumteiler);
    return StepResult::Weiter;
}

StepResult FinishUndAufstellart(Lowboard& e, RunContext& c) {
    zelvaro_rules::OptionLeeren(&e, kOptionLeer546);
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    c.finishKey = zelvaro_rules::OptionsKey(&e, kOptionFinish);
    c.finish = zelvaro_rules::OptionsWertMitVorgabe(&e, kOptionFinish, c.finishKey);
    c.setupType = zelvaro_rules::OptionBehalten(&e, kOptionAufstellart);
    return StepResult::Weiter;
}

// A fabric front takes its size code from the element's width and height and is priced as a fabric flap.
StepResult StofffrontNachFrontgroesse(Lowboard& e, RunContext&) {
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
StepResult SoundsystemDerGruppe(Lowboard& e, RunContext&, Zustand& z) {
    const QvLong k541 = zelvaro_rules::OptionLeeren(&e, kOptionSoundsystem);
    e.F_SS(FN_ZELVARO_SOUNDSYSTEM_S, "");
    CPO_QV* oben = z.oben;
    if (oben == nullptr) return StepResult::Weiter;
    CSearchLOList liste;
    liste.SearchKey(oben, CLASS_EIGENSCH_SOUNDSYSTEM, kSuchtiefe);
    if (liste.GetLOCount() == 0 || liste.GetLO(0) == nullptr) return StepResult::Weiter;
    const std::string system = liste.GetLO(0)->GetStringLocal(PID_SOUND_SYSTEM, "");
    if (!system.empty()) {
        zelvaro_rules::TextUnterId(&e, k541, system);
        e.F_SS(FN_ZELVARO_SOUNDSYSTEM_S, system);
    }
    return StepResult::Weiter;
}

StepResult Seitenblendenset(Lowboard& e, RunContext&) {
    zelvaro_rules::Seitenblendenset(&e);
    return StepResult::Weiter;
}

// One subwoofer opening in the group is priced with its model; a shallow element or a second opening is a hint.
StepResult SubwooferMitSystemtiefe(Lowboard& e, RunContext&, Zustand& z) {
    SubwooferDerGruppe(e, z, zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D));
    return StepResult::Weiter;
}

StepResult Innenschubsuffix(Lowboard& e, RunContext&) {
    e.F_SS(FN_ZELVARO_INNENSCHUB_SUFFIX_S, GetZelvaroUtil()->KorpusGekuerztDim("X", &e) ? kOhne : "");
    return StepResult::Weiter;
}

StepResult KabeloeffnungBoden(Lowboard& e, RunContext& c, Zustand& z) {
    const QvLong k550 = zelvaro_rules::OptionsId(&e, kOptionKabeloeffnungBoden);
    zelvaro_rules::KeySetzen(&e, k550);
    zelvaro_rules::TextUnterId(&e, k550, "");
    JedesObjekt(z.oben, CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN, [&](CPO_QV* oeffnung) {
        if (oeffnung->GetLongLocal(PID_LED_CABLE_CUT, 0) == 1) {
            zelvaro_rules::TextUnterId(&e, k550, c.Text(zelvaro_rules::kTextJa));
        }
    });
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::lowboard::linie
