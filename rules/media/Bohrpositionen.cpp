// Drilling positions of cable passages. Whether a passage may be drilled, and where exactly, is catalogue data:
// per program the table "_BOHRUNG_HE" lists the drillings through a side wall, "_BOHRUNG_BE" and "_BOHRUNG_BE2"
// those through the top or bottom. The passage is looked up by the depth class of its carcass, the kind of front
// that covers it, where it sits on that front, its side and its raster code; a valid position writes the drilling
// coordinates onto the passage for its own evaluation to place the drilling. Not traced: failures reach the
// caller's guard.
#include <optional>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Eingabewerte.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/media/Durchlass.h"

using namespace zelvaro_rules;

namespace {

// Made once: the catalogue's table look-up takes the caller as a text.
const std::string kCallerHorizontal = "ZelvaroUtil::PruefeBohrpositionAufGueltigkeit_Horizontal";
const std::string kCallerVertikal = "ZelvaroUtil::PruefeBohrpositionAufGueltigkeit_Vertikal";

const std::string kTabelleHorizontal = "_BOHRUNG_HE";
const std::string kTabelleVertikal = "_BOHRUNG_BE";
const std::string kTabelleVertikal2 = "_BOHRUNG_BE2";

// Function ids of the fronts and of the two carcasses the model text marks.
const std::string kSoundsystem = "Soundsystem";
const std::string kSchubkasten = "Schubkasten";
const std::string kA002Korpus = "A002 Korpus";
const std::string kEmbrix = "Embrix";

// Switch constants: which vertical table is checked (1 or 2), the mapping of front functions and mountings to the
// words of the second table, and the "#"-separated list of set-up types that count as special plinths.
const std::string kVertikalPruefung = "DURCHLASS_VERTIKAL_PRUEFUNG";
const std::string kFrontfunktionMapping = "FRONTFUNKTION_MAPPING";
const std::string kSpezialsockelListe = "SPEZIALSOCKEL_LISTE";

// Horizontal table: drilling heights for the relative height positions 0 to 17 from column 6, depth in column 24.
constexpr QvLong kErsteHoehenspalte = 6;
constexpr QvLong kHoehenpositionen = 18;
constexpr QvLong kSpalteTiefeHorizontal = 24;
// A002 and fireplace carcasses are looked up as a three-unit front at its top.
const std::string kRasterhoeheOhneFront = "3";
const std::string kPositionOben = "O";
constexpr double kBodenhoeheMax = 19.0;

// Vertical tables: x positions of the raster codes "BE1" to "BE6" (table 1 also their texts), the depth column
// and the optional plinth column of table 1.
constexpr QvLong kRasterCodes = 6;
constexpr QvLong kErsteXSpalte1 = 6;
constexpr QvLong kSpalteTiefe1 = 12;
constexpr QvLong kErsteTextSpalte1 = 13;
constexpr QvLong kSpalteSockel1 = 19;
constexpr QvLong kErsteXSpalte2 = 7;
constexpr QvLong kSpalteTiefe2 = 13;

constexpr QvLong kWandhaengend = 1;

struct FunktionsId {
    QvLong klasse;
    const char* horizontal;
    const char* vertikal;
};

// Function ids by class of the opening infill; a flap opening upwards is told apart horizontally.
constexpr FunktionsId kFunktionsIds[] = {
    {CLASS_SCHUBLADE, "Schubkasten", "Schubkasten"}, {CLASS_KLAPPE, "Klappe", "Klappe"},
    {CLASS_TUERCONTAINER, "Tuere", "Tuere"},         {CLASS_KLAPPE_SP, "Klappe SP", "Klappe"},
    {CLASS_SOUNDSYSTEM, "Soundsystem", "Soundsystem"},
};

const FunktionsId* FunktionsIdDerKlasse(QvLong klasse) {
    for (const FunktionsId& f : kFunktionsIds) {
        if (f.klasse == klasse) return &f;
    }
    return nullptr;
}

bool EndetAuf(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A model text ending in "A002" marks a carcass without front function, "A005" a fireplace carcass; their id
// overrides that of the front.
std::string MitModellAusnahme(CPO_QV* hoechstes, const std::string& id) {
    const std::string modell = hoechstes != nullptr ? hoechstes->GetStringGlobal(HOST_ID_ARTICLE, "", 0) : "";
    if (modell.size() <= 4) return id;
    if (EndetAuf(modell, "A002")) return kA002Korpus;
    if (EndetAuf(modell, "A005")) return kEmbrix;
    return id;
}

std::string Tiefenklasse(CPO_QV* passage) {
    return NormierteTiefenklasse(passage->F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "", 0, false, false));
}

QvLong VertikalePruefung(CPO_QV* passage) { return zelvaro_rules::SchalterLong(passage, kVertikalPruefung, "", 1); }

// The text the catalogue maps a front function or mounting to; "" when it maps nothing.
std::string Frontfunktion(CPO_QV* passage, const std::string& wert) {
    return zelvaro_rules::SchalterText(passage, kFrontfunktionMapping, wert);
}

std::string Gemappt(CPO_QV* passage, const std::string& wert) {
    if (wert.empty()) return wert;
    const std::string gemappt = Frontfunktion(passage, wert);
    return gemappt.empty() ? wert : gemappt;
}

bool HaengtAnDerWand(CPO_QV* hoechstes) { return hoechstes->GetLongLocal(PID_WALL_HANGER_668, 0) == kWandhaengend; }

// The set-up type of the top object when the catalogue lists it as a special plinth, with every "RAUMTEILER-"
// removed; false when it is not listed.
bool Spezialsockel(CPO_QV* passage, CPO_QV* hoechstes, std::string& sockel) {
    CQvVectorString liste;
    SplitString(zelvaro_rules::SchalterText(passage, kSpezialsockelListe), "#", liste);
    const std::string aufstellart = hoechstes->F_GS(FN_ZELVARO_ERP_AUFSTELLART_S, "", 0, false, false);
    if (!liste.IsValueInList(aufstellart)) return false;
    sockel = QXReplaceString(aufstellart, "RAUMTEILER-", "");
    return true;
}

CQxStringDataTable* Bohrtabelle(CPO_QV* passage, const std::string& suffix, const std::string& caller, QvLong line) {
    return CQvInfoCenter::ProgTableGet(ProgramOf(passage), ManufacturerOf(passage), suffix, caller, line);
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The column of the relative height text "0" to "17" (plain decimal, no sign or leading zero); false for any other
// text.
bool Hoehenspalte(const std::string& relativeHoehe, QvLong& spalte) {
    const std::size_t laenge = relativeHoehe.size();
    if (laenge == 0 || laenge > 2 || !IstZiffer(relativeHoehe[0])) return false;
    QvLong n = relativeHoehe[0] - '0';
    if (laenge == 2) {
        if (n == 0 || !IstZiffer(relativeHoehe[1])) return false;
        n = n * 10 + (relativeHoehe[1] - '0');
    }
    if (n >= kHoehenpositionen) return false;
    spalte = kErsteHoehenspalte + n;
    return true;
}

// The offset of raster code "BE1" to "BE6" (0 to 5); false for any other code.
bool RasterCodeIndex(const std::string& rasterCode, QvLong& index) {
    if (rasterCode.size() != 3 || rasterCode[0] != 'B' || rasterCode[1] != 'E') return false;
    const QvLong n = rasterCode[2] - '1';
    if (n < 0 || n >= kRasterCodes) return false;
    index = n;
    return true;
}

// The last row of the table the predicate accepts; -1 when none.
template <class Passt>
QvLong LetztePassendeZeile(CQxStringDataTable* tabelle, Passt passt) {
    QvLong treffer = -1;
    for (QvLong i = 0; i < tabelle->size(); ++i) {
        if (passt(tabelle->GetRow(i))) treffer = i;
    }
    return treffer;
}

// The drilling coordinate and depth a row gives; none unless both cells are numbers, so that a cell the catalogue
// leaves empty or marks "-" never turns into a drilling at 0.
struct Bohrmass {
    double lage = 0.0;
    double tiefe = 0.0;
};

std::optional<Bohrmass> LiesBohrmass(CQxStringDataTable* tabelle, QvLong lageSpalte, QvLong tiefenSpalte,
                                     QvLong zeile) {
    const std::optional<double> lage = AlsZahl(tabelle->GetString(lageSpalte, zeile, ""));
    const std::optional<double> tiefe = AlsZahl(tabelle->GetString(tiefenSpalte, zeile, ""));
    if (!lage || !tiefe) return std::nullopt;
    return Bohrmass{*lage, *tiefe};
}

// The front's function, position, raster height and the passage's relative height, from the front at the
// passage's height as the caller found it (null: none), so that one check looks for it once.
std::string FunktionsIdHorizontal(CPO_QV* passage, CPO_QV* front) {
    std::string id;
    if (front != nullptr) id = GetZelvaroUtil()->GetFunktionsIDFromTypeInfoHorizontal(front->GetClassID(), front);
    return MitModellAusnahme(HoechstesObjekt(passage), id);
}

// The function id of the front at the side of the passage's carcass (its top object) that the drilling side
// names, for the check mode, the top object and the drilling side as the caller read them: of the fronts at the
// bottom ("U") or at the top ("O") of their fitting the last one found names it. Only that front's id is made.
std::string FunktionsIdVertikal(CPO_QV* passage, CPO_QV* hoechstes, QvLong modus, const std::string& seite) {
    const bool oben = seite == "O";
    CPO_QV* front = nullptr;
    if (oben || seite == "U") {
        for (CPO_QV* infill : OeffnungsFuellungen(hoechstes)) {
            FrontLage lage;
            if (!LiesFrontLage(infill, lage)) continue;
            const bool amRand = oben ? CQvMath3D::Equal(lage.unten + lage.hoehe, lage.fittinghoehe, kDurchlassToleranz)
                                     : CQvMath3D::Equal(lage.unten, 0.0, kDurchlassToleranz);
            if (amRand) front = infill;
        }
    }
    std::string id;
    if (front != nullptr) {
        id = GetZelvaroUtil()->GetFunktionsIDFromTypeInfoVertikal(front->GetClassID());
        if (modus == 2 && id == kSoundsystem) {
            const std::string gemappt = Frontfunktion(passage, front->GetStringGlobal(HOST_ID_LABEL, "", 0));
            if (!gemappt.empty()) id = gemappt;
        }
    }
    return MitModellAusnahme(hoechstes, id);
}

std::string FunktionsPosition(CPO_QV* front) {
    FrontLage lage;
    if (front == nullptr || !LiesFrontLage(front, lage)) return "";
    if (CQvMath3D::Equal(lage.unten + lage.hoehe, lage.fittinghoehe, kDurchlassToleranz)) return "O";
    if (CQvMath3D::Equal(lage.unten, 0.0, kDurchlassToleranz)) return "U";
    return "M";
}

std::string RasterHoeheFront(CPO_QV* front) {
    if (front == nullptr || !CQvMath3D::Greater(front->GetDimZ(), 0.0, kDurchlassToleranz)) return "";
    return Qv2String(front->GetDimZ() / kRasterHoehe, 0);
}

std::string RelativeHoehenpos(CPO_QV* passage, CPO_QV* front) {
    CPO_QV* bezug = front != nullptr ? front : HoechstesObjekt(passage);
    // A passage outside any carcass has no height to be measured from.
    if (bezug == nullptr) return "";
    return Qv2String((passage->GetP1w().z - bezug->GetP1w().z) / kRasterHoehe, 0);
}

// Mode 1 of the vertical check. Every value is read before the first write, each once.
bool PruefeVertikalModus1(CPO_QV* passage, const std::string& text) {
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    if (hoechstes == nullptr) return false;
    const std::string tiefe = Tiefenklasse(passage);
    const std::string breite = passage->F_GS(FN_ZELVARO_ELEMENTBREITE_S, "", 0, false, false);
    const std::string rasterCode = passage->GetStringGlobal(PID_DRILLING_RASTER_CODE, "", 0);
    const std::string seite = passage->GetStringGlobal(PID_DRILLING_SIDE, "", 0);
    const std::string funktion = FunktionsIdVertikal(passage, hoechstes, 1, seite);
    std::string wandSuffix = HaengtAnDerWand(hoechstes) ? ", WH" : "";
    std::string bodenFlag = (seite == "U" && hoechstes->GetP1w().z <= kBodenhoeheMax) ? "1" : "0";
    if (!text.empty()) {
        bodenFlag = text;
        wandSuffix.clear();
    }
    std::string sockel;
    if (!Spezialsockel(passage, hoechstes, sockel)) sockel = "STD";

    CQxStringDataTable* tabelle = Bohrtabelle(passage, kTabelleVertikal, kCallerVertikal, __LINE__);
    if (tabelle == nullptr) return false;
    const std::string funktionMitWand = funktion + wandSuffix;
    const QvLong zeile = LetztePassendeZeile(tabelle, [&](const QVTABLE::CQVTableRow& row) {
        if (row.GetAt(0) != tiefe || row.GetAt(1) != funktionMitWand || row.GetAt(2) != breite ||
            row.GetAt(3) != seite || row.GetAt(4) != bodenFlag) {
            return false;
        }
        if (row.size() <= kSpalteSockel1) return true;
        const std::string rowSockel = row.GetAt(kSpalteSockel1);
        return rowSockel.empty() || rowSockel == sockel;
    });
    QvLong code = 0;
    if (!RasterCodeIndex(rasterCode, code) || zeile < 0) return false;
    const std::optional<Bohrmass> mass = LiesBohrmass(tabelle, kErsteXSpalte1 + code, kSpalteTiefe1, zeile);
    if (!mass) return false;

    passage->F_SD(FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D, mass->lage - passage->GetPosX());
    passage->F_SD(FN_ZELVARO_BOHRUNG_POS_Y_D, mass->tiefe);
    const std::string positionsText = tabelle->GetString(kErsteTextSpalte1 + code, zeile, "");
    if (positionsText.empty()) {
        passage->DelString(PID_DRILLING_CHECK_TEXT);
    } else {
        passage->AddString(PID_DRILLING_CHECK_TEXT, positionsText, true);
    }
    return true;
}

// The last four characters of the top object's special-size text (its model when it has none); "" when shorter.
std::string ModellSuffix(CPO_QV* hoechstes) {
    const std::string modell = hoechstes->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const std::string text = hoechstes->GetStringGlobal(HOST_ID_SPECIAL_SIZE_TEXT, modell, 0);
    return text.size() < 4 ? "" : text.substr(text.size() - 4);
}

bool PruefeVertikalModus2(CPO_QV* passage) {
    ZelvaroUtil* util = GetZelvaroUtil();
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    if (hoechstes == nullptr) return false;
    const std::string suffix = ModellSuffix(hoechstes);
    const std::string tiefe = Tiefenklasse(passage);
    const std::string breite = passage->F_GS(FN_ZELVARO_ELEMENTBREITE_S, "", 0, false, false);
    const std::string seite = passage->GetStringGlobal(PID_DRILLING_SIDE, "", 0);
    const std::string funktion = Gemappt(passage, FunktionsIdVertikal(passage, hoechstes, 2, seite));
    std::string montage = HaengtAnDerWand(hoechstes) ? "WH" : "SO";
    std::string sockel;
    if (Spezialsockel(passage, hoechstes, sockel) && !sockel.empty()) montage = sockel;
    montage = Gemappt(passage, montage);

    CQxStringDataTable* tabelle = Bohrtabelle(passage, kTabelleVertikal2, kCallerVertikal, __LINE__);
    if (tabelle == nullptr) return false;
    const std::string schluessel[] = {suffix, tiefe, breite, funktion, montage, seite};
    const QvLong zeile = LetztePassendeZeile(tabelle, [&](const QVTABLE::CQVTableRow& row) {
        for (QvLong spalte = 0; spalte < 6; ++spalte) {
            if (!util->CheckIfValuesMatchingOrEmpty(row.GetAt(spalte), schluessel[spalte])) return false;
        }
        return true;
    });
    QvLong code = 0;
    if (!RasterCodeIndex(passage->GetStringGlobal(PID_DRILLING_RASTER_CODE, "", 0), code) || zeile < 0) return false;
    const std::optional<Bohrmass> mass = LiesBohrmass(tabelle, kErsteXSpalte2 + code, kSpalteTiefe2, zeile);
    if (!mass) return false;
    passage->F_SD(FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D, mass->lage - passage->GetPosX());
    passage->F_SD(FN_ZELVARO_BOHRUNG_POS_Y_D, mass->tiefe);
    return true;
}

}  // namespace

CPO_QV* ZelvaroUtil::GetFrontAufDurchlassHoehe(CPO_QV* passage) {
    const double z = passage->GetPosZ();
    CPO_QV* front = nullptr;
    for (CPO_QV* infill : OeffnungsFuellungen(HoechstesObjekt(passage))) {
        FrontLage lage;
        if (LiesFrontLage(infill, lage) && lage.unten <= z && z < lage.unten + lage.hoehe) front = infill;
    }
    return front;
}

std::string ZelvaroUtil::GetFunktionsIDFromTypeInfoHorizontal(QvLong classId, CPO_QV* infill) {
    const FunktionsId* f = FunktionsIdDerKlasse(classId);
    if (f == nullptr) return "";
    if (classId == CLASS_KLAPPE && infill != nullptr && infill->GetStringGlobal(PID_FLAP_FUNCTION_ID, "", 0) == "_O") {
        return "Klappe oben";
    }
    return f->horizontal;
}

std::string ZelvaroUtil::GetFunktionsIDFromTypeInfoVertikal(QvLong classId) {
    const FunktionsId* f = FunktionsIdDerKlasse(classId);
    return f != nullptr ? f->vertikal : "";
}

std::string ZelvaroUtil::GetFunktionsID_Horizontal(CPO_QV* passage) {
    return FunktionsIdHorizontal(passage, GetFrontAufDurchlassHoehe(passage));
}

std::string ZelvaroUtil::GetFunktionsID_Vertikal(CPO_QV* passage) {
    const QvLong modus = VertikalePruefung(passage);
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    return FunktionsIdVertikal(passage, hoechstes, modus, passage->GetStringGlobal(PID_DRILLING_SIDE, "", 0));
}

std::string ZelvaroUtil::GetFunktionsPosition(CPO_QV* passage) {
    return FunktionsPosition(GetFrontAufDurchlassHoehe(passage));
}

std::string ZelvaroUtil::GetRasterHoeheFront(CPO_QV* passage) {
    return RasterHoeheFront(GetFrontAufDurchlassHoehe(passage));
}

std::string ZelvaroUtil::GetRelativeHoehenposDurchlass(CPO_QV* passage) {
    return RelativeHoehenpos(passage, GetFrontAufDurchlassHoehe(passage));
}

bool ZelvaroUtil::PruefeBohrpositionAufGueltigkeit_Horizontal(CPO_QV* passage) {
    CPO_QV* hoechstes = HoechstesObjekt(passage);
    if (hoechstes == nullptr) return false;
    // The front at the passage's height, looked for once: nothing below writes before the drilling position.
    CPO_QV* front = GetFrontAufDurchlassHoehe(passage);
    const std::string tiefe = Tiefenklasse(passage);
    std::string rasterhoehe = RasterHoeheFront(front);
    const std::string funktion = FunktionsIdHorizontal(passage, front);
    const std::string kabelkanal = hoechstes->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0) != 0 ? "J" : "N";
    std::string position = FunktionsPosition(front);
    const std::string relativeHoehe = RelativeHoehenpos(passage, front);
    const bool ohneFront = funktion == kA002Korpus || funktion == kEmbrix;
    if (ohneFront) {
        rasterhoehe = kRasterhoeheOhneFront;
        position = kPositionOben;
    }

    CQxStringDataTable* tabelle = Bohrtabelle(passage, kTabelleHorizontal, kCallerHorizontal, __LINE__);
    if (tabelle == nullptr) return false;
    const QvLong zeile = LetztePassendeZeile(tabelle, [&](const QVTABLE::CQVTableRow& row) {
        return row.GetAt(0) == tiefe && row.GetAt(1) == rasterhoehe && row.GetAt(2) == funktion &&
               row.GetAt(3) == kabelkanal && row.GetAt(4).find(position) != std::string::npos;
    });
    QvLong spalte = 0;
    if (!Hoehenspalte(relativeHoehe, spalte) || zeile < 0) return false;
    const std::optional<Bohrmass> mass = LiesBohrmass(tabelle, spalte, kSpalteTiefeHorizontal, zeile);
    if (!mass) return false;

    double versatz = 0.0;
    if (front != nullptr) versatz = front->GetP1w().z - passage->GetP1w().z;
    if (ohneFront && spalte >= kErsteHoehenspalte + 1) versatz = (spalte - kErsteHoehenspalte) * -kRasterHoehe;
    passage->F_SD(FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D, mass->lage + versatz);
    passage->F_SD(FN_ZELVARO_BOHRUNG_POS_Y_D, mass->tiefe);
    passage->F_SS(FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S,
                  spalte == kErsteHoehenspalte && funktion == kSchubkasten ? "_SK" : "");
    return true;
}

bool ZelvaroUtil::PruefeBohrpositionAufGueltigkeit_Vertikal(CPO_QV* passage, std::string text) {
    switch (VertikalePruefung(passage)) {
        case 1:
            return PruefeVertikalModus1(passage, text);
        case 2:
            return PruefeVertikalModus2(passage);
        default:
            return false;
    }
}
