// The shared steps of the FALVE masters and the table each master walks. The pre-phase takes the mounting type and
// the room divider from the neighbour the element was dropped on; the base evaluation and the neighbour
// compatibility check follow. The element then names itself (model stem and suffix), lays its contact boxes,
// reads its side-panel and room-divider material, sets its carcass offsets, builds its neighbour tables, planning
// group, side panels and top plate, its mounting method and lighting, and its outline widened by the side panels.
// The sideboard adds its hole rows, cable cuts, fitting shelves, drawer checks and the features of each front;
// the open element its side-panel hints, veneer and LED.
#include "rules/pipelines/falve/Falveablauf.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/HintCodes.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvMath.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines::falve {

namespace {

using zelvaro_rules::kToleranz;
using zelvaro_rules::OptionsId;
using zelvaro_rules::OptionsKey;

// Catalogue options the steps read.
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOptionSockelfarbe = 506;
constexpr QvLong kOptionBlendentext = 510;
constexpr QvLong kOptionSeiten = 533;
constexpr QvLong kOptionBuerstentext = 536;
constexpr QvLong kOptionLedtext = 550;
constexpr QvLong kOptionEntfallFq1 = 611;
constexpr QvLong kOptionEntfall = 612;
constexpr QvLong kOptionBlendeFq1 = 613;
constexpr QvLong kOptionBlende = 614;
constexpr QvLong kOptionRaumteilerFq1 = 615;
constexpr QvLong kOptionRaumteiler = 616;
constexpr QvLong kOptionSeitenKopie = 657;
constexpr QvLong kOptionLochreihe = 658;

// Host values the element carries: its price-group flag, sales-width state and grid, model stem and suffix, and
// the allowance of its side panels.
constexpr QvLong kIdPreisgruppe = HOST_ID_PRICE_GROUP;  // long 10790
constexpr QvLong kIdVerkaufsbreiteStatus = 10761;
constexpr QvLong kIdRaster = 10756;
constexpr QvLong kIdModellstamm = 10657;
constexpr QvLong kIdModellsuffix = 10759;
constexpr QvLong kIdSeitenzugabe = 10560;
constexpr double kRaster = 30.0;

// The hole-row choice of a display cabinet (PID_FALVE_SIDEBOARD_POLY) as it was at the end of the last pass.
constexpr QvLong kIdLochreiheVorher = 7900930;
// The contact box every FALVE master lays.
constexpr QvLong kIdFalveKontakt = 7900932;
// Transferred with the element: the room-divider group's state.
constexpr QvLong kIdUebertragung176 = 7900176;
// The summed front area of a room divider, and of a front.
constexpr QvLong kIdFrontflaeche = 7900890;

// Construction type of an element whose top plate lies on its carcass.
constexpr char kFq1[] = "FQ1";
// The host's kind of a fitting and of a surcharge position.
constexpr QvLong kKindBeschlag = HOST_KEY_FITTING;
constexpr QvLong kKindAufpreis = HOST_KIND_SURCHARGE_POSITION;

// Slots of the sideboard's children.
constexpr QvLong kSlotKabeldurchlass[] = {1, 0};
constexpr QvLong kSlotFrontbild[] = {134, 91};
constexpr QvLong kSlotKorpus[] = {146, 891};
constexpr QvLong kSlotFlaechenmarker[] = {500, 987};
constexpr QvLong kSlotDurchlass[] = {9977, 4651};

// Compartment positions of the fitting-shelf code.
constexpr int kFaecher = 6;

// The family of an option value in the program's properties.
std::string Familie(const RunContext& c, QvLong key, const std::string& wert) {
    return ClTools::GetAusfFamilie_VonProgproperties(c.manufacturer, c.program, key, wert, true, 6);
}

// The local string under the key, with the inherited one as default.
std::string LokalOderGeerbt(const CPO_QV& e, QvLong key) {
    return zelvaro_rules::TextLokal(&e, key, zelvaro_rules::TextGeerbt(&e, key, ""));
}

double FeatureDouble(const CPO_QV& e, const std::string& key) { return e.F_GD(key, 0.0); }

}  // namespace

// ----- Shared mounting sequence --------------------------------------------------------------------------------

StepResult Vorphase(C_ZELVARO_MASTERPO& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->ResetStapelAufstellartBeiBodenkontakt(&e);
    util->GetMountingTypeFromNeighbour(&e);
    util->GetRaumteilerFromNeighbour(&e);
    util->SetFalveKorpusMountingMethodPosition(&e);
    return StepResult::Weiter;
}

StepResult Basis(C_ZELVARO_MASTERPO& e, RunContext& c) { return zelvaro_pipelines::Basis(e, c); }

StepResult Modelltyp(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->CheckFalveNeighbourModelType(&e);
    return StepResult::Weiter;
}

// Maker, program and model; the model stem is the model less its last three characters, the suffix those three.
StepResult Kennung(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    c.model = e.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    z.stamm = QVSubstr(c.model, 0, -3, "");
    z.suffix = QVSubstr(c.model, -3, 0, "");
    z.konstruktion = e.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    z.fq1 = z.konstruktion == kFq1;
    return StepResult::Weiter;
}

// The properties the host carries over when an element of the row is replaced.
StepResult Uebertragung(C_ZELVARO_MASTERPO& e, RunContext&) {
    for (QvLong id : {PID_CONTINUOUS_PANEL, PID_ROOM_DIVIDER, kIdUebertragung176, PID_VITRINE_LIGHT_POS}) {
        ClTools::SetElementRelevantToPropTransfer(&e, id, id);
    }
    return StepResult::Weiter;
}

StepResult OffenUebertragung(C_ZELVARO_MASTERPO& e, RunContext&) {
    for (QvLong id : {PID_ROOM_DIVIDER, kIdUebertragung176}) ClTools::SetElementRelevantToPropTransfer(&e, id, id);
    return StepResult::Weiter;
}

// Hole rows of a display cabinet (an element at least as high as the program's display-cabinet height) with a
// glass front: grouped or continuous by the planner's choice; a changed choice reloads the default fittings and
// evaluates the element once more.
StepResult Lochreihen(C_ZELVARO_MASTERPO& e, RunContext&) {
    if (e.GetDimZ() < zelvaro_rules::SchalterZahl(&e, zelvaro_rules::kSchalterVitrineMinDz, "") - kToleranz) {
        return StepResult::Weiter;
    }
    ClTools::SetElementRelevantToPropTransfer(&e, PID_OPEN_ELEMENT, PID_OPEN_ELEMENT);
    ClTools::SetElementRelevantToPropTransfer(&e, PID_FALVE_SIDEBOARD_POLY, PID_FALVE_SIDEBOARD_POLY);
    const CQxStringDataTable* fronten = zelvaro_rules::VorhandeneTabelle(&e, zelvaro_rules::kFrontbild);
    bool glasfront = false;
    for (QvLong r = 0; r < zelvaro_rules::RowsOf(fronten) && !glasfront; ++r) {
        glasfront = QvStringStartsWith(fronten->GetString(1, r, ""), "VT", false);
    }
    const QvLong key = OptionsId(&e, kOptionLochreihe);
    if (!glasfront) {
        zelvaro_rules::KeyEntfernen(&e, key);
        zelvaro_rules::TextEntfernen(&e, key);
        e.DelKey(PID_FALVE_SIDEBOARD_POLY);
        return StepResult::Weiter;
    }
    zelvaro_rules::KeySetzen(&e, key);
    e.AddKey(PID_FALVE_SIDEBOARD_POLY);
    zelvaro_rules::KontaktboxMitMassen(&e, PID_FALVE_SIDEBOARD_POLY);
    const QvLong wahl = e.GetLongGlobal(PID_FALVE_SIDEBOARD_POLY, 0);
    const bool gruppiert = wahl == 0;
    e.F_SS(FN_ZELVARO_RASTER_SUFFIX_S, gruppiert ? "_gruppiert" : "_durchgehend");
    zelvaro_rules::TextUnterId(&e, key, gruppiert ? "LOCHREIHE_GRUPPIERT" : "LOCHREIHE_DURCHGEHEND");
    if (e.GetLongGlobal(kIdLochreiheVorher, 0) != wahl) {
        GetZelvaroUtil()->LoadDefaultFittingsOnFrontChangeSide(&e, -1);
        e.AddLong(kIdLochreiheVorher, wahl, true);
        e.HSRun(0);
    }
    return StepResult::Weiter;
}

StepResult Identitaet(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    e.AddLong(kIdPreisgruppe, 1, true);
    e.AddString(kIdModellstamm, z.stamm, true);
    e.AddString(kIdModellsuffix, z.suffix, true);
    e.AddDouble(kIdRaster, kRaster, true);
    GetZelvaroUtil()->SetFalvePricingInfo4Print(&e);
    return StepResult::Weiter;
}

// The element's generated lines, drawing and the scene's hint flag start afresh, and so do the texts its rules
// write only when they fire.
StepResult Zuruecksetzen(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.GetGenLines()->Reset();
    e.GetGraphicObject()->Reset();
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, 0, true);
    for (QvLong id : {PID_ERP_NOTE_844, PID_VITRINE_LIGHT_TEXT, PID_BRUSH_CUT_TEXT, PID_FALVE_SIDEBOARD_ERP_TEXT,
                      HOST_ID_SPECIAL_SIZE_TEXT}) {
        e.DelString(id);
    }
    return StepResult::Weiter;
}

// The finish and the plinth finish (held locally) are the element's options; the option a construction type
// does not offer is removed.
StepResult Optionen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    OptionsKey(&e, kOptionFinish);
    const QvLong sockel = OptionsKey(&e, kOptionSockelfarbe);
    zelvaro_rules::TextUnterId(&e, sockel, zelvaro_rules::TextGeerbt(&e, sockel, ""));
    zelvaro_rules::OptionEntfernen(&e, z.fq1 ? kOptionEntfallFq1 : kOptionEntfall);
    return StepResult::Weiter;
}

// A deep and low enough element may be a room divider; every FALVE master lays its own contact box.
StepResult Raumteilerkontakt(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    static const std::string kMinDy = "MIN_DY_RAUMTEILER";
    static const std::string kMaxDz = "MAX_DZ_RAUMTEILER";
    z.minDyRaumteiler = zelvaro_rules::SchalterZahl(&e, zelvaro_rules::kSchalterzeileSystem, kMinDy);
    const double maxDz = zelvaro_rules::SchalterZahl(&e, zelvaro_rules::kSchalterzeileSystem, kMaxDz);
    if (e.GetDimY() >= z.minDyRaumteiler && e.GetDimZ() <= maxDz) zelvaro_rules::KontaktboxMitMassen(&e, PID_ROOM_DIVIDER);
    zelvaro_rules::KontaktboxMitMassen(&e, kIdFalveKontakt);
    return StepResult::Weiter;
}

StepResult Aufstellart(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SwitchGlobalLocalProperties(&e, kOptionSockelfarbe);
    GetZelvaroUtil()->UpdateMountingTypeForNeighbour(&e);
    return StepResult::Weiter;
}

// Side-panel colour and, unless a continuous side panel is set, the panel thickness of its family.
StepResult Seitenblendenmaterial(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    z.blendenKey = OptionsId(&e, z.fq1 ? kOptionBlendeFq1 : kOptionBlende);
    z.blendenfarbe = LokalOderGeerbt(e, z.blendenKey);
    if (e.GetLongGlobal(PID_CONTINUOUS_PANEL_SET, 0) == 0) {
        const std::string familie = Familie(c, z.blendenKey, z.blendenfarbe);
        e.F_SD(FN_ZELVARO_BLENDE_MATERIALSTAERKE_D,
               zelvaro_rules::SchalterZahl(&e, familie, zelvaro_rules::kSchalterMaterialstaerke));
    }
    return StepResult::Weiter;
}

namespace {

// The price of the element's side panels: every surcharge position under every FALVE side panel below it, priced
// in the price group of the panel colour.
double SeitenblendenPreis(C_ZELVARO_MASTERPO& e, const RunContext& c, const std::string& farbe) {
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", farbe);
    double summe = 0.0;
    for (CPO_QV* blende : zelvaro_rules::SucheUnter(&e, CLASS_FALVE_SEITENBLENDE)) {
        for (CPO_QV* position : zelvaro_rules::SucheUnter(blende, kKindAufpreis)) {
            summe += CQvInfoCenter::ArtikelInfoGetPrice(gruppe, "", position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""),
                                                        "", nullptr, "");
        }
    }
    return summe;
}

// The side-panel colour text the outline wrote, with the price of what the panels charge. The panels charge in
// their own run, after the element's, so this runs after the children: the text shows the price that is charged in
// this cycle, not an earlier cycle's or none.
void BlendenpreisZumText(C_ZELVARO_MASTERPO& e, const RunContext& c, const Zustand& z) {
    if (!z.blendentextGesetzt) return;
    const double preis = SeitenblendenPreis(e, c, z.blendenfarbe);
    if (preis > 0.0) {
        zelvaro_rules::TextUnterId(&e, OptionsId(&e, kOptionBlendentext),
                                   z.blendentext + zelvaro_rules::PreisText(preis));
    }
}

}  // namespace

// The sideboard prices its side panels only while no continuous side panel stands in for them.
StepResult Seitenblendenpreis(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    if (e.GetLongGlobal(PID_CONTINUOUS_PANEL_SET, 0) == 0) BlendenpreisZumText(e, c, z);
    return StepResult::Weiter;
}

StepResult OffenBlendenpreis(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    BlendenpreisZumText(e, c, z);
    return StepResult::Weiter;
}

// A room divider takes its back's thickness and the carcass's depth offset from the family of its colour; one on
// a shallower element than the program allows is hinted.
StepResult Raumteiler(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    if (!GetZelvaroUtil()->GetRaumteilerStatus(&e)) {
        e.FeatureDelFeature(FN_ZELVARO_RAUMTEILER_MATERIALSTAERKE_D);
        e.FeatureDelFeature(FN_ZELVARO_KORPUS_OFFSET_DY_D);
        return StepResult::Weiter;
    }
    const QvLong key = OptionsId(&e, z.fq1 ? kOptionRaumteilerFq1 : kOptionRaumteiler);
    const std::string familie = Familie(c, key, LokalOderGeerbt(e, key));
    e.F_SD(FN_ZELVARO_RAUMTEILER_MATERIALSTAERKE_D, zelvaro_rules::SchalterZahl(&e, familie, "MATSTAERKE_RT"));
    e.F_SD(FN_ZELVARO_KORPUS_OFFSET_DY_D, zelvaro_rules::SchalterZahl(&e, familie, "RAUMTEILER"));
    if (z.minDyRaumteiler > e.GetDimY()) e.RedBoxAddEntry(zelvaro_hint::kRaumteilerZuFlach);
    return StepResult::Weiter;
}

StepResult Versaetze(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.korpusOffset = zelvaro_rules::SchalterZahl(&e, "KORPUS_OFFSET", z.konstruktion);
    e.F_SD(FN_ZELVARO_KORPUS_OFFSET_DZ_D, z.korpusOffset);
    e.F_SD(FN_ZELVARO_KORPUSHOEHE_DZ_D, e.GetDimZ());
    return StepResult::Weiter;
}

StepResult Fachbodenversatz(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    e.F_SD(FN_ZELVARO_FACHBODEN_OFFSET_PZ_D, zelvaro_rules::SchalterZahl(&e, "FACHBODEN_OFFSET", z.konstruktion));
    return StepResult::Weiter;
}

// A deep element has room for deeper drawers.
StepResult Zusatztiefe(C_ZELVARO_MASTERPO& e, RunContext&) {
    constexpr double kZusatztiefe = 100.0;
    const double flexibel = zelvaro_rules::SystemZahl(&e, CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D);
    e.F_SD(FN_ZELVARO_ADDITIONAL_DY_D, e.GetDimY() >= flexibel ? kZusatztiefe : 0.0);
    return StepResult::Weiter;
}

StepResult Korpusquader(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    CClPolygonHelper::MOQuader02(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), e.GetDimZ() - z.korpusOffset,
                                 true);
    return StepResult::Weiter;
}

// Neighbour tables, planning group and side panels; the top plate is generated while nothing stands on the element.
StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext&) {
    constexpr QvLong kAlleSeiten = 15;
    ZelvaroUtil* util = GetZelvaroUtil();
    util->CheckNeighboursAndWriteToTable(&e, kAlleSeiten);
    util->GeneratePOGroup(&e);
    util->SetzeSeitenblendenVeska(&e);
    const CQxStringDataTable* oben = zelvaro_rules::VorhandeneTabelle(&e, Nachbarn_oben);
    if (oben != nullptr && oben->GetRowCount() == 0) util->CreateFalveGenlineDeckplatte(&e);
    return StepResult::Weiter;
}

StepResult Montageart(C_ZELVARO_MASTERPO& e, RunContext&) {
    const std::string art = e.GetStringGlobal(PID_MOUNTING_TYPE, "", 0);
    GetZelvaroUtil()->CreateFalveMountingMethod(&e, art, zelvaro_rules::SchalterZahl(&e, art, "AUFSTELLART"));
    return StepResult::Weiter;
}

// The lighting is taken over from a FALVE sideboard or open element it was dropped on.
StepResult Beleuchtung(C_ZELVARO_MASTERPO& e, RunContext&) {
    // The host's list of the two classes, made once.
    static const CQvVectorLong klassen = [] {
        CQvVectorLong list;
        list.Add(CLASS_FALVE_PO_SIDEBOARD);
        list.Add(CLASS_FALVE_PO_OFFENES_ELEMENT);
        return list;
    }();
    GetZelvaroUtil()->SetPoGlimra(&e, &klassen);
    return StepResult::Weiter;
}

namespace {

// The outline and sales width widened by the side panels on the sides option 533 names ("LR", "L", "R"); "M"
// (no side panel) keeps the element's width. Returns the sides value; the corners are widened in place.
struct Seitenblenden {
    std::string seiten;
    QvLong key533 = 0;
    bool mitBlende = false;  // "LR", "L" or "R"
    bool ohneBlende = false; // "M"
    QvPoint3 ecke1;
    QvPoint3 ecke2;
    std::string farbtext;
};

Seitenblenden Umrissvorbereitung(C_ZELVARO_MASTERPO& e, const Zustand& z) {
    Seitenblenden s;
    s.key533 = OptionsId(&e, kOptionSeiten);
    s.seiten = zelvaro_rules::TextGeerbt(&e, s.key533, "");
    s.farbtext = GetZelvaroUtil()->GetColorCodeText4Print(z.blendenfarbe, z.blendenKey);
    s.ecke1 = QvPoint3(0.0, 0.0, 0.0);
    s.ecke2 = QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ());
    return s;
}

// Widens the corners and writes sales width and allowance for the sides value.
void Seitenzugabe(C_ZELVARO_MASTERPO& e, const Zeile& zeile, const Zustand& z, Seitenblenden& s) {
    const double t = FeatureDouble(e, FN_ZELVARO_BLENDE_MATERIALSTAERKE_D) + zeile.zugabe;
    if (z.fq1) s.ecke2[2] += FeatureDouble(e, FN_ZELVARO_DPL_MATERIALSTAERKE_D);
    e.DelDouble(HOST_ID_SALES_WIDTH);
    e.AddLong(kIdVerkaufsbreiteStatus, 0, true);
    double links = 0.0;
    double rechts = 0.0;
    if (s.seiten == "LR") {
        links = rechts = t;
    } else if (s.seiten == "L") {
        links = t;
    } else if (s.seiten == "R") {
        rechts = t;
    } else if (s.seiten == "M") {
        s.ohneBlende = true;
        e.AddDouble(HOST_ID_SALES_WIDTH, e.GetDimX(), true);
        e.AddDouble(kIdSeitenzugabe, 0.0, true);
        return;
    } else {
        return;
    }
    s.mitBlende = true;
    s.ecke1[0] -= links;
    s.ecke2[0] += rechts;
    e.AddDouble(HOST_ID_SALES_WIDTH, e.GetDimX() + links + rechts, true);
    e.AddDouble(kIdSeitenzugabe, links + rechts, true);
}

void BlendenKeysSetzen(C_ZELVARO_MASTERPO& e, Zustand& z, const Seitenblenden& s) {
    zelvaro_rules::KeySetzen(&e, z.blendenKey);
    const QvLong key = OptionsKey(&e, kOptionBlendentext);
    zelvaro_rules::TextUnterId(&e, key, s.farbtext);
    z.blendentextGesetzt = true;
    z.blendentext = s.farbtext;
}

void BlendenKeysEntfernen(C_ZELVARO_MASTERPO& e, const Zustand& z) {
    zelvaro_rules::KeyEntfernen(&e, z.blendenKey);
    zelvaro_rules::TextEntfernen(&e, z.blendenKey);
    zelvaro_rules::OptionEntfernen(&e, kOptionBlendentext);
}

void UmrissZeichnen(C_ZELVARO_MASTERPO& e, const Seitenblenden& s) {
    zelvaro_rules::Umriss(&e, s.ecke1, s.ecke2);
}

}  // namespace

// The sideboard's outline. While no continuous side panel is in force the panel colour text is written (its price
// follows after the children) and option 657 repeats the sides; a continuous panel takes both away.
template <const Zeile& zeile>
StepResult Umriss(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    Seitenblenden s = Umrissvorbereitung(e, z);
    const bool einzeln =
        e.GetLongGlobal(PID_CONTINUOUS_PANEL, 0) == 0 && e.GetLongGlobal(PID_CONTINUOUS_PANEL_SET, 0) == 0;
    if (einzeln) {
        const QvLong kopie = OptionsKey(&e, kOptionSeitenKopie);
        zelvaro_rules::TextUnterId(&e, kopie, s.seiten);
    } else {
        zelvaro_rules::OptionEntfernen(&e, kOptionSeitenKopie);
    }
    Seitenzugabe(e, zeile, z, s);
    if (s.mitBlende) {
        if (einzeln) {
            BlendenKeysSetzen(e, z, s);
        } else {
            zelvaro_rules::OptionEntfernen(&e, kOptionBlendentext);
        }
    } else if (s.ohneBlende) {
        BlendenKeysEntfernen(e, z);
    }
    UmrissZeichnen(e, s);
    return StepResult::Weiter;
}

// Fixed labels of the sideboard: the cable passage of its compartments, its front picture and its closed carcass.
StepResult Beschriftungen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    static const std::string kKabeldurchlass = "FACH_KABELDURCHLASS";
    zelvaro_rules::GeometrieKindWieElement(
        &e, kSlotKabeldurchlass[0], kSlotKabeldurchlass[1],
        zelvaro_rules::ZweiBereicheArtikel(&e, kKabeldurchlass, e.GetDimX(), e.GetDimZ()));
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotFrontbild[0], kSlotFrontbild[1], "Frontbild_" + z.stamm);
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotKorpus[0], kSlotKorpus[1], "KorpusGeschlossen_" + z.konstruktion);
    return StepResult::Weiter;
}

namespace {

// The text and code of one kind of cable cut, written under its option: the maker's finish text of the code's
// article, the code, and for brush cuts their summed price.
void Schnittoption(C_ZELVARO_MASTERPO& e, QvLong option, const std::string& code, const std::string& anhang) {
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "CABLECUT_" + code, e.GetDimX(), 0.0, 0.0);
    const QvLong key = OptionsKey(&e, option);
    const std::string text = zelvaro_rules::FinishTextUnterSchluessel(key, artikel);
    zelvaro_rules::TextUnterId(&e, key, text + " | " + code + anhang);
}

}  // namespace

// Cable cuts of the sideboard: one flag per compartment position 1 to 3 for LED and for brush cuts; a cut at
// another position counts as present (and a brush cut is priced) without a flag.
StepResult Kabeldurchlaesse(C_ZELVARO_MASTERPO& e, RunContext&) {
    std::string led = "000";
    std::string buerste = "000";
    bool ledDa = false;
    bool buersteDa = false;
    const double preis = zelvaro_rules::ArtikelPreis(zelvaro_rules::BuerstenschnittArtikel(&e));
    double buerstensumme = 0.0;
    for (CPO_QV* schnitt : zelvaro_rules::SucheUnter(&e, CLASS_FALVE_CABLECUT)) {
        const QvLong p = schnitt->GetLongGlobal(PID_BRUSH_CUT, 0);
        const bool mitFlag = p >= 1 && p <= 3;
        if (schnitt->GetLongGlobal(PID_LED_CABLE_CUT, 0) == 1) {
            if (mitFlag) led[static_cast<std::size_t>(p - 1)] = '1';
            ledDa = true;
        }
        if (schnitt->GetLongGlobal(PID_BRUSH_CUT_DONE, 0) == 1) {
            if (mitFlag) buerste[static_cast<std::size_t>(p - 1)] = '1';
            buersteDa = true;
            buerstensumme += preis;
        }
    }
    if (ledDa) {
        Schnittoption(e, kOptionLedtext, led, "");
        e.AddString(PID_FALVE_SIDEBOARD_ERP_TEXT, led, true);
    } else {
        zelvaro_rules::OptionEntfernen(&e, kOptionLedtext);
    }
    if (buersteDa) {
        Schnittoption(e, kOptionBuerstentext, buerste, " (" + Qv2String(buerstensumme) + ",-)");
        e.AddString(PID_BRUSH_CUT_TEXT, buerste, true);
    } else {
        zelvaro_rules::OptionEntfernen(&e, kOptionBuerstentext);
    }
    return StepResult::Weiter;
}

// The fitting-shelf code: the shelves per compartment position 1 to 6, joined with "-". A compartment outside 1 to
// 6 counts only in the total; a count of ten or more stays one entry of the code.
std::string FachbodenCode(const std::array<QvLong, kFaecher>& anzahl) {
    std::string code;
    for (std::size_t k = 0; k < anzahl.size(); ++k) {
        if (k > 0) code += '-';
        code += Qv2String(anzahl[k]);
    }
    return code;
}

// The fitting shelves' code and ERP text with the price of the shelves charged beyond those the model includes. A
// shelf charges itself in its own run, after the element's, so this runs after the children and the text names
// what the order charges in this cycle.
StepResult Fachboeden(C_ZELVARO_MASTERPO& e, RunContext& c) {
    std::array<QvLong, kFaecher> anzahl{};
    QvLong summe = 0;
    double preis = 0.0;
    for (CPO_QV* beschlag : zelvaro_rules::SucheUnter(&e, kKindBeschlag)) {
        const zelvaro_rules::Fundliste boeden = zelvaro_rules::SucheUnter(beschlag, CLASS_FALVE_FI_FACHBODEN);
        for (CPO_QV* boden : boeden) {
            const zelvaro_rules::Fundliste positionen = zelvaro_rules::SucheUnter(boden, kKindAufpreis);
            if (positionen.size() != 1) continue;
            preis += zelvaro_rules::ArtikelPreis(positionen.front()->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""));
        }
        const QvLong n = static_cast<QvLong>(boeden.size());
        if (n == 0) continue;
        const QvLong fach = CQvInfoCenter::BgApDataTableGetInfoValue(beschlag, PID_INTERIOR_LIGHT_BGAP, QvLong{0}, 0);
        if (fach >= 1 && fach <= kFaecher) anzahl[static_cast<std::size_t>(fach - 1)] += n;
        summe += n;
    }
    if (summe == 0) return StepResult::Weiter;
    const std::string code = FachbodenCode(anzahl);
    e.AddString(PID_ERP_NOTE_844, code, true);
    const std::string text = c.Text("txt_inklfachboden") + " " +
                             Qv2String(summe) + "x" + zelvaro_rules::PreisText(preis) + " | " + code;
    ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
    return StepResult::Weiter;
}

// The drawer area of a room-divider row: the start element sums the fronts' drawer areas of its group and marks
// the row when they exceed a third of the row's front face.
StepResult Schubkastenflaeche(C_ZELVARO_MASTERPO& e, RunContext&) {
    if (!GetZelvaroUtil()->GetRaumteilerStatus(&e)) return StepResult::Weiter;
    double flaeche = 0.0;
    for (CPO_QV* front : zelvaro_rules::SucheUnter(&e, CLASS_FALVE_FRONT)) {
        flaeche += front->GetDoubleGlobal(kIdFrontflaeche, 0.0);
    }
    e.AddDouble(kIdFrontflaeche, flaeche, true);
    if (!GetZelvaroUtil()->IsStartElement(&e)) return StepResult::Weiter;
    const CQxStringDataTable* gruppe = zelvaro_rules::VorhandeneTabelle(&e, zelvaro_rules::kPlanungsgruppe);
    double breite = 0.0;
    double gruppenflaeche = 0.0;
    for (QvLong r = 0; r < zelvaro_rules::RowsOf(gruppe); ++r) {
        CPO_QV* glied = GetQvMc()->SearchLObyGuid(gruppe->GetString(0, r, ""), -1);
        if (glied == nullptr) continue;
        breite += glied->GetDimX();
        gruppenflaeche += glied->GetDoubleGlobal(kIdFrontflaeche, 0.0);
    }
    if (gruppenflaeche > e.GetDimZ() * breite / 3.0) {
        zelvaro_rules::Hinweismarker(&e, kSlotFlaechenmarker[0], kSlotFlaechenmarker[1],
                                     QvPoint3(breite, e.GetDimY(), e.GetDimZ()), QvPoint3(0.0, 0.0, 0.0),
                                     zelvaro_hint::kSchubkastenflaeche);
    }
    return StepResult::Weiter;
}

// Drawer fronts need the program's drawer depth: one hint however many drawers.
StepResult Schubkastentiefe(C_ZELVARO_MASTERPO& e, RunContext&) {
    const double minDy = zelvaro_rules::TabellenschalterZahl(&e, CTP_ZELVARO_SCHUBLADEN_FLEXIBEL_DY_D,
                                                             zelvaro_rules::kSchalterzeileSystem, "MIN_DY");
    if (minDy <= e.GetDimY()) return StepResult::Weiter;
    const CQxStringDataTable* fronten = zelvaro_rules::VorhandeneTabelle(&e, zelvaro_rules::kFrontbild);
    for (QvLong r = 0; r < zelvaro_rules::RowsOf(fronten); ++r) {
        if (fronten->GetString(1, r, "") == "SL") {
            e.RedBoxAddEntry(zelvaro_hint::kSchubkastenZuFlach);
            break;
        }
    }
    return StepResult::Weiter;
}

namespace {

// A whole number written in a table cell or model suffix; none when the text is not one.
std::optional<QvLong> Ganzzahl(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::size_t i = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    }
    return atol_QV(text);
}

std::string FrontKey(QvLong i, const char* suffix) { return "FN_ZELVARO_FRONT_" + Qv2String(i) + suffix; }

}  // namespace

// The function of every front for the carcass's compartments (display fronts with the wooden shelf offset of their
// picture), and the cable passages of lit display compartments the program lists for the model.
StepResult Frontmerkmale(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    const CQxStringDataTable* fronten = zelvaro_rules::VorhandeneTabelle(&e, zelvaro_rules::kFrontbild);
    const CQxStringDataTable* durchlaesse =
        CQvInfoCenter::ProgTableGet(c.program, c.manufacturer, "-kabeldurchlass_vitrine", "C_ZELVARO_FALVE_PO_SIDEBOARD::Run", 652);
    const std::optional<QvLong> suffix = Ganzzahl(z.suffix);
    for (QvLong r = 0; r < zelvaro_rules::RowsOf(fronten); ++r) {
        const QvLong i = r + 1;
        const std::string code = fronten->GetString(1, r, "");
        const std::string funktion = FrontKey(i, "_FUNKTION_S");
        if (QvStringStartsWith(code, "VT", false)) {
            e.F_SS(funktion, "VT");
            e.F_SD(FrontKey(i, "_BODEN_OFFSET_D"),
                   zelvaro_rules::SchalterZahl(&e, "VITRINE_HOLZBODEN_OFFSET", fronten->GetString(2, r, "")));
        } else {
            e.F_SS(funktion, QvStringStartsWith(code, "DT", false) ? "DT" : code);
        }
        if (durchlaesse == nullptr || !suffix.has_value()) continue;
        if (e.F_GS(funktion, "") != "VT" || e.F_GS(FrontKey(i, "_INNENBELEUCHTUNG_SUFFIX_S"), "").empty()) continue;
        for (QvLong k = 0; k < durchlaesse->GetRowCount(); ++k) {
            if (Ganzzahl(durchlaesse->GetString(2, k, "")) != suffix) continue;
            if (Ganzzahl(durchlaesse->GetString(1, k, "")) != std::optional<QvLong>(i)) continue;
            zelvaro_rules::GeometrieKindWieElement(&e, kSlotDurchlass[0] + r, kSlotDurchlass[1] + r,
                                                   durchlaesse->GetString(4, k, ""));
        }
    }
    return StepResult::Weiter;
}

// ----- Open element ----------------------------------------------------------------------------------------------

namespace {

constexpr QvLong kOptionFurnier = 608;
constexpr QvLong kOptionModellsuffix = 629;
constexpr QvLong kSlotEinteilung[] = {134, 91};
constexpr QvLong kSlotFurnieraufpreis[] = {84, 12};
constexpr QvLong kSlotLedaufpreis[] = {82, 14};
constexpr QvLong kFurnierPreisgruppe = 3;

}  // namespace

StepResult OffenZuruecksetzen(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.DelString(HOST_ID_SPECIAL_SIZE_TEXT);
    e.GetGenLines()->Reset();
    e.GetGraphicObject()->Reset();
    GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, 0, true);
    return StepResult::Weiter;
}

// The veneer option and the plinth finish (held locally); the option a construction type does not offer is removed.
StepResult OffenOptionen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    OptionsKey(&e, kOptionFurnier);
    zelvaro_rules::OptionEntfernen(&e, z.fq1 ? kOptionEntfallFq1 : kOptionEntfall);
    const QvLong sockel = OptionsKey(&e, kOptionSockelfarbe);
    zelvaro_rules::TextUnterId(&e, sockel, zelvaro_rules::TextGeerbt(&e, sockel, ""));
    return StepResult::Weiter;
}

// The open carcass's LED box; whether it has LED lighting is read once for the pass.
StepResult OffenKontakt(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::KontaktboxMitMassen(&e, PID_OPEN_ELEMENT);
    z.offenLed = e.GetLongGlobal(PID_OPEN_ELEMENT, 0) == 1;
    return StepResult::Weiter;
}

StepResult Modellsuffix(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    zelvaro_rules::TextUnterId(&e, OptionsKey(&e, kOptionModellsuffix), z.suffix);
    return StepResult::Weiter;
}

// The open element's outline. Side panels on both sides are hinted (not while the element is being dropped);
// a panel on one side of an element at the end of its row is hinted too, drawn as text in the viewer.
template <const Zeile& zeile>
StepResult OffenUmriss(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    Seitenblenden s = Umrissvorbereitung(e, z);
    const bool viewer = zelvaro_rules::IstViewerModus();
    Seitenzugabe(e, zeile, z, s);
    if (viewer) {
        e.GetGraphicObject()->Reset();
        GetQvMc()->PointerGetScenePointer()->AddLong(PID_SCENE_REDBOX_SHOWN, 0, true);
    }
    if (s.mitBlende) {
        BlendenKeysSetzen(e, z, s);
        if (s.seiten == "LR") {
            if (!GetQvMc()->IsLOinDropInBuffer(&e)) e.RedBoxAddEntry(zelvaro_hint::kBlendenBeidseitig);
        } else {
            ZelvaroUtil* util = GetZelvaroUtil();
            if ((util->IsStartElement(&e) || util->IsEndElement(&e)) && !z.fq1) {
                if (viewer) {
                    const std::string text =
                        zelvaro_rules::MakerText(zelvaro_hint::kBlendeEinseitigAmEnde, "redbox", c.manufacturer);
                    zelvaro_rules::FehlertextZeigen(&e, text, CQvMath3D::PMitte(e.GetP5(), e.GetP6()));
                } else {
                    e.RedBoxAddEntry(zelvaro_hint::kBlendeEinseitigAmEnde);
                }
            }
        }
    } else if (s.ohneBlende) {
        BlendenKeysEntfernen(e, z);
    }
    UmrissZeichnen(e, s);
    return StepResult::Weiter;
}

// Two open elements may not stand side by side: each neighbour row naming one is hinted.
StepResult OffeneNachbarn(C_ZELVARO_MASTERPO& e, RunContext&) {
    for (const std::string* seite : {&Nachbarn_links, &Nachbarn_rechts}) {
        const CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(&e, *seite);
        for (QvLong r = 0; r < zelvaro_rules::RowsOf(tabelle); ++r) {
            const CPO_QV* nachbar = GetQvMc()->SearchLObyGuid(tabelle->GetString(0, r, ""), -1);
            if (nachbar != nullptr && nachbar->GetClassID() == CLASS_FALVE_PO_OFFENES_ELEMENT) {
                e.RedBoxAddEntry(zelvaro_hint::kOffenNebenOffen);
            }
        }
    }
    return StepResult::Weiter;
}

// The veneer direction: the last character of a veneer value "FU_...", else "V"; the carcass and division labels.
StepResult Furnier(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const std::string furnier = zelvaro_rules::TextGeerbt(&e, OptionsId(&e, kOptionFurnier), "");
    const std::string richtung = QvStringStartsWith(furnier, "FU_", false) ? QVSubstr(furnier, -1, 0, "") : "V";
    const std::string korpus = z.offenLed ? "KorpusOffenLED_" : "KorpusOffen_";
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotKorpus[0], kSlotKorpus[1], korpus + z.konstruktion + "-" + richtung);
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotEinteilung[0], kSlotEinteilung[1], "EinteilungOffen_" + z.stamm);
    e.F_SS(FN_ZELVARO_FURNIER_RICHTUNG_S, richtung);
    return StepResult::Weiter;
}

namespace {

zelvaro_rules::Aufpreis OffenAufpreis(C_ZELVARO_MASTERPO& e, const std::string& artikel) {
    zelvaro_rules::Aufpreis a;
    a.artikel = artikel;
    a.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
    a.besitzer = zelvaro_rules::Besitzer::Eigenes;
    a.leerBuchen = true;
    return a;
}

}  // namespace

// A veneer of price group 3 books its surcharge by the element's height.
StepResult Furnieraufpreis(C_ZELVARO_MASTERPO& e, RunContext& c) {
    const std::string furnier = zelvaro_rules::TextGeerbt(&e, OptionsId(&e, kOptionFurnier), "");
    if (CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", furnier) != kFurnierPreisgruppe) {
        return StepResult::Weiter;
    }
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "AUFPREIS_FURNIER_OFFEN", 0.0, 0.0, e.GetDimZ());
    CPO_QV* position =
        zelvaro_rules::AufpreisPosition(&e, kSlotFurnieraufpreis[0], kSlotFurnieraufpreis[1], OffenAufpreis(e, artikel));
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, kFurnierPreisgruppe, true);
    return StepResult::Weiter;
}

// The LED of the open carcass: its surcharge by height, its ERP text and, without smart light, the LED length of
// two vertical strips in cm.
StepResult OffenLed(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    if (!z.offenLed) {
        e.DelDouble(PID_LED_LENGTH);
        return StepResult::Weiter;
    }
    const std::string artikel = zelvaro_rules::DreiBereicheArtikel(&e, "LED_OFFEN", 0.0, 0.0, e.GetDimZ());
    CQvInfoCenter::SetArtikel(c.manufacturer, c.program, artikel, "");
    zelvaro_rules::AufpreisPosition(&e, kSlotLedaufpreis[0], kSlotLedaufpreis[1], OffenAufpreis(e, artikel));
    const double preis = zelvaro_rules::ArtikelPreis(artikel);
    const std::string text = c.Text("txtInnenbeleuchtung") + ": " +
                             c.Text(zelvaro_rules::kTextJa) + zelvaro_rules::PreisText(preis);
    ClTools::ErpPelmarPutAdditonalArticleText(&e, text, nullptr);
    constexpr double kStreifenJeSeiteCm = 2.0 * 0.1;
    if (e.GetLongGlobal(PID_GLIMRA, 0) == 0) e.AddDouble(PID_LED_LENGTH, e.GetDimZ() * kStreifenJeSeiteCm, true);
    return StepResult::Weiter;
}

// ----- Closing rules ---------------------------------------------------------------------------------------------

StepResult Sondermass(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetFlexUpchargeFalve(&e);
    return StepResult::Weiter;
}

StepResult Deckplattendaten(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->CollectGenlineDeckplatteData(&e, CLASS_FALVE_DECKPLATTE);
    return StepResult::Weiter;
}

StepResult RaumteilerWeitergeben(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->UpdateRaumteilerNeighbours(&e);
    return StepResult::Weiter;
}

// Interior lighting of the display compartments: default configuration, admissibility and surcharge.
StepResult Innenbeleuchtung(C_ZELVARO_MASTERPO& e, RunContext&) {
    ZelvaroUtil* util = GetZelvaroUtil();
    util->SetDefaultFalveLedConfig(&e);
    util->CheckFalveInnenbeleuchtungZulaessigkeit(&e);
    util->BerechneAufpreisVitrinenInnenbeleuchtung(&e);
    return StepResult::Weiter;
}

StepResult Anschlussset(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->BerechneAnschlussSetInnenbeleuchtung(&e);
    return StepResult::Weiter;
}

StepResult DurchgehendeBlenden(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->ResetDurchgehendeBlenden(&e);
    return StepResult::Weiter;
}

// The hole-row choice as it stands at the end of the pass, compared by the next.
StepResult LochreiheMerken(C_ZELVARO_MASTERPO& e, RunContext&) {
    e.AddLong(kIdLochreiheVorher, e.GetLongGlobal(PID_FALVE_SIDEBOARD_POLY, 0), true);
    return StepResult::Weiter;
}

StepResult Position(C_ZELVARO_MASTERPO& e, RunContext& c) {
    const std::string nummer =
        GetZelvaroUtil()->PositionsnummerDerArtikelnummer(c.Guid(e), c.model, c.manufacturer, c.program);
    if (!nummer.empty()) e.F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, nummer);
    return StepResult::Weiter;
}

StepResult Kinder(C_ZELVARO_MASTERPO& e, RunContext& c) { return zelvaro_pipelines::Kinder(e, c); }

namespace {

// The masters, one row each with the steps it walks in its own order (a step left out is not run).
template <QvLong klasse>
struct Falvezeile;

template <>
struct Falvezeile<CLASS_FALVE_PO_SIDEBOARD> {
    static constexpr Zeile kZeile{.zugabe = 1.0};
    static constexpr RunStep<C_ZELVARO_MASTERPO, Zustand> kSchritte[] = {
        {"Vorphase", &Vorphase},                            // 1
        {"Basis", &Basis},                                  // 1
        {"Modelltyp", &Modelltyp},                          // 1
        {"Kennung", &Kennung},                              // 2
        {"Uebertragung", &Uebertragung},                    // 2
        {"Lochreihen", &Lochreihen},                        // 3
        {"Identitaet", &Identitaet},                        // 4
        {"Zuruecksetzen", &Zuruecksetzen},                  // 4
        {"Optionen", &Optionen},                            // 4
        {"Raumteilerkontakt", &Raumteilerkontakt},          // 5
        {"Aufstellart", &Aufstellart},                      // 6
        {"Seitenblendenmaterial", &Seitenblendenmaterial},  // 7
        {"Raumteiler", &Raumteiler},                        // 8
        {"Versaetze", &Versaetze},                          // 9
        {"Fachbodenversatz", &Fachbodenversatz},            // 9
        {"Zusatztiefe", &Zusatztiefe},                      // 9
        {"Korpusquader", &Korpusquader},                    // 9
        {"Nachbarn", &Nachbarn},                            // 10
        {"Montageart", &Montageart},                        // 11
        {"Beleuchtung", &Beleuchtung},                      // 12
        {"Umriss", &Umriss<kZeile>},                        // 13
        {"Beschriftungen", &Beschriftungen},                // 14
        {"Kabeldurchlaesse", &Kabeldurchlaesse},            // 15
        {"Schubkastenflaeche", &Schubkastenflaeche},        // 17
        {"Schubkastentiefe", &Schubkastentiefe},            // 18
        {"Frontmerkmale", &Frontmerkmale},                  // 19
        {"Sondermass", &Sondermass},                        // 20
        {"Deckplattendaten", &Deckplattendaten},            // 20
        {"RaumteilerWeitergeben", &RaumteilerWeitergeben},  // 20
        {"Innenbeleuchtung", &Innenbeleuchtung},            // 20
        {"Anschlussset", &Anschlussset},                    // 20
        {"DurchgehendeBlenden", &DurchgehendeBlenden},      // 20
        {"LochreiheMerken", &LochreiheMerken},              // 20
        {"Position", &Position},                            // 20
        {"Kinder", &Kinder},                                // 20
        {"Seitenblendenpreis", &Seitenblendenpreis},        // 7
        {"Fachboeden", &Fachboeden},                        // 16
    };
};

template <>
struct Falvezeile<CLASS_FALVE_PO_OFFENES_ELEMENT> {
    static constexpr Zeile kZeile{.zugabe = 1.5};
    static constexpr RunStep<C_ZELVARO_MASTERPO, Zustand> kSchritte[] = {
        {"Vorphase", &Vorphase},                            // 1
        {"Basis", &Basis},                                  // 1
        {"Modelltyp", &Modelltyp},                          // 1
        {"Kennung", &Kennung},                              // 2
        {"OffenZuruecksetzen", &OffenZuruecksetzen},        // 2
        {"OffenUebertragung", &OffenUebertragung},          // 2
        {"Identitaet", &Identitaet},                        // 3
        {"OffenOptionen", &OffenOptionen},                  // 4
        {"Raumteilerkontakt", &Raumteilerkontakt},          // 5, 6
        {"Raumteiler", &Raumteiler},                        // 5
        {"OffenKontakt", &OffenKontakt},                    // 6
        {"Aufstellart", &Aufstellart},                      // 7
        {"Modellsuffix", &Modellsuffix},                    // 8
        {"Seitenblendenmaterial", &Seitenblendenmaterial},  // 9
        {"Versaetze", &Versaetze},                          // 10
        {"Korpusquader", &Korpusquader},                    // 10
        {"Nachbarn", &Nachbarn},                            // 11
        {"Montageart", &Montageart},                        // 11
        {"Beleuchtung", &Beleuchtung},                      // 11
        {"OffenUmriss", &OffenUmriss<kZeile>},              // 12
        {"OffeneNachbarn", &OffeneNachbarn},                // 13
        {"Furnier", &Furnier},                              // 14
        {"Furnieraufpreis", &Furnieraufpreis},              // 15
        {"OffenLed", &OffenLed},                            // 16
        {"Sondermass", &Sondermass},                        // 17
        {"Deckplattendaten", &Deckplattendaten},            // 17
        {"Anschlussset", &Anschlussset},                    // 17
        {"RaumteilerWeitergeben", &RaumteilerWeitergeben},  // 17
        {"Position", &Position},                            // 17
        {"Kinder", &Kinder},                                // 17
        {"OffenBlendenpreis", &OffenBlendenpreis},          // 9
    };
};

}  // namespace

}  // namespace zelvaro_pipelines::falve

namespace zelvaro_pipelines {

template <>
template <>
StepTable<C_ZELVARO_MASTERPO, falve::Zustand> Falveablauf<CLASS_FALVE_PO_SIDEBOARD>::Steps<C_ZELVARO_MASTERPO>() {
    return falve::Falvezeile<CLASS_FALVE_PO_SIDEBOARD>::kSchritte;
}

template <>
template <>
StepTable<C_ZELVARO_MASTERPO, falve::Zustand> Falveablauf<CLASS_FALVE_PO_OFFENES_ELEMENT>::Steps<C_ZELVARO_MASTERPO>() {
    return falve::Falvezeile<CLASS_FALVE_PO_OFFENES_ELEMENT>::kSchritte;
}

}  // namespace zelvaro_pipelines
