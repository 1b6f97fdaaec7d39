// The ERP attributes of the VESKA line: the lowboard (top plate, side panel, grip rail, set-up type, TV holder,
// openings, charger, fronts, subwoofer, room divider, sound, dimensions, shelf), its top plates, foot frames and LED
// profiles, the members of a drawer insert and of an inner drawer, and the accessory ZU1933. Each test of the
// dispatcher stands on its own: every one whose key is present runs, in this order.
#include <string>

#include "frame/ProductClass.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "init/ErpVariables.h"
#include "init/erp_attributes/ErpAttribute.h"

namespace zelvaro_init {

namespace {

constexpr QvLong kModusUnbekannteBleiben = 2;
constexpr QvLong kSuchtiefe = 16;

// The front types a VESKA lowboard of two own fronts hands over: the first front's type, then the second's.
constexpr QvLong kIdFronttypErsteFront = 7900792;
constexpr QvLong kIdFronttypZweiteFront = 7900791;

// Catalogue options of the lowboard.
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionFrontA = 525;
constexpr QvLong kOptionFrontErsteA = 526;
constexpr QvLong kOptionFrontZweiteA = 527;
constexpr QvLong kOptionFrontB = 528;
constexpr QvLong kOptionFrontErsteB = 529;
constexpr QvLong kOptionFrontC = 530;
constexpr QvLong kOptionSeitenblende = 532;
constexpr QvLong kOptionSeitenblendenPosition = 533;
constexpr QvLong kOptionTvHalter = 535;
constexpr QvLong kOptionKabeloeffnung = 536;
constexpr QvLong kOptionLadestation = 537;
constexpr QvLong kOptionSubwoofer = 538;
constexpr QvLong kOptionRaumteilerId = 539;
constexpr QvLong kOptionRaumteiler = 540;
constexpr QvLong kOptionSoundsystem = 541;
constexpr QvLong kOptionFrontZweiteB = 543;
constexpr QvLong kOptionTvHalterFarbe = 591;
constexpr QvLong kOptionGriffleiste = 592;
constexpr QvLong kOptionDeckplattenfarbe = 630;

// The switch rows of the model that name the front variant and whether a one-front element reports its front twice.
constexpr char kSchalterFrontvariante[] = "ERP_ADDITIONAL_GROUP_ID";
constexpr char kSchalterFrontZweifach[] = "ERP_FRONT_ATTRIB_RELEVANT";
constexpr char kEineFront[] = "VESKA-V2";
constexpr char kZweiEigeneFronten[] = "VESKA-V4";
constexpr char kZweiTypisierteFronten[] = "VESKA-V6";
constexpr char kKlappe[] = "KL";
constexpr char kKlappeMitSchub[] = "KLS";

// Base types whose set-up type names the mapped base and the plinth colour.
constexpr char kFuesse[] = "fuesse";
constexpr char kEdgefuss[] = "edgefuss";
constexpr char kHolzeinlegeboden[] = "_Holzeinlegeboden";

std::string Farbtext(CPO_QV* object, const std::string& colour) { return FormatNcsColorCode(object, colour, 1); }

std::string Sockelfarbe(CPO_QV* object) {
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(object, kOptionSockelfarbe, false, false);
    return object->GetStringGlobal(id, "", 0);
}

// ----- The lowboard's attributes: one row each (key, condition, value) ----------------------------------------------

struct Attributzeile {
    const char* key;
    bool (*wenn)(CPO_QV* lowboard);
    std::string (*wert)(CPO_QV* lowboard);
};

bool Immer(CPO_QV*) { return true; }
bool HatDeckplattenfarbe(CPO_QV* l) { return !l->GetStringLocal(PID_COLOUR_CODE, "").empty(); }
template <QvLong option>
bool MitOption(CPO_QV* l) {
    return !AusfuehrungVI(l, option).empty();
}
template <QvLong option>
std::string Option(CPO_QV* l) {
    return AusfuehrungVI(l, option);
}
std::string Ja(CPO_QV*) { return kJa; }

std::string Deckplattenfarbe(CPO_QV* l) { return Farbtext(l, l->GetStringLocal(PID_COLOUR_CODE, "")); }

// The side-panel position is the object's own string under the option's id, asked after the option itself.
std::string SeitenblendenPosition(CPO_QV* l) {
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(l, kOptionSeitenblendenPosition, false, false);
    ClTools::GetAusf_Von_VI_Mit_DaModellNr(l, kOptionSeitenblendenPosition, id, true, false, "", false);
    return l->GetStringLocal(id, "");
}
std::string Seitenblende(CPO_QV* l) { return Farbtext(l, AusfuehrungVI(l, kOptionSeitenblende)); }
std::string Griffleiste(CPO_QV* l) { return ColorIdOf(l, AusfuehrungVI(l, kOptionGriffleiste)); }

// "fuesse" and "edgefuss" (exactly) name the mapped base and the plinth's colour id; any other base stays.
std::string Aufstellart(CPO_QV* l) {
    const std::string basis = l->GetStringLocal(PID_MOUNTING_BASE_TYPE, "");
    if (basis != kFuesse && basis != kEdgefuss) return basis;
    return DoERPMappingCheck(l, basis, kModusUnbekannteBleiben, "") + "-" + ColorIdOf(l, Sockelfarbe(l));
}

// The colour and the model of the TV holder below the lowboard's highest object; the last in the search wins.
std::string TvHalter(CPO_QV* l) {
    const std::string farbe = ColorIdOf(l, AusfuehrungVI(l, kOptionTvHalterFarbe));
    std::string text;
    CPO_QV* hoechstes = ClTools::SearchHighestPo(l, 1, false, false, false);
    if (hoechstes == nullptr) return text;
    CSearchLOList halter;
    halter.SearchKey(hoechstes, CLASS_TARVO_EIGENSCH_TVHALTER, kSuchtiefe);
    for (QvLong i = 0; i < halter.GetLOCount(); ++i) {
        if (const CPO_QV* h = halter.GetLO(i)) {
            text = farbe + ", " +
                   DoERPMappingCheck(l, h->GetStringLocal(PID_TV_HOLDER_MODEL, ""), kModusUnbekannteBleiben, "");
        }
    }
    return text;
}

std::string Subwoofer(CPO_QV* l) { return "SP" + AusfuehrungVI(l, kOptionSubwoofer).substr(0, 1); }

// The room divider's text is option 540 asked under the id of option 539.
std::string Raumteilertext(CPO_QV* l) {
    QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(l, kOptionRaumteilerId, false, false);
    return ClTools::GetAusf_Von_VI_Mit_DaModellNr(l, kOptionRaumteiler, id, true, false, "", false);
}
bool HatRaumteiler(CPO_QV* l) { return !Raumteilertext(l).empty(); }
std::string Raumteiler(CPO_QV* l) { return Farbtext(l, Raumteilertext(l)); }

std::string Verkaufsbreite(CPO_QV* l) { return ErpMass(l->GetDoubleLocal(HOST_ID_SALES_WIDTH, 0.0)); }
std::string Hoehe(CPO_QV* l) { return ErpMass(l->GetDimZ()); }
std::string Tiefe(CPO_QV* l) { return ErpMass(l->GetDimY()); }
std::string Fachboden(CPO_QV* l) {
    return l->F_GS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, "") == kHolzeinlegeboden ? "HOLZ" : "GLAS";
}

constexpr Attributzeile kOberflaecheDeckplatte[] = {
    {"OBERFLAECHE_DECKPLATTE", &HatDeckplattenfarbe, &Deckplattenfarbe},
    {"DECKPLATTE_MONTIERT", &HatDeckplattenfarbe, &Ja},
};
constexpr Attributzeile kSeitenblende[] = {
    {"POSITION_SEITENBLENDE", &Immer, &SeitenblendenPosition},
    {"OBERFLAECHE_SEITENBLENDE", &Immer, &Seitenblende},
};
constexpr Attributzeile kNachKabeldurchlass[] = {
    {"OBERFLAECHE_GRIFFLEISTE", &MitOption<kOptionGriffleiste>, &Griffleiste},
    {"AUFSTELLART", &Immer, &Aufstellart},
    {"TVHALTER", &MitOption<kOptionTvHalter>, &TvHalter},
    {"KABELOEFFNUNG_DECKPLATTE", &MitOption<kOptionTvHalter>, &Ja},
    {"KABELOEFFNUNG_DECKPLATTE", &MitOption<kOptionKabeloeffnung>, &Ja},
    {"LADRIX", &MitOption<kOptionLadestation>, &Option<kOptionLadestation>},
};
constexpr Attributzeile kNachFronten[] = {
    {"SUBWOOFER", &MitOption<kOptionSubwoofer>, &Subwoofer},
    {"OBERFLAECHE_RAUMTEILER", &HatRaumteiler, &Raumteiler},
    {"SOUNDSYSTEM", &MitOption<kOptionSoundsystem>, &Option<kOptionSoundsystem>},
    {"BREITE", &Immer, &Verkaufsbreite},
    {"HOEHE", &Immer, &Hoehe},
    {"TIEFE", &Immer, &Tiefe},
    {"FACHBODEN", &Immer, &Fachboden},
};

template <std::size_t n>
void Zeilen(CPO_QV* lowboard, const std::string& groupId, const Attributzeile (&zeilen)[n]) {
    for (const Attributzeile& zeile : zeilen) {
        if (zeile.wenn(lowboard)) PutAttribute(lowboard, groupId, zeile.key, zeile.wert(lowboard));
    }
}

// ----- Fronts by the model's front variant -------------------------------------------------------------------------

struct Frontvariante {
    std::string variante;
    bool zweifach = false;
};

Frontvariante VarianteDes(CPO_QV* lowboard) {
    const std::string modell = lowboard->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    Frontvariante v;
    v.variante = CQvInfoCenter::CtpTableGetInfoValue(lowboard, CTP_ZELVARO_SCHALTERKONSTANTE_S, std::string(), modell,
                                                     kSchalterFrontvariante, true);
    v.zweifach = CQvInfoCenter::CtpTableGetInfoValue(lowboard, CTP_ZELVARO_SCHALTERKONSTANTE_L, QvLong{0}, modell,
                                                     kSchalterFrontZweifach, true) == 1;
    return v;
}

// The first non-empty text of the options, in the order given.
std::string ErsteOption(CPO_QV* l, std::initializer_list<QvLong> optionen) {
    for (const QvLong option : optionen) {
        std::string text = AusfuehrungVI(l, option);
        if (!text.empty()) return text;
    }
    return std::string();
}

void Frontfunktionen(CPO_QV* l, const std::string& groupId) {
    const Frontvariante v = VarianteDes(l);
    if (v.variante == kEineFront) {
        const std::string typ = l->GetStringLocal(PID_FRONT_TYPE_1, "");
        PutAttribute(l, groupId, "FUNKTION_FRONT_1", typ.empty() ? kKlappe : typ);
        if (typ.empty() && v.zweifach) PutAttribute(l, groupId, "FUNKTION_FRONT_2", kKlappe);
    } else if (v.variante == kZweiEigeneFronten) {
        PutAttribute(l, groupId, "FUNKTION_FRONT_1", l->GetStringLocal(kIdFronttypErsteFront, ""));
        PutAttribute(l, groupId, "FUNKTION_FRONT_2", l->GetStringLocal(kIdFronttypZweiteFront, ""));
    } else if (v.variante == kZweiTypisierteFronten) {
        PutAttribute(l, groupId, "FUNKTION_FRONT_1", l->GetStringLocal(PID_FRONT_TYPE_2, ""));
        PutAttribute(l, groupId, "FUNKTION_FRONT_2", l->GetStringLocal(PID_FRONT_TYPE_3, ""));
    }
}

void Frontoberflaechen(CPO_QV* l, const std::string& groupId) {
    const Frontvariante v = VarianteDes(l);
    if (v.variante == kEineFront) {
        const std::string farbe = Farbtext(l, ErsteOption(l, {kOptionFrontA, kOptionFrontB, kOptionFrontC}));
        PutAttribute(l, groupId, "OBERFLAECHE_FRONT_1", farbe);
        if (v.zweifach) PutAttribute(l, groupId, "OBERFLAECHE_FRONT_2", farbe);
    } else if (v.variante == kZweiEigeneFronten) {
        PutAttribute(l, groupId, "OBERFLAECHE_FRONT_1", Farbtext(l, ErsteOption(l, {kOptionFrontErsteA, kOptionFrontErsteB})));
        PutAttribute(l, groupId, "OBERFLAECHE_FRONT_2",
                     Farbtext(l, ErsteOption(l, {kOptionFrontZweiteA, kOptionFrontZweiteB})));
    } else if (v.variante == kZweiTypisierteFronten) {
        // A front of type "KLS" takes its surface from option 528, any other from option 525.
        const auto oberflaeche = [l](QvLong typId) {
            return Farbtext(l, AusfuehrungVI(l, l->GetStringLocal(typId, "") == kKlappeMitSchub ? kOptionFrontB
                                                                                               : kOptionFrontA));
        };
        PutAttribute(l, groupId, "OBERFLAECHE_FRONT_1", oberflaeche(PID_FRONT_TYPE_2));
        PutAttribute(l, groupId, "OBERFLAECHE_FRONT_2", oberflaeche(PID_FRONT_TYPE_3));
    }
}

void Lowboard(CSearchLOList& objects, QvLong& index, CPO_QV* l, const std::string& groupId) {
    Zeilen(l, groupId, kOberflaecheDeckplatte);
    Zeilen(l, groupId, kSeitenblende);
    PutCableCutTopPlate(l, groupId);
    Zeilen(l, groupId, kNachKabeldurchlass);
    Frontfunktionen(l, groupId);
    Frontoberflaechen(l, groupId);
    Zeilen(l, groupId, kNachFronten);
    PutLed(objects, index, groupId);
}

// ----- Top plate ---------------------------------------------------------------------------------------------------

// The top plate's colour is the option 630 its owner carries.
void PutVeskaTopPlateColour(CPO_QV* plate, const std::string& groupId) {
    CPO_QV* owner = plate->GetPOFromLO();
    if (owner == nullptr) return;
    const QvLong id = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(owner, kOptionDeckplattenfarbe, false, false);
    const std::string farbe = owner->GetStringLocal(id, "");
    if (!farbe.empty()) PutAttribute(plate, groupId, "OBERFLAECHE_DECKPLATTE", FormatNcsColorCode(owner, farbe, 1));
}

// ----- Inner drawers -----------------------------------------------------------------------------------------------

// Where an inner drawer sits among those of its lowboard, by their number: one in the middle, two left and right,
// three left, middle, right, four with two in the middle; five or more have no position.
const char* InnenschubPosition(QvLong anzahl, QvLong stelle) {
    static constexpr const char* kEins[] = {"M"};
    static constexpr const char* kZwei[] = {"L", "R"};
    static constexpr const char* kDrei[] = {"L", "M", "R"};
    static constexpr const char* kVier[] = {"L", "ML", "MR", "R"};
    static constexpr const char* const* kNachAnzahl[] = {kEins, kZwei, kDrei, kVier};
    if (anzahl < 1 || anzahl > 4 || stelle < 0 || stelle >= anzahl) return "";
    return kNachAnzahl[anzahl - 1][stelle];
}

void PutInnerDrawerCarcass(CPO_QV* member, CPO_QV* hoechstes, const std::string& groupId) {
    PutAttribute(member, groupId, "KORPUS", hoechstes->GetStringLocal(HOST_ID_ARTICLE, ""));
}

void PutInnerDrawerSideGlazing(CPO_QV* member, CPO_QV* hoechstes, const std::string& groupId) {
    PutAttribute(member, groupId, "SIDE_GLAZING", AusfuehrungVI(hoechstes, kOptionSeitenblendenPosition));
}

// Every inner-drawer object below the lowboard counts for the position, also one whose drawer is not chosen.
void PutInnerDrawerPosition(CPO_QV* member, CPO_QV* hoechstes, const std::string& groupId) {
    const CPO_QV* owner = member->GetPOFromLO();
    if (owner == nullptr) return;
    const std::string guid = owner->GetGUID();
    CSearchLOList innenschuebe;
    innenschuebe.SearchKey(hoechstes, CLASS_LUMBRA_EIGENSCH_INNENSCHUB, kSuchtiefe);
    const QvLong anzahl = innenschuebe.GetLOCount();
    for (QvLong i = 0; i < anzahl; ++i) {
        const CPO_QV* schub = innenschuebe.GetLO(i);
        if (schub == nullptr || schub->GetLongLocal(PID_INNER_DRAWER, 0) != 1 || schub->GetGUID() != guid) continue;
        PutAttribute(member, groupId, "POS", InnenschubPosition(anzahl, i));
    }
}

// Side glazing widens the lowboard by 5 mm on each glazed side.
void PutInnerDrawerDimensions(CPO_QV* member, CPO_QV* hoechstes, const std::string& groupId) {
    const std::string glas = AusfuehrungVI(hoechstes, kOptionSeitenblendenPosition);
    const double zugabe = glas == "L" || glas == "R" ? 5.0 : glas == "LR" ? 10.0 : 0.0;
    PutAttribute(member, groupId, "BREITE", ErpMass(hoechstes->GetDimX() + zugabe));
    PutAttribute(member, groupId, "HOEHE", ErpMass(hoechstes->GetDimZ()));
    PutAttribute(member, groupId, "TIEFE", ErpMass(hoechstes->GetDimY()));
}

void Innenschub(CPO_QV* member, const std::string& groupId) {
    CPO_QV* hoechstes = ClTools::SearchHighestPo(member, 1, false, false, false);
    if (hoechstes == nullptr) return;
    PutInnerDrawerCarcass(member, hoechstes, groupId);
    PutInnerDrawerSideGlazing(member, hoechstes, groupId);
    PutInnerDrawerPosition(member, hoechstes, groupId);
    PutInnerDrawerDimensions(member, hoechstes, groupId);
}

}  // namespace

void DoErpAttributesVeska(CSearchLOList& objects, QvLong& index, const std::string& article) {
    CPO_QV* object = AktuellesObjekt(objects, index);
    const std::string groupId = GetErpGroupID(object, article);
    if (object->IfIsKey(CLASS_VESKA_LOWBOARD)) Lowboard(objects, index, object, groupId);
    if (object->IfIsKey(PID_TOP_PLATE_TAG)) {
        PutVeskaTopPlateColour(object, groupId);
        PutErpTopPlatePositions(object, groupId);
        PutErpDimensions(object, groupId);
    }
    if (object->IfIsKey(PID_FOOT_FRAME)) DoErpAttributesFootFrame(objects, index, article);
    if (object->IfIsKey(PID_LED_PROFILE)) DoErpAttributesLedProfile(objects, index, article);
    const CPO_QV* owner = object->GetPOFromLO();
    if (owner != nullptr && owner->IfIsKey(CLASS_SCHUBLADENEINSATZ)) {
        PutDrawerInsertGroupModel(objects, index, groupId);
        PutDrawerInsertGroupSideGlazing(objects, index, groupId);
        PutDrawerInsertGroupDimensions(objects, index, groupId);
    }
    if (owner != nullptr && owner->IfIsKey(CLASS_LUMBRA_EIGENSCH_INNENSCHUB)) Innenschub(object, groupId);
    if (article == kArtikelZu1933) DoErpAttributesZu1933(objects, index, article);
}

}  // namespace zelvaro_init
