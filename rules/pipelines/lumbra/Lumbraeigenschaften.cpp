// The LUMBRA components. The TV holder walks the state rules every line's holder shares and, once placed, books
// one holder article by its own size for the element, its position text and the TV size; a drawer front below
// leaves it the key, box and size only. The inner drawer offers its box only where the fronts leave room and, when
// chosen, books the article for drawer fronts ("SL") or for the others. The felt curtain, the bottom cable opening
// and the cable cut of a flap or drawer label (and two of them price) their article while switched on. The grip
// groove writes its element's groove finish and hands its setting to the rest of the planning group.
#include "rules/pipelines/lumbra/Lumbraeigenschaften.h"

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
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/tvholder/TVHalterZustand.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::kSuchtiefe;

CPO_QV* Hoechstes(CPO_QV& teil) { return ClTools::SearchHighestPo(&teil, 1, false, false, false); }

// ----- TV holder ----------------------------------------------------------------------------------------------------

using namespace tvhalter;

const std::string kBearbeitungHalter = "BEARB_1";
const std::string kZeileHalter = "TvHalter";
constexpr QvLong kSlotHalter[] = {20, 11};
constexpr QvLong kSlotHalterAufpreis[] = {102, 12131};
constexpr QvLong kSlotGroesse[] = {20, 12};

// A passage blocked from above makes no boxes; otherwise the holder's own box (unless it is a cable opening only)
// and its polygon.
StepResult Polygone(C_ZELVARO_CL& halter, RunContext& context, Zustand& z) {
    if (z.blockiert) return StepResult::Weiter;
    if (CQvInfoCenter::BgApDataTableGetInfoValue(&halter, FN_ZELVARO_TVHALTER_NUR_KABELOEFFNUNG_L, QvLong{0}, 0) == 0) {
        zelvaro_rules::KontaktboxMitMassen(&halter, context.classId);
    }
    zelvaro_rules::KontaktboxMitMassen(&halter, PID_TV_HOLDER_POLY);
    return StepResult::Weiter;
}

StepResult SchubladeDarunter(C_ZELVARO_CL&, RunContext&, Zustand& z) {
    if (z.zustand > kKeiner) z.schubladeDarunter = HatSchubladenfront(z.oben);
    return StepResult::Weiter;
}

// A placed holder above no drawer front: its machining id and passage, the holder article by its own size for the
// element, with its mounting position; in any case the TV key, box and size label.
StepResult PlatzierterHalter(C_ZELVARO_CL& halter, RunContext& context, Zustand& z) {
    if (z.zustand != kPlatziert) return StepResult::Weiter;
    if (!z.schubladeDarunter) {
        halter.F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, kBearbeitungHalter);
        halter.F_SD(FN_ZELVARO_DURCHLASSPOSITION_X_D, halter.GetPosX() + halter.GetDimX() * 0.5);
        halter.F_SS(FN_ZELVARO_KABELOEFFNUNG_STANDARD_L, "");
        const std::string artikel =
            zelvaro_rules::ZweiBereicheArtikel(&halter, kZeileHalter, halter.GetDimX(), halter.GetDimZ());
        zelvaro_rules::GeometrieKindWieElement(&halter, kSlotHalter[0], kSlotHalter[1], artikel);
        CPO_QV* position = zelvaro_rules::AufpreisPosition(
            &halter, kSlotHalterAufpreis[0], kSlotHalterAufpreis[1],
            {.artikel = artikel, .besitzerGuid = z.oben != nullptr ? z.oben->GetGUID() : "", .leerBuchen = true});
        const std::string ort =
            CQvInfoCenter::BgApDataTableGetInfoValue(&halter, FN_ZELVARO_TV_HALTER_POSITION_S, std::string(), 0);
        if (position != nullptr && !ort.empty()) {
            position->AddString(HOST_ID_PRINT_TEXT, context.Text("txt_TVHALTERUNGPOS") + context.Text(ort), true);
        }
    }
    halter.AddKey(PID_TV_HOLDER);
    zelvaro_rules::KontaktboxMitMassen(&halter, PID_TV_HOLDER);
    const std::string groesse = halter.GetStringLocal(PID_TV_HOLDER, "");
    if (!groesse.empty()) zelvaro_rules::GeometrieKindWieElement(&halter, kSlotGroesse[0], kSlotGroesse[1], groesse);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Zustand> kTVHalter[] = {
    {"Vorbereiten", &Vorbereiten},                      // 1-2
    {"StandardKabeloeffnung", &StandardKabeloeffnung},  // 3
    {"Polygone", &Polygone},                            // 6
    {"Positionspruefung", &Positionspruefung},          // 7
    {"Zustandsregeln", &Zustandsregeln},                // 7
    {"Ladeausschluss", &Ladeausschluss},                // 9
    {"SchubladeDarunter", &SchubladeDarunter},          // 9
    {"PlatzierterHalter", &PlatzierterHalter},          // 10
    {"Kabeloeffnung", &Kabeloeffnung},                  // 11
    {"Abschluss", &Abschluss},                          // 12
};

// ----- Inner drawer -------------------------------------------------------------------------------------------------

const std::string kSL = "SL";
constexpr QvLong kSlotEtikett[] = {1, 0};
constexpr QvLong kSlotInnenschubKL[] = {102, 12131};
constexpr QvLong kSlotInnenschubSL[] = {102, 12132};

StepResult InnenschubBasis(C_ZELVARO_CL& teil, RunContext& context) {
    Basis(teil, context);
    context.manufacturer = zelvaro_rules::ManufacturerOf(&teil);
    context.program = zelvaro_rules::ProgramOf(&teil);
    return StepResult::Weiter;
}

// An element shortened in depth that carries a TV holder has no room for an inner drawer: only the children run.
StepResult InnenschubPlatz(C_ZELVARO_CL& teil, RunContext&) {
    CPO_QV* oben = Hoechstes(teil);
    ZelvaroUtil* util = GetZelvaroUtil();
    if (oben != nullptr && util->KorpusGekuerztDim("Y", oben) && util->HatTVHalter(oben)) {
        teil.ChildRun(0);
        return StepResult::Passende;
    }
    return StepResult::Weiter;
}

// The box where a front leaves room; the chosen inner drawer's article for drawer fronts ("SL") and for the others,
// the "SL" article naming the label when both apply.
StepResult Innenschub(C_ZELVARO_CL& teil, RunContext& context) {
    CPO_QV* oben = Hoechstes(teil);
    const std::string artikelSL = zelvaro_rules::SystemText(&teil, CTP_ZELVARO_INNENSCHUB_SL_S);
    const bool obenSL = oben != nullptr && (oben->GetStringLocal(PID_FRONT_TYPE_2, "") == kSL ||
                                            oben->GetStringLocal(PID_FRONT_TYPE_3, "") == kSL);
    bool sl = false;
    bool boxed = false;
    for (CPO_QV* front : zelvaro_rules::SucheUnter(oben, CLASS_VESKA_BG_FRONT)) {
        const bool schublade = front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "") == kSL;
        if (!schublade && !obenSL) {
            boxed = true;
            zelvaro_rules::KontaktboxMitMassen(&teil, CLASS_LUMBRA_EIGENSCH_INNENSCHUB);
        }
        if (schublade) {
            sl = true;
            if (!artikelSL.empty()) zelvaro_rules::KontaktboxMitMassen(&teil, CLASS_LUMBRA_EIGENSCH_INNENSCHUB);
        }
    }
    if (teil.GetLongLocal(PID_INNER_DRAWER, 0) != 1) return StepResult::Weiter;
    if (!sl || boxed) {
        const std::string artikel = zelvaro_rules::SystemText(&teil, CTP_ZELVARO_INNENSCHUB_KL_S);
        zelvaro_rules::GeometrieKindWieElement(&teil, kSlotEtikett[0], kSlotEtikett[1], artikel);
        CPO_QV* position = zelvaro_rules::AufpreisPosition(&teil, kSlotInnenschubKL[0], kSlotInnenschubKL[1],
                                                           {.artikel = artikel, .leerBuchen = true});
        if (position != nullptr && oben != nullptr && GetZelvaroUtil()->KorpusSonderDim("X", oben) &&
            zelvaro_lines::IsProgramOf(zelvaro_lines::kVeska, context.program)) {
            ClTools::ErpPelmarPutAdditonalArticleText(position, context.Text("txtDeliveryTime_" + context.program),
                                                      nullptr);
        }
    }
    if (sl && !artikelSL.empty()) {
        zelvaro_rules::GeometrieKindWieElement(&teil, kSlotEtikett[0], kSlotEtikett[1], artikelSL);
        zelvaro_rules::AufpreisPosition(&teil, kSlotInnenschubSL[0], kSlotInnenschubSL[1], {.artikel = artikelSL});
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kInnenschub[] = {
    {"Basis", &InnenschubBasis},        // 1
    {"Platz", &InnenschubPlatz},        // 2
    {"Innenschub", &Innenschub},        // 3-5
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 6
};

// ----- Felt curtain, bottom cable opening, cable cut of a flap or drawer -------------------------------------------

// What switches a property on: its long being 1 (absent counts as -1), or being anything but 0.
enum class Schalter { Eins, NichtNull };

// A property's row: its switch, the article (a fixed one, or the "-aufpreise" row priced by the element's width and
// the property's height, which holds only at the element's initial width; the label is then as wide as the element,
// else as the property), and its surcharge slot (none when first is 0), owned by the element or by nobody.
struct Eigenschaft {
    QvLong schalterId = 0;
    Schalter schalter = Schalter::NichtNull;
    const char* artikel = "";
    const char* zeile = "";
    QvLong aufpreis[2] = {0, 0};
    bool besitztElement = false;
};

bool Eingeschaltet(CPO_QV& teil, const Eigenschaft& art) {
    if (art.schalter == Schalter::Eins) return teil.GetLongLocal(art.schalterId, -1) == 1;
    return teil.GetLongLocal(art.schalterId, 0) != 0;
}

StepResult EigenschaftBasis(C_ZELVARO_CL& teil, RunContext& context) {
    Basis(teil, context);
    zelvaro_rules::KontaktboxMitMassen(&teil, context.classId);
    return StepResult::Weiter;
}

template <const Eigenschaft& art>
StepResult Eigenschaftsartikel(C_ZELVARO_CL& teil, RunContext&) {
    if (!Eingeschaltet(teil, art)) return StepResult::Weiter;
    CPO_QV* oben = Hoechstes(teil);
    const bool nachBreite = art.zeile[0] != '\0';
    if (nachBreite && (oben == nullptr || GetZelvaroUtil()->KorpusSonderDim("X", oben))) return StepResult::Weiter;
    const std::string artikel =
        nachBreite ? zelvaro_rules::ZweiBereicheArtikel(&teil, art.zeile, oben->GetDimX(), teil.GetDimZ()) : art.artikel;
    const double breite = nachBreite ? oben->GetDimX() : teil.GetDimX();
    zelvaro_rules::GeometrieKind(&teil, kSlotEtikett[0], kSlotEtikett[1], {breite, teil.GetDimY(), teil.GetDimZ()},
                                 {0.0, 0.0, 0.0}, artikel);
    if (art.aufpreis[0] != 0) {
        zelvaro_rules::AufpreisPosition(
            &teil, art.aufpreis[0], art.aufpreis[1],
            {.artikel = artikel,
             .besitzerGuid = art.besitztElement && oben != nullptr ? oben->GetGUID() : "",
             .leerBuchen = true});
    }
    return StepResult::Weiter;
}

// The steps of every property, by its row.
template <const Eigenschaft& art>
constexpr RunStep<C_ZELVARO_CL> kEigenschaftSchritte[] = {
    {"Basis", &EigenschaftBasis},
    {"Artikel", &Eigenschaftsartikel<art>},
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

// The properties, one row per class.
template <QvLong klasse>
struct Eigenschaftszeile;

template <>
struct Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_FILZVORHANG> {
    static constexpr Eigenschaft kZeile{.schalterId = PID_FELT_CURTAIN,
                                        .schalter = Schalter::Eins,
                                        .zeile = "Filzvorhang",
                                        .aufpreis = {92, 0}};
    static constexpr StepTable<C_ZELVARO_CL> kSchritte = kEigenschaftSchritte<kZeile>;
};

template <>
struct Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN> {
    static constexpr Eigenschaft kZeile{.schalterId = PID_LED_CABLE_CUT,
                                        .schalter = Schalter::NichtNull,
                                        .artikel = "AP-LQ-KB"};
    static constexpr StepTable<C_ZELVARO_CL> kSchritte = kEigenschaftSchritte<kZeile>;
};

template <>
struct Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE> {
    static constexpr Eigenschaft kZeile{.schalterId = PID_LED_CABLE_CUT,
                                        .schalter = Schalter::NichtNull,
                                        .artikel = "AP-LQ-KB",
                                        .aufpreis = {102, 12131},
                                        .besitztElement = true};
    static constexpr StepTable<C_ZELVARO_CL> kSchritte = kEigenschaftSchritte<kZeile>;
};

// ----- Grip groove ----------------------------------------------------------------------------------------------------

constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionGrifffuge = 590;
constexpr QvLong kOptionGrifffugeCode = 594;
const std::string kOhneFinish = "Spiegel";
const std::string kOhneCode = "MS";
const std::string kMitCode = "GL";

// The element's groove finish: its carcass finish with the groove ("GL"), the mirror finish without ("MS"); then
// the rest of the planning group takes the groove's setting.
StepResult Grifffuge(C_ZELVARO_CL& fuge, RunContext&) {
    CPO_QV* oben = Hoechstes(fuge);
    if (oben == nullptr) return StepResult::Weiter;
    QvLong k500 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(oben, kOptionFinish, false, false);
    const QvLong k590 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(oben, kOptionGrifffuge, false, false);
    const QvLong k594 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(oben, kOptionGrifffugeCode, false, false);
    zelvaro_rules::KeySetzen(&fuge, k500);
    zelvaro_rules::KeySetzen(&fuge, k590);
    zelvaro_rules::KeySetzen(&fuge, k594);
    zelvaro_rules::KontaktboxMitMassen(&fuge, CLASS_LUMBRA_GRIFFFUGE);
    if (fuge.GetLongLocal(PID_GRIP_GROOVE, 0) != 0) {
        zelvaro_rules::TextUnterId(
            oben, k590, ClTools::GetAusf_Von_VI_Mit_DaModellNr(oben, kOptionFinish, k500, true, false, "", false));
        zelvaro_rules::TextUnterId(oben, k594, kMitCode);
    } else {
        zelvaro_rules::TextUnterId(oben, k590, kOhneFinish);
        zelvaro_rules::TextUnterId(oben, k594, kOhneCode);
    }
    GetZelvaroUtil()->UpdateLumbraNeighboursGrifffuge(&fuge);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kGrifffuge[] = {
    {"Basis", &Basis},                  // 1
    {"Grifffuge", &Grifffuge},          // 2-5
    {"Kinder", &Kinder<C_ZELVARO_CL>},  // 6
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, tvhalter::Zustand> LumbraTVHalterablauf::Steps<C_ZELVARO_CL>() {
    return kTVHalter;
}

template <>
StepTable<C_ZELVARO_CL> LumbraInnenschubablauf::Steps<C_ZELVARO_CL>() {
    return kInnenschub;
}

template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_FILZVORHANG>::Steps<C_ZELVARO_CL>() {
    return Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_FILZVORHANG>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN>::Steps<C_ZELVARO_CL>() {
    return Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_CL> LumbraEigenschaftablauf<CLASS_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE>::Steps<C_ZELVARO_CL>() {
    return Eigenschaftszeile<CLASS_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE>::kSchritte;
}

template <>
StepTable<C_ZELVARO_CL> LumbraGrifffugeablauf::Steps<C_ZELVARO_CL>() {
    return kGrifffuge;
}

}  // namespace zelvaro_pipelines
