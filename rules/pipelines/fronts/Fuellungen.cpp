// The infill tables: the steps drawers, door containers, flaps and sound systems share, and each class's row: the
// steps it runs in its order, with its parameters. Tops and bottoms of infills are their master inserts' heights in the fitting and are
// compared exactly: an infill meets the top of its fitting, or another infill, only where both heights are equal.
#include "rules/pipelines/fronts/Fuellungen.h"

#include <string>

#include "frame/HintCodes.h"
#include "frame/ProductClassIds.h"
#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/GeteilteSoundsysteme.h"
#include "rules/kit/Aufpreise.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::kToleranz;

enum class Art { Schublade, Tuercontainer, Klappe, KlappeSP, Kaminklappe, Soundsystem };
// Separator shelves: "ZWISCHENBODEN" above and below; the drawer's "TRAVERSE" above when a drawer sits on it; the
// sound system's shelf moved 19 down into itself when a drawer sits on it.
enum class Fachboeden { Zwischenboden, MitTraverse, UeberSchublade };
// Front position suffix and height code, in the order the class sets them.
enum class Kennung { SuffixDannHoehe, HoeheDannSuffix };
// What follows the graphic id of the graphic child.
enum class GrafikSuffix { Ohne, Anschlag, Funktion };
// Row of the infill surcharge: article code and colour ident; the same with the article code less its last three
// characters; the sound cover's article; the fireplace flap's fixed row; the Swiss fireplace article.
enum class Aufpreisart { Artikelcode, ArtikelcodeGekuerzt, Abdeckung, Kaminzeile, RegionCH };

// What an infill's steps read from its row.
struct FuellungsZeile {
    Art art;
    QvLong farboption = 500;
    Fachboeden fachboeden = Fachboeden::Zwischenboden;
    Kennung kennung = Kennung::SuffixDannHoehe;
    QvLong grafikSlot = 10;  // first of the graphic child's slot pair
    GrafikSuffix grafikSuffix = GrafikSuffix::Ohne;
    Aufpreisart aufpreis = Aufpreisart::Artikelcode;
    QvLong aufpreisSlot = 12131;  // second of the surcharge position's slot pair
    const char* zusatzzeile = "";  // "-aufpreise" row of the second position; "" for none
};

constexpr double kBodenstaerke = 19.0;
constexpr QvLong kSlotFachbodenOben = 5;
constexpr QvLong kSlotFachbodenUnten = 6;
constexpr QvLong kSlotBeschriftung = 7;
constexpr QvLong kSlotAufpreis = 102;
constexpr QvLong kZusatzSlot = 12132;
constexpr QvLong kSlotSoundsystem = 12152;
constexpr QvLong kKoerperId = 1;
constexpr char kZwischenboden[] = "ZWISCHENBODEN";
constexpr char kTraverse[] = "TRAVERSE";

// ----- Heights in the fitting ------------------------------------------------------------------------------------

double Unterkante(CPO_QV* fuellung) { return ClTools::GetFittingMasterInsertPointer(fuellung)->GetPosZ(); }
double Oberkante(CPO_QV* fuellung) {
    CPO_QV* einsatz = ClTools::GetFittingMasterInsertPointer(fuellung);
    return einsatz->GetPosZ() + einsatz->GetDimZ();
}
bool ObenImFitting(const Fuellung& f) { return f.fitting->GetDimZ() == f.einsatz->GetPosZ() + f.einsatz->GetDimZ(); }

// The first drawer of the fitting whose bottom meets the infill's top.
bool SchubladeDarueber(const Fuellung& f) {
    const double oben = f.einsatz->GetPosZ() + f.einsatz->GetDimZ();
    CSearchLOList fuellungen;
    fuellungen.SearchKey(f.fitting, PID_OPENING_INFILL, kSuchtiefe);
    for (QvLong i = 0; i < fuellungen.GetLOCount(); ++i) {
        CPO_QV* andere = fuellungen.GetLO(i);
        if (andere->GetClassID() == CLASS_SCHUBLADE && Unterkante(andere) == oben) return true;
    }
    return false;
}

// An infill of the fitting (the part itself included) whose top meets the infill's bottom.
bool FuellungDarunter(const Fuellung& f) {
    const double unten = f.einsatz->GetPosZ();
    CSearchLOList fuellungen;
    fuellungen.SearchKey(f.fitting, PID_OPENING_INFILL, kSuchtiefe);
    for (QvLong i = 0; i < fuellungen.GetLOCount(); ++i) {
        if (Oberkante(fuellungen.GetLO(i)) == unten) return true;
    }
    return false;
}

// ----- Children --------------------------------------------------------------------------------------------------

void Fachboden(Fuellung& f, QvLong first, QvLong second, double z, const std::string& grafik) {
    zelvaro_rules::GeometrieKind(&f, first, second, {f.GetDimX(), f.korpus->GetDimY(), kBodenstaerke},
                                 {0.0, f.GetDimY(), z}, grafik);
}

// The infill surcharge and the second positions book only their article, quantity and flag, with the carcass's
// GUID as the order knows it; a position without a catalogue row is booked all the same, with an empty article.
void Position(Fuellung& f, QvLong second, const std::string& artikel) {
    zelvaro_rules::Aufpreis aufpreis{.artikel = artikel, .mitMassen = false, .leerBuchen = true};
    aufpreis.besitzerGuid = f.korpus->GetStringLocal(HOST_ID_ORDER_GUID, "");
    zelvaro_rules::AufpreisPosition(&f, kSlotAufpreis, second, aufpreis);
}

std::string Aufpreisartikel(Fuellung& f, const std::string& zeile) {
    return zelvaro_rules::ZweiBereicheArtikel(&f, zeile, f.GetDimX(), f.GetDimZ());
}

// An article code less its last three characters (the separator and the variant); a shorter code stays whole.
std::string OhneVariante(const std::string& code) { return code.size() < 3 ? code : code.substr(0, code.size() - 3); }

bool IstSTCode(const std::string& code) { return code.size() >= 2 && code.compare(code.size() - 2, 2, "ST") == 0; }

// ----- Steps -----------------------------------------------------------------------------------------------------

StepResult Grundlauf(Fuellung& f, RunContext& context) { return Basis(static_cast<C_ZELVARO_CL&>(f), context); }

// The colour option's key becomes an object key; an ST flap takes the front option, loses its front keys and says
// so in its flap info.
template <const FuellungsZeile& z>
StepResult Farbe(Fuellung& f, RunContext&) {
    f.artikelcode = f.GetStringGlobal(HOST_ID_ARTICLE_CODE, "", 0);
    f.grafikId = f.GetStringGlobal(HOST_ID_LABEL, "", 0);
    f.farbIdent.clear();
    f.stKlappe = z.art == Art::Klappe && IstSTCode(f.artikelcode);
    QvLong option = z.farboption;
    if (f.stKlappe) {
        f.DelKey(PID_FRONT_PLATE_PART);
        f.DelKey(PID_FRONT_PART);
        option = 502;
    }
    f.farbKey = zelvaro_rules::OptionsKey(&f, option);
    f.farbIdent = GetZelvaroUtil()->CalculateColorIdent(&f, f.farbKey, option);
    if (z.art == Art::Klappe) f.AddString(PID_FLAP_INFO_665, f.stKlappe ? "ST" : "", true);
    return StepResult::Weiter;
}

StepResult Koerper(Fuellung& f, RunContext&) {
    CClPolygonHelper::PPQuader12(&f, 0, 0, 0, f.GetDimX(), f.GetDimY(), f.GetDimZ(), kKoerperId, true);
    f.korpus = KorpusVon(&f);
    f.fitting = ClTools::GetFittingPointer(&f);
    f.einsatz = ClTools::GetFittingMasterInsertPointer(&f);
    return StepResult::Weiter;
}

// Interior fitting id and front position suffix as the part carries them now.
void Beschriften(Fuellung& f) {
    const std::string text = f.F_GS(FN_ZELVARO_INNENAUSSTATTUNG_ID_S, "") + f.F_GS(FN_ZELVARO_FRONT_POS_SUFFIX_S, "");
    zelvaro_rules::GeometrieKind(&f, kSlotBeschriftung, 0, {f.GetDimX(), f.korpus->GetDimY(), f.GetDimZ()},
                                 {0.0, f.GetDimY(), 0.0}, text);
}

// The label child, written before or after the front position suffix of the pass as the class's row places the
// step.
StepResult Beschriftung(Fuellung& f, RunContext&) {
    Beschriften(f);
    return StepResult::Weiter;
}

// The fireplace flaps' label child: the part's own article code at the origin.
StepResult Artikelbeschriftung(Fuellung& f, RunContext&) {
    zelvaro_rules::GeometrieKind(&f, kSlotBeschriftung, 0, {f.GetDimX(), f.korpus->GetDimY(), f.GetDimZ()},
                                 {0.0, 0.0, 0.0}, f.GetStringGlobal(HOST_ID_PART_ARTICLE, "", 0));
    return StepResult::Weiter;
}

template <const FuellungsZeile& z>
StepResult FachbodenOben(Fuellung& f, RunContext&) {
    const Fachboeden art = z.fachboeden;
    if (ObenImFitting(f)) return StepResult::Weiter;
    if (art == Fachboeden::UeberSchublade && SchubladeDarueber(f)) {
        Fachboden(f, kSlotFachbodenOben, 1, f.GetDimZ() - kBodenstaerke, kZwischenboden);
        return StepResult::Weiter;
    }
    const bool traverse = art == Fachboeden::MitTraverse && SchubladeDarueber(f);
    Fachboden(f, kSlotFachbodenOben, 0, f.GetDimZ(), traverse ? kTraverse : kZwischenboden);
    return StepResult::Weiter;
}

// The flap's centre-web spine: "_Rueckgrat" at the top of a fitting with the cable duct, none below the top.
StepResult Rueckgrat(Fuellung& f, RunContext&) {
    if (!ObenImFitting(f)) {
        f.F_SS(FN_ZELVARO_VELDO_MITTELSTEG_RUECKGRAT_S, "");
    } else if (f.GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) == 1) {
        f.F_SS(FN_ZELVARO_VELDO_MITTELSTEG_RUECKGRAT_S, "_Rueckgrat");
    }
    return StepResult::Weiter;
}

StepResult FachbodenUnten(Fuellung& f, RunContext&) {
    if (f.einsatz->GetPosZ() > kToleranz && !FuellungDarunter(f)) {
        Fachboden(f, kSlotFachbodenUnten, 0, 0.0, kZwischenboden);
    }
    return StepResult::Weiter;
}

template <const FuellungsZeile& z>
StepResult Frontkennung(Fuellung& f, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    switch (z.kennung) {
        case Kennung::SuffixDannHoehe:
            util->SetPosSuffixFront(&f);
            util->SetFrontHE(&f);
            break;
        case Kennung::HoeheDannSuffix:
            util->SetFrontHE(&f);
            util->SetPosSuffixFront(&f);
            break;
    }
    return StepResult::Weiter;
}

// The function id is taken from the catalogue's function code once and kept from then on: the drawer's as the code
// is, the flap's behind "_" (the flap draws "_U" as no suffix).
template <const FuellungsZeile& z>
StepResult Funktionskennung(Fuellung& f, RunContext&) {
    static_assert(z.art == Art::Schublade || z.art == Art::Klappe, "only drawers and flaps keep a function id");
    const Art art = z.art;
    f.funktionsId.clear();
    const QvLong id = art == Art::Schublade ? PID_DRAWER_FUNCTION_ID : PID_FLAP_FUNCTION_ID;
    if (f.GetStringLocal(id, "").empty()) {
        const std::string code = f.GetStringGlobal(HOST_ID_FRONT_CODE, "", 0);
        f.AddString(id, art == Art::Schublade ? code : "_" + code, true);
    }
    f.funktionsId = f.GetStringLocal(id, "");
    if (art == Art::Klappe && f.funktionsId == "_U") f.funktionsId.clear();
    return StepResult::Weiter;
}

template <const FuellungsZeile& z>
StepResult Grafik(Fuellung& f, RunContext&) {
    std::string suffix;
    if (z.grafikSuffix == GrafikSuffix::Funktion) suffix = f.funktionsId;
    if (z.grafikSuffix == GrafikSuffix::Anschlag) {
        const std::string anschlag = f.korpus->GetStringGlobal(PID_HINGE_SIDE, "", 0);
        if (!anschlag.empty()) suffix = "_" + anschlag;
    }
    zelvaro_rules::GeometrieKindWieElement(&f, z.grafikSlot, 0, f.grafikId + suffix);
    return StepResult::Weiter;
}

bool IstTiefeSchublade(const std::string& code) { return code == "SL-105" || code == "SL-210"; }

// The drawer's depth: in a 497 carcass it reaches 100 further back, except the deep drawers at the top of a fitting
// over a cable duct, which keep to the 356 depth. Any other carcass depth takes the additional depth back to 0.
StepResult Schubladentiefe(Fuellung& f, RunContext&) {
    const double erfasst = f.F_GD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, 0.0);
    const bool kabelkanal = f.korpus->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) != 0;
    const bool tiefeSchubladeOben = IstTiefeSchublade(f.artikelcode) && ObenImFitting(f) && kabelkanal;
    if (tiefeSchubladeOben && CQvMath3D::Equal(erfasst, 356.0, kToleranz)) {
        f.RedBoxAddEntry(zelvaro_hint::kSchubladeMitKabelkanal);
    }
    f.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, CQvMath3D::Equal(f.korpus->GetDimY(), 497.0, kToleranz) ? 100.0 : 0.0);
    double referenz = erfasst;
    if (tiefeSchubladeOben && CQvMath3D::Equal(erfasst, 497.0, kToleranz)) {
        f.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, 0.0);
        referenz = 356.0;
    }
    f.F_SD(FN_ZELVARO_SCHUBLADENTIEFE_REFERENZ_D, referenz);
    return StepResult::Weiter;
}

// The sound system's cover: the "-soundabdeckung" row of its article code, colour ident and front option.
std::string Abdeckung(Fuellung& f) {
    QvLong key = f.farbKey;
    const std::string front = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&f, 502, key, false, false, "", false);
    return CQvInfoCenter::QueryTableGetInfoValue(&f, "-soundabdeckung", true, true, 0, f.artikelcode, f.farbIdent,
                                                 front);
}

// The infill surcharge: the article of its "-aufpreise" row, else the graphic id; the fireplace flaps book their
// own articles.
template <const FuellungsZeile& z>
StepResult Aufpreis(Fuellung& f, RunContext&) {
    switch (z.aufpreis) {
        case Aufpreisart::Artikelcode:
        case Aufpreisart::ArtikelcodeGekuerzt:
        case Aufpreisart::Abdeckung: {
            std::string artikel = f.grafikId;
            std::string zeile;
            if (z.aufpreis == Aufpreisart::Abdeckung) {
                zeile = Abdeckung(f);
            } else if (z.aufpreis == Aufpreisart::Artikelcode || !f.artikelcode.empty()) {
                const bool kuerzen = f.stKlappe || z.aufpreis == Aufpreisart::ArtikelcodeGekuerzt;
                zeile = (kuerzen ? OhneVariante(f.artikelcode) : f.artikelcode) + "-" + f.farbIdent;
            }
            if (z.aufpreis == Aufpreisart::Abdeckung || !zeile.empty()) {
                const std::string gefunden = Aufpreisartikel(f, zeile);
                if (!gefunden.empty()) artikel = gefunden;
            }
            Position(f, z.aufpreisSlot, artikel);
            break;
        }
        case Aufpreisart::Kaminzeile:
            Position(f, z.aufpreisSlot, Aufpreisartikel(f, "KL-315-" + f.farbIdent));
            break;
        case Aufpreisart::RegionCH: {
            if (zelvaro_rules::Preisregion(&f) == "REGION_CH") {
                zelvaro_rules::AufpreisPosition(&f, kSlotAufpreis, z.aufpreisSlot, {.artikel = "ZU1396"});
            }
            break;
        }
    }
    return StepResult::Weiter;
}

// The second position of the drawer with function "J" and of the SP flap, booked also without an article.
template <const FuellungsZeile& z>
StepResult Zusatzposition(Fuellung& f, RunContext&) {
    if (z.art == Art::Schublade && f.funktionsId != "J") return StepResult::Weiter;
    Position(f, kZusatzSlot, Aufpreisartikel(f, z.zusatzzeile));
    return StepResult::Weiter;
}

void TuercontainerHinweise(Fuellung& f) {
    const double breite = f.korpus->GetDimX();
    const double hoehe = f.korpus->GetDimZ();
    if (CQvMath3D::Equal(breite, 315.0, kToleranz) && f.fitting->GetDimZ() > f.GetDimZ()) {
        f.RedBoxAddEntry(zelvaro_hint::kTuercontainerSchmal);
    }
    if (hoehe >= 1470.0 && !CQvMath3D::Equal(f.korpus->GetDimY(), 356.0, kToleranz)) {
        f.RedBoxAddEntry(zelvaro_hint::kTuercontainerHoch);
    }
    if (!CQvMath3D::Equal(hoehe, 1260.0, kToleranz)) return;
    if (!CQvMath3D::Equal(breite, 630.0, kToleranz) && !CQvMath3D::Equal(breite, 1260.0, kToleranz)) return;
    CSearchLOList container;
    container.SearchKey(f.korpus, CLASS_TUERCONTAINER, kSuchtiefe);
    double summe = 0.0;
    double letzte = 0.0;
    for (QvLong i = 0; i < container.GetLOCount(); ++i) {
        letzte = container.GetLO(i)->GetDimZ();
        summe += letzte;
    }
    if (summe > kToleranz && CQvMath3D::Equal(summe, 1260.0, kToleranz) &&
        !CQvMath3D::Equal(letzte, 630.0, kToleranz)) {
        f.RedBoxAddEntry(zelvaro_hint::kTuercontainerEinzeln);
    }
}

template <const FuellungsZeile& z>
StepResult Hinweise(Fuellung& f, RunContext&) {
    switch (z.art) {
        case Art::Tuercontainer:
            TuercontainerHinweise(f);
            break;
        case Art::Klappe:
            if (f.F_GS(FN_ZELVARO_ELEMENTBREITE_S, "") == "1890" && f.funktionsId == "_O") {
                f.RedBoxAddEntry(zelvaro_hint::kKlappeObenBreit);
            }
            break;
        case Art::KlappeSP:
            if (f.korpus->F_GS(FN_ZELVARO_ELEMENTBREITE_S, "") == "630") f.RedBoxAddEntry(zelvaro_hint::kKlappeSPSchmal);
            break;
        case Art::Soundsystem:
            if (ObenImFitting(f) && CQvMath3D::Equal(f.F_GD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, 0.0), 356.0, kToleranz) &&
                f.korpus->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) != 0) {
                f.RedBoxAddEntry(zelvaro_hint::kSoundsystemMitKabelkanal);
            }
            break;
        case Art::Schublade:
        case Art::Kaminklappe:
            break;
    }
    return StepResult::Weiter;
}

// A part of a split sound system takes its side from its master insert once and shows the maker's error text while
// its other half is missing; the left part (or a whole system) books the chosen sound system.
StepResult Soundsystem(Fuellung& f, RunContext&) {
    const std::string gewaehlt = f.F_GS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, "");
    f.FeatureDelFeature(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S);
    if (zelvaro_rules::IstGeteiltesSoundsystem(f.artikelcode)) {
        zelvaro_rules::SoundseiteUebernehmen(&f, f.einsatz);
        zelvaro_rules::FehlertextZuruecksetzen(&f);
        if (!GetZelvaroUtil()->PruefeObQOAxTeileKorrekt(gewaehlt)) zelvaro_rules::FehlertextZeigen(&f, gewaehlt + "_FEHLER");
    }
    if (gewaehlt.empty() || f.GetStringLocal(PID_SOUND_SIDE, "") == "R") return StepResult::Weiter;
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&f, kSlotAufpreis, kSlotSoundsystem,
                                                       {.artikel = gewaehlt, .mitMassen = false});
    if (position == nullptr) return StepResult::Weiter;
    position->AddKey(PID_SOUND_ARTICLE);
    position->AddString(PID_SOUND_SYSTEM, gewaehlt, true);
    if (f.GetStringGlobal(PID_SOUND_OPTION, "", 0) == "QMP") {
        position->AddLongTemp(HOST_ID_SURCHARGE_FLAG, 0);
        position->AddString(HOST_ID_PROGRAM, zelvaro_lines::kProgrammZQZU, true);
    }
    return StepResult::Weiter;
}

// The inner-depth id: after the shelf above (sound system), before the graphic child (flap), before the surcharge
// (drawer, door container, SP flap); the fireplace flaps write none.
StepResult InnentiefeId(Fuellung& f, RunContext&) {
    GetZelvaroUtil()->SetzeInnentiefeID(&f);
    return StepResult::Weiter;
}

using Schritt = RunStep<Fuellung>;

// ----- The rows: each infill class's parameters and the steps it runs, in its order -----------------------------

// The drawer: its label after the front position suffix, "TRAVERSE" above when a drawer sits on it, its function
// id, its depth, and its second position "APES" with function "J".
constexpr FuellungsZeile kSchublade{.art = Art::Schublade, .fachboeden = Fachboeden::MitTraverse, .zusatzzeile = "APES"};
constexpr Schritt kSchubladeSchritte[] = {
    {"Basis", &Grundlauf},                                // 1
    {"Farbe", &Farbe<kSchublade>},                        // 1-2
    {"Koerper", &Koerper},                                // 1-2
    {"FachbodenOben", &FachbodenOben<kSchublade>},        // 3
    {"FachbodenUnten", &FachbodenUnten},                  // 3
    {"Frontkennung", &Frontkennung<kSchublade>},          // 4
    {"Beschriftung", &Beschriftung},                      // 6
    {"Funktionskennung", &Funktionskennung<kSchublade>},  // 5
    {"Grafik", &Grafik<kSchublade>},                      // 6
    {"Schubladentiefe", &Schubladentiefe},                // 7-9
    {"InnentiefeVorAufpreis", &InnentiefeId},             // 10
    {"Aufpreis", &Aufpreis<kSchublade>},                  // 11
    {"Zusatzposition", &Zusatzposition<kSchublade>},      // 12
    {"Kinder", &Kinder<Fuellung>},                        // 13
};

// The door container: its label before the front position suffix, its graphic with the carcass's hinge side, its
// hints.
constexpr FuellungsZeile kTuercontainer{.art = Art::Tuercontainer, .grafikSuffix = GrafikSuffix::Anschlag};
constexpr Schritt kTuercontainerSchritte[] = {
    {"Basis", &Grundlauf},                              // 1
    {"Farbe", &Farbe<kTuercontainer>},                  // 1
    {"Koerper", &Koerper},                              // 1
    {"BeschriftungVorher", &Beschriftung},              // 3
    {"FachbodenOben", &FachbodenOben<kTuercontainer>},  // 2
    {"FachbodenUnten", &FachbodenUnten},                // 2
    {"Frontkennung", &Frontkennung<kTuercontainer>},    // 4
    {"Grafik", &Grafik<kTuercontainer>},                // 5
    {"InnentiefeVorAufpreis", &InnentiefeId},           // 6
    {"Aufpreis", &Aufpreis<kTuercontainer>},            // 7
    {"Hinweise", &Hinweise<kTuercontainer>},            // 8-10
    {"Kinder", &Kinder<Fuellung>},                      // 11
};

// The flap: its centre-web spine, its label after the front position suffix, its graphic with its function id, its
// hint; an ST flap takes option 502 in place of 500.
constexpr FuellungsZeile kKlappe{.art = Art::Klappe, .grafikSuffix = GrafikSuffix::Funktion};
constexpr Schritt kKlappeSchritte[] = {
    {"Basis", &Grundlauf},                             // 1
    {"Farbe", &Farbe<kKlappe>},                        // 1-4
    {"Koerper", &Koerper},                             // 5
    {"FachbodenOben", &FachbodenOben<kKlappe>},        // 6
    {"Rueckgrat", &Rueckgrat},                         // 7
    {"FachbodenUnten", &FachbodenUnten},               // 8
    {"Frontkennung", &Frontkennung<kKlappe>},          // 9
    {"Beschriftung", &Beschriftung},                   // 10
    {"Funktionskennung", &Funktionskennung<kKlappe>},  // 11
    {"InnentiefeVorGrafik", &InnentiefeId},            // 12
    {"Grafik", &Grafik<kKlappe>},                      // 13
    {"Aufpreis", &Aufpreis<kKlappe>},                  // 14
    {"Hinweise", &Hinweise<kKlappe>},                  // 15
    {"Kinder", &Kinder<Fuellung>},                     // 16
};

// The SP flap: option 502, height code before the suffix, the surcharge by the shortened article code and its
// second position "APSP".
constexpr FuellungsZeile kKlappeSP{.art = Art::KlappeSP,
                                   .farboption = 502,
                                   .kennung = Kennung::HoeheDannSuffix,
                                   .aufpreis = Aufpreisart::ArtikelcodeGekuerzt,
                                   .zusatzzeile = "APSP"};
constexpr Schritt kKlappeSPSchritte[] = {
    {"Basis", &Grundlauf},                           // 1
    {"Farbe", &Farbe<kKlappeSP>},                    // 1
    {"Koerper", &Koerper},                           // 1, 3
    {"BeschriftungVorher", &Beschriftung},           // 4
    {"FachbodenOben", &FachbodenOben<kKlappeSP>},    // 3
    {"FachbodenUnten", &FachbodenUnten},             // 3
    {"Frontkennung", &Frontkennung<kKlappeSP>},      // 5
    {"Grafik", &Grafik<kKlappeSP>},                  // 6
    {"InnentiefeVorAufpreis", &InnentiefeId},        // 8
    {"Aufpreis", &Aufpreis<kKlappeSP>},              // 7, 9
    {"Zusatzposition", &Zusatzposition<kKlappeSP>},  // 10
    {"Hinweise", &Hinweise<kKlappeSP>},              // 2
    {"Kinder", &Kinder<Fuellung>},                   // 11
};

// The fireplace flaps: no shelves, no front codes, no graphic child; the label shows the part's article and the
// surcharge is the Swiss article (FYRON) or the fixed fireplace row (EMBRIX).
constexpr FuellungsZeile kKaminklappeFyron{.art = Art::Kaminklappe, .aufpreis = Aufpreisart::RegionCH};
constexpr FuellungsZeile kKaminklappeEmbrix{.art = Art::Kaminklappe, .aufpreis = Aufpreisart::Kaminzeile};
template <const FuellungsZeile& kaminklappe>
constexpr Schritt kKaminklappeSchritte[] = {
    {"Basis", &Grundlauf},                         // 1
    {"Farbe", &Farbe<kaminklappe>},                // 1
    {"Koerper", &Koerper},                         // 1
    {"BeschriftungVorher", &Artikelbeschriftung},  // 2
    {"Aufpreis", &Aufpreis<kaminklappe>},          // 3-4
    {"Kinder", &Kinder<Fuellung>},                 // 5
};

// The sound system: option 502, its shelf above moved into itself over a drawer, the inner-depth id right after
// it, its graphic in slot 50, the cover as its surcharge, its hint and the chosen sound system.
constexpr FuellungsZeile kSoundsystem{.art = Art::Soundsystem,
                                      .farboption = 502,
                                      .fachboeden = Fachboeden::UeberSchublade,
                                      .grafikSlot = 50,
                                      .aufpreis = Aufpreisart::Abdeckung,
                                      .aufpreisSlot = 12151};
constexpr Schritt kSoundsystemSchritte[] = {
    {"Basis", &Grundlauf},                            // 1
    {"Farbe", &Farbe<kSoundsystem>},                  // 1-2
    {"Koerper", &Koerper},                            // 3, 5
    {"BeschriftungVorher", &Beschriftung},            // 4
    {"FachbodenOben", &FachbodenOben<kSoundsystem>},  // 5
    {"InnentiefeNachFachboden", &InnentiefeId},       // 6
    {"FachbodenUnten", &FachbodenUnten},              // 8
    {"Frontkennung", &Frontkennung<kSoundsystem>},    // 9
    {"Grafik", &Grafik<kSoundsystem>},                // 10
    {"Aufpreis", &Aufpreis<kSoundsystem>},            // 11-13
    {"Hinweise", &Hinweise<kSoundsystem>},            // 7
    {"Soundsystem", &Soundsystem},                    // 14-16
    {"Kinder", &Kinder<Fuellung>},                    // 17
};

}  // namespace

CPO_QV* KorpusVon(CPO_QV* teil) {
    CPO_QV* korpus = ClTools::SearchHighestPo(teil, 1, false, false, false);
    return korpus != nullptr ? korpus : teil;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_SCHUBLADE>::Steps<Fuellung>() {
    return kSchubladeSchritte;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_TUERCONTAINER>::Steps<Fuellung>() {
    return kTuercontainerSchritte;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE>::Steps<Fuellung>() {
    return kKlappeSchritte;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_SP>::Steps<Fuellung>() {
    return kKlappeSPSchritte;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_FYRON>::Steps<Fuellung>() {
    return kKaminklappeSchritte<kKaminklappeFyron>;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_KLAPPE_EMBRIX>::Steps<Fuellung>() {
    return kKaminklappeSchritte<kKaminklappeEmbrix>;
}

template <>
template <>
StepTable<Fuellung> Fuellungsablauf<CLASS_SOUNDSYSTEM>::Steps<Fuellung>() {
    return kSoundsystemSchritte;
}

}  // namespace zelvaro_pipelines
