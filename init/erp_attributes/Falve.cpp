// The ERP attributes of the FALVE line: the sideboard and the open element (their group id asked for the article
// without its front-picture code), their foot frames, top plates, continuous side panels and LED profiles. At most one
// element section and at most one of foot frame and top plate run; the side panel and the LED profile run besides
// whenever their keys are present.
#include <string>
#include <utility>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "init/erp_attributes/ObjectReads.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kModusUnbekannteBleiben = 2;
// The length of the front-picture code at the end of an element's article.
constexpr std::size_t kFrontbildLaenge = 3;
constexpr char kBauartFq1[] = "FQ1";
// The LED profile whose only attribute is its length.
constexpr char kLedNurLaenge[] = "LED-E01";
// Base types whose set-up type names the mapped base and the plinth colour.
constexpr char kAlufuss[] = "ALUFUSS";
constexpr char kEdgefuss[] = "EDGEFUSS";
// The side-panel option of an open element that names no mounted panel.
constexpr char kSeitenblendeMitte[] = "M";

// Catalogue options; of each pair the first is read under the construction type FQ1, the second under any other.
constexpr QvLong kOptionKorpusSideboard = 500;
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionSeitenblende = 533;
constexpr QvLong kOptionBeleuchtung = 572;
constexpr QvLong kOptionKorpusOffen = 608;
constexpr std::pair<QvLong, QvLong> kOptionDeckplatte{611, 612};
constexpr std::pair<QvLong, QvLong> kOptionSeitenblendenOberflaeche{613, 614};
constexpr std::pair<QvLong, QvLong> kOptionRaumteiler{615, 616};
// Fronts 1 to 6: the function under option 630 + 2i, the surface under 631 + 2i.
constexpr QvLong kOptionFrontfunktionVor = 630;
constexpr QvLong kOptionFrontoberflaecheVor = 631;
constexpr int kFronten = 6;
constexpr QvLong kOptionStapeln = 651;
constexpr QvLong kOptionSeitenblendeMontiert = 657;

// A generated line's owner (row 0, column 0); its cut positions: column 0 the position, columns 1 and 2 the flags.
constexpr QvLong kSpalteSchnitt = 0;
constexpr QvLong kSpalteFlagA = 1;
constexpr QvLong kSpalteFlagB = 2;
constexpr QvLong kSpaltePosition = 1;
// Article dimensions a continuous side panel carries as temporaries.
constexpr QvLong kTempBreite = 2030;
constexpr QvLong kTempTiefe = 2040;
constexpr QvLong kTempHoehe = 2050;

// The article of an element: its base (the group's article) and its front-picture code, the last three characters.
// An article of three characters or fewer has no base and is its picture as a whole.
std::pair<std::string, std::string> Frontbildteilung(const std::string& article) {
    if (article.size() <= kFrontbildLaenge) return {std::string(), article};
    const std::size_t basis = article.size() - kFrontbildLaenge;
    return {article.substr(0, basis), article.substr(basis)};
}

bool Fq1(const CPO_QV* object) { return object->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") == kBauartFq1; }

QvLong IdDerOption(CPO_QV* object, QvLong option) {
    return ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, option, false, false);
}

// The object's own string under the option's id, and whether it has one (even an empty one).
std::string Eigene(CPO_QV* object, QvLong option) { return object->GetStringLocal(IdDerOption(object, option), ""); }
bool HatEigene(CPO_QV* object, QvLong option) { return object->ExistsStringLocal(IdDerOption(object, option)); }
std::string Geerbte(CPO_QV* object, QvLong option) {
    return object->GetStringGlobal(IdDerOption(object, option), "", 0);
}

QvLong NachBauart(bool fq1, std::pair<QvLong, QvLong> optionen) { return fq1 ? optionen.first : optionen.second; }

std::string Farbtext(CPO_QV* object, const std::string& colour) { return FormatNcsColorCode(object, colour, 1); }

// The GUID in the first cell of the object's generated-line owner table; "" without one.
std::string GenlinienBesitzer(CPO_QV* object) {
    const CQxStringDataTable* table = Tabelle(object, QV_GENLINEOWNER);
    return table != nullptr ? table->GetString(0, 0, "") : std::string();
}

// ----- Sideboard attribute functions --------------------------------------------------------------------------------

void PutFalveCablePassages(CPO_QV* sideboard, const std::string& groupId) {
    if (sideboard->ExistsStringLocal(PID_BRUSH_CUT_TEXT)) {
        PutAttribute(sideboard, groupId, "KABELDURCHLASS_DECKPLATTE", sideboard->GetStringLocal(PID_BRUSH_CUT_TEXT, ""));
    }
    if (sideboard->ExistsStringLocal(PID_FALVE_SIDEBOARD_ERP_TEXT)) {
        PutAttribute(sideboard, groupId, "KABELDURCHLASS_BODEN",
                     sideboard->GetStringLocal(PID_FALVE_SIDEBOARD_ERP_TEXT, ""));
    }
}

void PutFalveShelves(CPO_QV* sideboard, const std::string& groupId) {
    if (sideboard->ExistsStringLocal(PID_ERP_NOTE_844)) {
        PutAttribute(sideboard, groupId, "FACHBOEDEN", sideboard->GetStringLocal(PID_ERP_NOTE_844, ""));
    }
}

// Open elements beside the sideboard: "L", "R" or "LR" by their sides, "-B" added when one of them is lit. A row
// whose neighbour is gone or being removed names none.
void PutFalveAdjacentOpenShelf(CPO_QV* sideboard, const std::string& groupId) {
    bool beleuchtet = false;
    const auto offenesElement = [&](const std::string& tabelle) {
        const CQxStringDataTable* table = Tabelle(sideboard, tabelle);
        bool gefunden = false;
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            const CPO_QV* n = LebendesObjekt(table->GetString(0, row, ""));
            if (n == nullptr || n->GetClassID() != CLASS_FALVE_PO_OFFENES_ELEMENT) continue;
            gefunden = true;
            if (n->GetLongLocal(PID_OPEN_ELEMENT, 0) == 1) beleuchtet = true;
        }
        return gefunden;
    };
    std::string seiten;
    if (offenesElement(Nachbarn_links)) seiten += "L";
    if (offenesElement(Nachbarn_rechts)) seiten += "R";
    if (seiten.empty()) return;
    PutAttribute(sideboard, groupId, "OFFENES_REGAL_ANGRENZEND", beleuchtet ? seiten + "-B" : seiten);
}

// Each front's function before its surface.
void PutFalveFronts(CPO_QV* sideboard, const std::string& groupId) {
    for (int i = 1; i <= kFronten; ++i) {
        const QvLong funktion = kOptionFrontfunktionVor + 2 * i;
        const QvLong oberflaeche = kOptionFrontoberflaecheVor + 2 * i;
        const std::string nummer = std::to_string(i);
        if (HatEigene(sideboard, funktion)) {
            PutAttribute(sideboard, groupId, "FUNKTION_FRONT_" + nummer, Eigene(sideboard, funktion));
        }
        if (HatEigene(sideboard, oberflaeche)) {
            PutAttribute(sideboard, groupId, "OBERFLAECHE_FRONT_" + nummer,
                         Farbtext(sideboard, Eigene(sideboard, oberflaeche)));
        }
    }
}

// ----- Sections -----------------------------------------------------------------------------------------------------

// "ALUFUSS" and "EDGEFUSS" (exactly) name the mapped base and the mapped plinth colour; any other base stays.
std::string Aufstellart(CPO_QV* element) {
    const std::string basis = element->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    if (basis != kAlufuss && basis != kEdgefuss) return basis;
    return DoERPMappingCheck(element, basis, kModusUnbekannteBleiben, "") + "-" +
           Sockelfarbtext(element, Geerbte(element, kOptionSockelfarbe));
}

void Masse(CPO_QV* element, const std::string& groupId) {
    PutAttribute(element, groupId, "BREITE", ErpMass(element->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0)));
    PutAttribute(element, groupId, "HOEHE", ErpMass(element->GetDimZ()));
    PutAttribute(element, groupId, "TIEFE", ErpMass(element->GetDimY()));
}

// The sideboard and the open element; their carcass colour alone takes the value mapping of its own variable.
void Element(CPO_QV* element, const std::string& article, bool sideboard) {
    const bool fq1 = Fq1(element);
    const auto [basis, frontbild] = Frontbildteilung(article);
    const std::string groupId = GetErpGroupID(element, basis);
    const auto put = [&](const std::string& key, const std::string& value) {
        PutAttribute(element, groupId, key, value);
    };
    put("FRONTBILD", frontbild);
    PutErpVar(element, groupId, "FARBE_KORPUS",
              Geerbte(element, sideboard ? kOptionKorpusSideboard : kOptionKorpusOffen), true);
    if (HatEigene(element, NachBauart(fq1, kOptionDeckplatte))) put("DECKPLATTE_MONTIERT", kJa);
    put("OBERFLAECHE_DECKPLATTE", Farbtext(element, element->GetStringLocal(PID_COLOUR_CODE, "")));
    put("POSITION_SEITENBLENDE", element->GetStringLocal(PID_TOP_PLATE_JOINT_SIDE, ""));
    if (!sideboard) {
        const std::string seitenblende = Geerbte(element, kOptionSeitenblende);
        if (seitenblende != kSeitenblendeMitte) put("SEITENBLENDE_MONTIERT", seitenblende);
    }
    for (const auto& optionen : {kOptionSeitenblendenOberflaeche, kOptionRaumteiler}) {
        const QvLong option = NachBauart(fq1, optionen);
        if (!HatEigene(element, option)) continue;
        put(optionen == kOptionRaumteiler ? "OBERFLAECHE_RAUMTEILER" : "OBERFLAECHE_SEITENBLENDE",
            Farbtext(element, Eigene(element, option)));
    }
    if (sideboard) {
        put("LED_INNENBELEUCHTUNG", element->GetStringLocal(PID_VITRINE_LIGHT_TEXT, ""));
    } else if (element->GetLongLocal(PID_OPEN_ELEMENT, 0) == 1) {
        put("LED_INNENBELEUCHTUNG", kJa);
    }
    if (!Eigene(element, kOptionBeleuchtung).empty()) put("LED_BELEUCHTUNG", kJa);
    put("AUFSTELLART", Aufstellart(element));
    if (sideboard) {
        PutFalveCablePassages(element, groupId);
        PutFalveShelves(element, groupId);
        PutFalveAdjacentOpenShelf(element, groupId);
        PutFalveFronts(element, groupId);
        put("POSITION_STAPELN", Eigene(element, kOptionStapeln));
        put("SEITENBLENDE_MONTIERT", Eigene(element, kOptionSeitenblendeMontiert));
        if (element->GetLongLocal(PID_FALVE_SIDEBOARD_POLY, 0) == 1) put("FACHBOEDENBOHRUNG", kJa);
    }
    put("KORPUSNUMMER", element->F_GS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, ""));
    Masse(element, groupId);
}

// A foot frame mounted on a frame reports the generated line's cut positions from "POS_KUFE_2" on, and the room
// divider of the line's owner instead of its highest object's.
void Fussgestell(CPO_QV* frame, const std::string& article) {
    const std::string groupId = GetErpGroupID(frame, article);
    CPO_QV* besitzer = ClTools::SearchHighestPo(frame, 1, false, false, false);
    PutAttribute(frame, groupId, "OBERFLAECHE", Sockelfarbtext(frame, Geerbte(frame, kOptionSockelfarbe)));
    if (frame->IfIsKey(PID_FRAME_MOUNTING)) {
        CPO_QV* parent = frame->GetParentLO();
        CPO_QV* linie = parent != nullptr ? parent->GetParentLO() : nullptr;
        if (linie != nullptr) {
            const CQxStringDataTable* schnitte = Tabelle(linie, kLinienschnitte);
            QvLong n = 1;
            for (QvLong row = 0; schnitte != nullptr && row < schnitte->GetRowCount(); ++row) {
                double position = 0.0;
                if (schnitte->GetLong(kSpalteFlagA, row, 0) != 1 && schnitte->GetLong(kSpalteFlagB, row, 0) != 1) continue;
                if (!ZahlDerZelle(schnitte, kSpalteSchnitt, row, position)) continue;
                PutAttribute(frame, groupId, "POS_KUFE_" + std::to_string(++n), ErpMass(position));
            }
            besitzer = GetQvMc()->SearchLObyGuid(GenlinienBesitzer(linie), -1);
        }
    }
    if (besitzer != nullptr && besitzer->GetLongLocal(PID_ROOM_DIVIDER, 0) == 1) {
        PutAttribute(frame, groupId, "RAUMTEILER", kJa);
    }
}

// A top plate piece reports its generated line's colour, every item of the line's "TOP_PROPERTIES" as a cable
// opening at its whole-millimetre position, and the line's size.
void Deckplatte(CPO_QV* plate, const std::string& article) {
    CPO_QV* linie = plate->GetParentLO();
    if (linie == nullptr) return;
    const std::string groupId = GetErpGroupID(plate, article);
    const std::string farbe = linie->GetStringLocal(PID_COLOUR_CODE, "");
    if (GetQvMc()->SearchLObyGuid(GenlinienBesitzer(linie), -1) != nullptr && !farbe.empty()) {
        PutAttribute(plate, groupId, "OBERFLAECHE", Farbtext(plate, farbe));
    }
    const CQxStringDataTable* eigenschaften = Tabelle(linie, kTopEigenschaften);
    for (QvLong row = 0; eigenschaften != nullptr && row < eigenschaften->GetRowCount(); ++row) {
        double position = 0.0;
        if (!ZahlDerZelle(eigenschaften, kSpaltePosition, row, position)) continue;
        PutAttribute(plate, groupId, "POS_CA" + std::to_string(row + 1),
                     Qv2String(eigenschaften->GetLong(kSpaltePosition, row, 0)));
    }
    PutAttribute(plate, groupId, "BREITE", ErpMass(linie->GetDimX()));
    PutAttribute(plate, groupId, "HOEHE", ErpMass(linie->GetDimZ()));
    PutAttribute(plate, groupId, "TIEFE", ErpMass(linie->GetDimY()));
}

void DurchgehendeSeitenblende(CPO_QV* panel, const std::string& article) {
    const std::string groupId = GetErpGroupID(panel, article);
    if (panel->ExistsStringLocal(PID_FALVE_SIDE_PANEL_TEXT)) {
        PutAttribute(panel, groupId, "OBERFLAECHE", Farbtext(panel, panel->GetStringLocal(PID_FALVE_SIDE_PANEL_TEXT, "")));
    }
    PutAttribute(panel, groupId, "BREITE", ErpMass(panel->GetDoubleLocalTemp(kTempBreite, 0.0)));
    PutAttribute(panel, groupId, "HOEHE", ErpMass(panel->GetDoubleLocalTemp(kTempHoehe, 0.0)));
    PutAttribute(panel, groupId, "TIEFE", ErpMass(panel->GetDoubleLocalTemp(kTempTiefe, 0.0)));
}

// An LED profile reports its reference carcass, mounting, lighting and the side panels of its highest object;
// "LED-E01" reports its length alone.
void Ledprofil(CSearchLOList& objects, QvLong& index, CPO_QV* profil, const std::string& article) {
    CPO_QV* hoechstes = ClTools::SearchHighestPo(profil, 1, false, false, false);
    const std::string groupId = GetErpGroupID(profil, article);
    if (article == kLedNurLaenge) {
        PutLedProfileLength(objects, index, groupId);
        return;
    }
    const auto put = [&](const std::string& key, const std::string& value) {
        PutAttribute(profil, groupId, key, value);
    };
    const std::string breite = GetZelvaroUtil()->RoundStrNumVal2Prec(profil->GetStringLocal(PID_LED_ERP_WIDTH, ""));
    const std::string hoehe = GetZelvaroUtil()->RoundStrNumVal2Prec(profil->GetStringLocal(PID_LED_ERP_HEIGHT, ""));
    if (breite != kNull && hoehe != kNull) {
        put("BREITE", breite);
        put("HOEHE", hoehe);
    }
    put("EINBAUPOSITION", profil->GetStringLocal(PID_LED_MOUNT_POSITION, ""));
    if (hoechstes != nullptr) {
        const std::string seite = hoechstes->GetStringLocal(IdDerOption(profil, kOptionSeitenblende), "");
        const QvLong farboption = NachBauart(Fq1(hoechstes), kOptionSeitenblendenOberflaeche);
        const std::string farbe =
            FormatNcsColorCode(hoechstes, hoechstes->GetStringLocal(IdDerOption(profil, farboption), ""), 1);
        if (seite == "LR" || seite == "L") put("OBERFLAECHE_SEITENBLENDE_LINKS", farbe);
        if (seite == "LR" || seite == "R") put("OBERFLAECHE_SEITENBLENDE_RECHTS", farbe);
    }
    put("AUFSTELLART", profil->GetStringLocal(PID_LED_SETUP_TYPE, ""));
    const std::string referenz = profil->GetStringLocal(PID_LED_HIPO_ITEMNO, "");
    if (!referenz.empty()) put("KORPUS", QVSubstr(referenz, 0, -3, ""));
    put("BELEUCHTUNG_LINKS", profil->GetStringLocal(PID_LED_LIGHT_LEFT, ""));
    put("BELEUCHTUNG_RECHTS", profil->GetStringLocal(PID_LED_LIGHT_RIGHT, ""));
    put("BELEUCHTUNG_OBEN", profil->GetStringLocal(PID_LED_LIGHT_TOP, ""));
    put("BELEUCHTUNG_UNTEN", profil->GetStringLocal(PID_LED_LIGHT_BOTTOM, ""));
    put("MONTIERT_OBEN_UNTEN", profil->IfIsKey(PID_LED_MOUNTED) ? kJa : kNein);
    put("MONTIERT_LINKS_RECHTS", profil->IfIsKey(PID_LED_TAG_915) ? kJa : kNein);
}

}  // namespace

void DoErpAttributesFalve(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    if (object->IfIsKey(CLASS_FALVE_PO_SIDEBOARD)) {
        Element(object, article, true);
    } else if (object->IfIsKey(CLASS_FALVE_PO_OFFENES_ELEMENT)) {
        Element(object, article, false);
    }
    if (object->IfIsKey(PID_FOOT_FRAME)) {
        Fussgestell(object, article);
    } else if (object->IfIsKey(PID_TOP_PLATE_TAG)) {
        Deckplatte(object, article);
    }
    if (object->IfIsKey(PID_CONTINUOUS_PANEL)) DurchgehendeSeitenblende(object, article);
    if (object->IfIsKey(PID_LED_PROFILE)) Ledprofil(objects, index, object, article);
}

}  // namespace zelvaro_init
