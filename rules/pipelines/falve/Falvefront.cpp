// The FALVE front. It reads its assembly data and the sideboard it belongs to (the top object), lays its glass
// display case, takes its function option (a value changed on the scene since its last pass overrides its own),
// derives its front code (switchable, door with hinge side, glass door) and picture, the shelves of a flap or the
// area of a drawer, and registers itself in the sideboard's "FrontbildData"; a changed code reloads the default
// fittings of its compartment and evaluates the sideboard once more. Drawer runner offsets, function and execution
// surcharges, the push-to-open latch position nearest the reach height, a strut under wide drawers and its texts
// under the sideboard's front-info keys follow.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/falve/Falveablauf.h"

namespace zelvaro_pipelines {

namespace {

using zelvaro_rules::kToleranz;

// Assembly data of the front.
constexpr QvLong kBgFunktionen = 7900870;
constexpr QvLong kBgHoehencode = 7900875;
constexpr QvLong kBgPosition = PID_FRONT_BGAP_872;
constexpr QvLong kBgBaugruppe = 7900871;
constexpr QvLong kBgTopvariante = 7900874;

// The function option: FQ1 front or not, glass display front or not.
constexpr QvLong kOptionFunktionFq1 = 609;
constexpr QvLong kOptionFunktion = 610;
constexpr QvLong kOptionGlasFq1 = 653;
constexpr QvLong kOptionGlas = 654;
constexpr QvLong kOptionBaugruppe = 629;

// Drawer area, latch choice by hand, latch positions and glass-case flags.
constexpr QvLong kIdFrontflaeche = 7900890;
constexpr QvLong kIdVerschluss = 7900911;
constexpr QvLong kKeyVerschlussUnten = 7900908;
constexpr QvLong kKeyVerschlussMitte = 7900909;
constexpr QvLong kKeyVerschlussOben = 7900910;

// Slots of the front's children and of the flap shelves under the sideboard.
constexpr QvLong kSlotGrafik[] = {781, 456};
constexpr QvLong kSlotFunktionsaufpreis[] = {17, 11};
constexpr QvLong kSlotAusfuehrungsaufpreis[] = {18, 11};
constexpr QvLong kSlotVerschluss[] = {55, 20};
constexpr QvLong kSlotStrebe[] = {1, 0};
constexpr QvLong kSlotFachboden = 500;

// The height a push-to-open latch is best reached at.
constexpr double kGreifhoehe = 1050.0;
// Fronts are 3 mm smaller than their grid.
constexpr double kFuge = 3.0;
// A drawer of this grid width or more needs a strut above a door, flap or display front.
constexpr double kStrebenbreite = 1000.0;

constexpr char kSchublade[] = "SL";
constexpr char kKlappe[] = "KL";
constexpr char kFq1[] = "FQ1";
constexpr char kFq2[] = "FQ2";
constexpr char kTop[] = "-TOP";

using Front = Falvefrontablauf::Zustand;

bool Tuerartig(const std::string& code) {
    return QvStringStartsWith(code, "DT", false) || QvStringStartsWith(code, "VT", false);
}

StepResult Grundlauf(C_ZELVARO_CL& e, RunContext& c) { return Basis(e, c); }

StepResult Frontdaten(C_ZELVARO_CL& e, RunContext& c, Front& f) {
    e.AddDouble(kIdFrontflaeche, 0.0, true);
    f.oben = ClTools::SearchHighestPo(&e, 1, false, false, false);
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    f.planTyp = f.oben != nullptr ? f.oben->F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "") : "";
    f.fq1 = f.planTyp == kFq1;
    f.funktionen = CQvInfoCenter::BgApDataTableGetInfoValue(&e, kBgFunktionen, "", 0);
    f.hoehencode = CQvInfoCenter::BgApDataTableGetInfoValue(&e, kBgHoehencode, "", 0);
    f.pos = CQvInfoCenter::BgApDataTableGetInfoValue(&e, kBgPosition, QvLong{0}, 0);
    f.baugruppe = CQvInfoCenter::BgApDataTableGetInfoValue(&e, kBgBaugruppe, QvLong{0}, 0);
    f.tuer = CQvInfoCenter::BgApDataTableGetInfoValue(&e, FN_ZELVARO_DREHTUERKORPUS_L, QvLong{0}, 0) == 1;
    f.topvariante = CQvInfoCenter::BgApDataTableGetInfoValue(&e, kBgTopvariante, QvLong{0}, 0) != 0;
    return StepResult::Weiter;
}

// A front of a display cabinet's height carries the glass-case box; a glass front has its light switched on once.
StepResult Glasfall(C_ZELVARO_CL& e, RunContext&, Front& f) {
    f.glas = e.GetLongGlobal(PID_FALVE_FRONT_LIGHT, 0) == 1;
    const double minDz = zelvaro_rules::SchalterZahl(&e, zelvaro_rules::kSchalterVitrineMinDz);
    if (e.GetDimZ() >= minDz - kToleranz) {
        e.AddKey(PID_FALVE_FRONT_LED);
        zelvaro_rules::KontaktboxMitMassen(&e, PID_FALVE_FRONT_LIGHT);
    }
    if (f.glas && e.GetLongGlobal(PID_VITRINE_LIGHT_ON, 0) == 0) {
        e.AddLong(PID_OPEN_ELEMENT, 1, true);
        e.AddLong(PID_VITRINE_LIGHT_ON, 1, true);
    }
    f.keyF = zelvaro_rules::OptionsId(&e, f.glas ? (f.fq1 ? kOptionGlasFq1 : kOptionGlas)
                                                 : (f.fq1 ? kOptionFunktionFq1 : kOptionFunktion));
    return StepResult::Weiter;
}

// The property ids under which the sideboard keeps the texts of the front's position: function and execution
// text (row "0") and their codes (row "1"), for the position and the one after it.
StepResult Frontinfo(C_ZELVARO_CL& e, RunContext&, Front& f) {
    const std::string pos = Qv2String(f.pos);
    const std::string naechste = Qv2String(f.pos + 1);
    const std::array<std::pair<const std::string*, const char*>, 4> abfragen = {
        {{&pos, "0"}, {&naechste, "0"}, {&pos, "1"}, {&naechste, "1"}}};
    for (std::size_t i = 0; i < abfragen.size(); ++i) {
        f.infoKeys[i] =
            atol_QV(CQvInfoCenter::QueryTableGetInfoValue(&e, "-frontinfo", true, true, 0, *abfragen[i].first,
                                                          abfragen[i].second));
    }
    zelvaro_rules::KeySetzen(&e, f.keyF);
    f.key629 = zelvaro_rules::OptionsKey(&e, kOptionBaugruppe);
    if (f.oben != nullptr) {
        for (QvLong key : f.infoKeys) zelvaro_rules::KeySetzen(f.oben, key);
    }
    return StepResult::Weiter;
}

StepResult Funktionswert(C_ZELVARO_CL& e, RunContext& c, Front& f) {
    f.szene = zelvaro_rules::TextGeerbt(GetQvMc()->PointerGetScenePointer(), f.keyF, "");
    const std::string eigen = zelvaro_rules::TextLokal(&e, f.keyF, zelvaro_rules::TextGeerbt(&e, f.keyF, ""));
    f.aktuell = zelvaro_rules::WertNachAenderung(&e, f.szene, eigen);
    zelvaro_rules::TextUnterId(&e, f.keyF, f.aktuell);
    zelvaro_rules::TextUnterId(&e, f.key629, Qv2String(f.baugruppe));
    CClPolygonHelper::PPQuader12(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), e.GetDimZ(), 1, false);
    const std::string familie =
        ClTools::GetAusfFamilie_VonProgproperties(c.manufacturer, c.program, f.keyF, f.aktuell, true, 6);
    f.materialsuffix = zelvaro_rules::SchalterText(&e, familie, "MATSUFFIX");
    return StepResult::Weiter;
}

// The front code: the chosen function of a switchable front (a drawer until chosen), a door's with its hinge side,
// else the front's one function; glass turns a door into a display door "VT1".
StepResult Frontcode(C_ZELVARO_CL& e, RunContext&, Front& f) {
    const CQvVectorString teile = SplitString(f.funktionen, "#");
    if (teile.size() > 1) {
        e.AddKey(PID_XFER_FLAP);
        e.AddKey(PID_XFER_DRAWER);
        zelvaro_rules::KontaktboxMitMassen(&e, PID_FRONT_TRANSFER_TEXT);
        f.code = e.GetStringGlobal(PID_FRONT_TRANSFER_TEXT, kSchublade, 0);
    } else if (f.tuer) {
        GetZelvaroUtil()->Anschlagwechsel(&e);
        f.code = (f.glas ? "VT1" : "DT") + e.F_GS(FN_ZELVARO_ANSCHLAG_DT_S, "");
    } else {
        f.code = teile.size() > 0 ? teile[0] : "";
        if (f.glas) f.code = QXReplaceString(f.code, "DT", "VT1");
    }
    f.grafik = f.planTyp + "-" + f.code;
    f.grafik += f.glas ? "-H" + Qv2String((e.GetDimZ() + kFuge) / 10.0) : f.materialsuffix;
    if (!f.hoehencode.empty() && f.code == kSchublade) f.grafik += "-H" + f.hoehencode;
    if (f.topvariante && f.planTyp == kFq2) f.grafik += kTop;
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotGrafik[0], kSlotGrafik[1], f.grafik);
    return StepResult::Weiter;
}

// A flap shows the shelves the program lists for its compartment on the sideboard; a drawer keeps its area for
// the sideboard's room-divider check.
StepResult KlappeOderSchublade(C_ZELVARO_CL& e, RunContext&, Front& f) {
    if (f.code == kKlappe && f.oben != nullptr) {
        CQvVectorString boeden;
        CQvInfoCenter::QueryTableGetInfoList(&e, "-fachboeden", boeden, true, true, 0, Qv2String(f.baugruppe),
                                             Qv2String(f.pos));
        for (const std::string& text : boeden.Items()) {
            zelvaro_rules::GeometrieKindWieElement(f.oben, static_cast<QvLong>(QVCRC32(text)), kSlotFachboden, text);
        }
    } else if (f.code == kSchublade) {
        e.AddDouble(kIdFrontflaeche, (e.GetDimX() + kFuge) * (e.GetDimZ() + kFuge), true);
    }
    return StepResult::Weiter;
}

// The front's row of "FrontbildData" on the sideboard, by its position.
StepResult Frontbild(C_ZELVARO_CL& e, RunContext&, Front& f) {
    CQxStringDataTable* tabelle = zelvaro_rules::TableOf(f.oben, zelvaro_rules::kFrontbild);
    if (tabelle == nullptr) return StepResult::Weiter;
    QvLong zeile = -1;
    for (QvLong r = 0; r < tabelle->GetRowCount() && zeile < 0; ++r) {
        if (tabelle->GetLong(0, r, -1) == f.pos && !tabelle->GetString(0, r, "").empty()) zeile = r;
    }
    const bool neu = zeile < 0;
    if (neu) zeile = tabelle->GetRowCount();
    const QvLong fach = neu ? 0 : tabelle->GetLong(3, zeile, 0);
    const bool geaendert = !neu && tabelle->GetString(1, zeile, "") != f.code;
    tabelle->Set(0, zeile, f.pos);
    tabelle->Set(1, zeile, f.code);
    tabelle->Set(2, zeile, f.grafik);
    tabelle->Set(3, zeile, zeile + 1);
    if (geaendert) {
        GetZelvaroUtil()->LoadDefaultFittingsOnFrontChangeSide(&e, fach);
        f.oben->HSRun(0);
    }
    return StepResult::Weiter;
}

// Drawer runner offsets of the program by assembly and position, looked up until the front has them.
StepResult Laufschienen(C_ZELVARO_CL& e, RunContext& c, Front& f) {
    if (e.FeatureExistsFeatureLocal(FN_ZELVARO_SCHUBKASTEN_OFFSET_LI_PX_D) ||
        e.FeatureExistsFeatureLocal(FN_ZELVARO_SCHUBKASTEN_OFFSET_RE_PX_D)) {
        return StepResult::Weiter;
    }
    const CQxStringDataTable* tabelle =
        CQvInfoCenter::ProgTableGet(c.program, c.manufacturer, "-schubkasten", "C_ZELVARO_FALVE_FRONT::Run", 208);
    for (QvLong r = 0; r < zelvaro_rules::RowsOf(tabelle); ++r) {
        if (tabelle->GetLong(0, r, -1) != f.baugruppe || tabelle->GetLong(1, r, -1) != f.pos) continue;
        e.F_SD(FN_ZELVARO_SCHUBKASTEN_OFFSET_LI_PX_D, tabelle->GetDouble(2, r, 0.0));
        e.F_SD(FN_ZELVARO_SCHUBKASTEN_OFFSET_RE_PX_D, tabelle->GetDouble(3, r, 0.0));
        break;
    }
    return StepResult::Weiter;
}

CPO_QV* Frontaufpreis(C_ZELVARO_CL& e, const Front& f, const QvLong (&slot)[2], const std::string& artikel,
                      QvLong gruppe) {
    zelvaro_rules::Aufpreis a;
    a.artikel = artikel;
    a.masse = {e.GetDimX(), e.GetDimY(), e.GetDimZ()};
    a.besitzerGuid = f.oben != nullptr ? f.oben->GetGUID() : "";
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&e, slot[0], slot[1], a);
    if (position != nullptr) position->AddLong(HOST_ID_PRICE_GROUP, gruppe, true);
    return position;
}

// Function and execution surcharges of the front's code by its grid size; the execution surcharge only outside
// price group 1.
StepResult Aufpreise(C_ZELVARO_CL& e, RunContext& c, Front& f) {
    const QvLong gruppe = CQvInfoCenter::ProgInfoGetPriceGroup(c.manufacturer, c.program, "", f.aktuell);
    const double x = e.GetDimX() + kFuge;
    const double z = e.GetDimZ() + kFuge;
    const std::string funktion = zelvaro_rules::DreiBereicheArtikel(&e, "FRONT_FUNKTION_AUFPREIS_" + f.code, x, 0.0, z);
    const std::string ausfuehrung = zelvaro_rules::DreiBereicheArtikel(&e, "FRONT_AUSF_AUFPREIS_" + f.code, x, 0.0, z);
    if (!funktion.empty()) {
        Frontaufpreis(e, f, kSlotFunktionsaufpreis, funktion, zelvaro_rules::kPreisgruppe);
        f.funktionspreis = zelvaro_rules::ArtikelPreis(funktion, zelvaro_rules::kPreisgruppe);
    }
    if (!ausfuehrung.empty() && gruppe != 1) {
        Frontaufpreis(e, f, kSlotAusfuehrungsaufpreis, ausfuehrung, gruppe);
        f.ausfuehrungspreis = zelvaro_rules::ArtikelPreis(ausfuehrung, gruppe);
    }
    return StepResult::Weiter;
}

// The push-to-open latch of a door or display front: chosen by hand, or the position (of the two or three the
// program offers for the front's height) whose height is nearest the reach height; a tie goes to the upper one.
StepResult Verschluss(C_ZELVARO_CL& e, RunContext&, Front& f) {
    if (!Tuerartig(f.code)) return StepResult::Weiter;
    if (f.glas) {
        if (e.GetStringLocal(kIdVerschluss, "") == "PM") e.DelString(kIdVerschluss);
        e.DelKey(kKeyVerschlussMitte);
    }
    zelvaro_rules::KontaktboxMitMassen(&e, kIdVerschluss);
    const std::string hand = e.GetStringGlobal(kIdVerschluss, "", 0);
    if (hand.empty()) {
        const double zUnten = e.GetP1w().z;
        const double zMitte = zUnten + e.GetDimZ() * 0.5;
        const double zOben = e.GetP5w().z;
        const std::string positionen = GetQvInfoCenter()->DreiBereicheTableGetInfoValue(
            &e, "-PushToOpen", "PUSH_TO_OPEN", 0.0, 0.0, e.GetDimZ() + kFuge);
        const QvLong n = positionen.empty() ? 0 : SplitString(positionen, "#").size();
        const double dUnten = std::fabs(zUnten - kGreifhoehe);
        const double dMitte = std::fabs(zMitte - kGreifhoehe);
        const double dOben = std::fabs(zOben - kGreifhoehe);
        if (n == 2 || f.glas) {
            e.AddKey(kKeyVerschlussUnten);
            e.AddKey(kKeyVerschlussOben);
            f.code += dOben > dUnten ? "-PU" : "-PO";
        } else if (n == 3) {
            e.AddKey(kKeyVerschlussUnten);
            e.AddKey(kKeyVerschlussMitte);
            e.AddKey(kKeyVerschlussOben);
            f.code += dMitte > dUnten ? "-PU" : (dOben > dMitte ? "-PM" : "-PO");
        }
    } else {
        f.code += "-" + hand;
    }
    const bool top = f.topvariante && f.planTyp == kFq2;
    zelvaro_rules::GeometrieKindWieElement(&e, kSlotVerschluss[0], kSlotVerschluss[1],
                                           "Push-" + f.code + (top ? kTop : ""));
    return StepResult::Weiter;
}

// A wide drawer above a door, flap or display front of the same column, or a wide drawer of a top variant, is
// held by a strut.
StepResult Strebe(C_ZELVARO_CL& e, RunContext&, Front& f) {
    if (f.code != kSchublade || e.GetDimX() + kFuge < kStrebenbreite) return StepResult::Weiter;
    bool noetig = f.topvariante;
    const zelvaro_rules::Fundliste fronten = zelvaro_rules::SucheUnter(f.oben, CLASS_FALVE_FRONT);
    for (std::size_t i = 0; i + 1 < fronten.size() && !noetig; ++i) {
        if (fronten[i] != &e) continue;
        const CPO_QV* naechste = fronten[i + 1];
        const std::string suffix = naechste->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "");
        noetig = naechste->GetP1w().x == e.GetP1w().x && (suffix == kKlappe || Tuerartig(suffix));
    }
    if (noetig) {
        zelvaro_rules::GeometrieKindWieElement(&e, kSlotStrebe[0], kSlotStrebe[1],
                                               "Strebe" + f.planTyp + (f.topvariante ? kTop : ""));
    }
    return StepResult::Weiter;
}

// The front's texts under the sideboard's front-info keys; a priced display door names its glass shelves.
StepResult Texte(C_ZELVARO_CL& e, RunContext&, Front& f) {
    ZelvaroUtil* util = GetZelvaroUtil();
    std::string funktion = util->GetColorCodeText4Print(f.code, -1);
    std::string ausfuehrung = util->GetColorCodeText4Print(f.aktuell, f.keyF);
    if (f.ausfuehrungspreis > 0.0) ausfuehrung += zelvaro_rules::PreisText(f.ausfuehrungspreis);
    if (QvStringStartsWith(f.code, "VT", false) && f.funktionspreis > 0.0) {
        const std::string glas = zelvaro_rules::DreiBereicheArtikel(
            &e, "ADDITIONAL_TEXT_GLASBODEN_VITRINE", e.GetDimX() + kFuge, e.GetDimZ() + kFuge, e.GetDimZ() + kFuge);
        funktion += zelvaro_rules::PreisText(f.funktionspreis) + " (" +
                    CQvInfoCenter::GetTextFromManufacturerDirectory("", glas, "zelvaro-global", "zelvaro") + ")";
    }
    if (f.oben != nullptr) {
        const std::array<const std::string*, 4> texte = {&funktion, &ausfuehrung, &f.code, &f.aktuell};
        for (std::size_t i = 0; i < texte.size(); ++i) {
            // A position the front-info table does not list has no key to write under.
            if (f.infoKeys[i] > 0) f.oben->AddString(f.infoKeys[i], *texte[i], true);
        }
    }
    e.F_SS(FN_ZELVARO_FRONTSUFFIX_S, f.code);
    util->ChanceVitrineMaterialProfile(&e, f.aktuell);
    return StepResult::Weiter;
}

// Every geometry child of a front other than a drawer is marked as such.
StepResult Kindschluessel(C_ZELVARO_CL& e, RunContext&, Front& f) {
    if (f.code == kSchublade) return StepResult::Weiter;
    for (QvLong i = 0; i < e.GetChildCount(); ++i) {
        CPO_QV* kind = e.GetChild(i);
        if (kind != nullptr && kind->GetClassID() == HOST_KIND_GEOMETRY_CHILD) kind->AddKey(HOST_KEY_10006);
    }
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL, Front> kFalvefront[] = {
    {"Basis", &Grundlauf},                          // 1
    {"Frontdaten", &Frontdaten},                    // 1
    {"Glasfall", &Glasfall},                        // 2-3
    {"Frontinfo", &Frontinfo},                      // 4
    {"Funktionswert", &Funktionswert},              // 5-6
    {"Frontcode", &Frontcode},                      // 7-8
    {"KlappeOderSchublade", &KlappeOderSchublade},  // 9
    {"Frontbild", &Frontbild},                      // 10
    {"Laufschienen", &Laufschienen},                // 11
    {"Aufpreise", &Aufpreise},                      // 12
    {"Verschluss", &Verschluss},                    // 13
    {"Strebe", &Strebe},                            // 14
    {"Texte", &Texte},                              // 15-16
    {"Kindschluessel", &Kindschluessel},            // 17
    {"Kinder", &Kinder<C_ZELVARO_CL>},              // 17
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, Front> Falvefrontablauf::Steps<C_ZELVARO_CL>() {
    return kFalvefront;
}

}  // namespace zelvaro_pipelines
