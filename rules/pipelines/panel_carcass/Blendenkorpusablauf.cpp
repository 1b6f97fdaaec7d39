// The panel carcass's pass: its 45 steps in order. The carcass reads its pass values once (program, maker, model,
// plinth execution, finish, feet, construction type and its variants, cable-duct variant), keeps only the
// top-plate rows of its own width, remembers how its finish came to it, runs the base evaluation, checks that the
// fronts of a front-planning carcass fill its height, lays its panels, contact polygons, label child and outline,
// its feet or plinth, and closes with the shared rules of cable passages, lighting and sound.
#include <array>
#include <cmath>
#include <string>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"
#include "rules/media/GeteilteSoundsysteme.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/families/carcass/Korpusschritte.h"
#include "rules/pipelines/panel_carcass/Blendenkorpusablauf.h"
#include "rules/plinth/SockelProtokoll.h"

namespace zelvaro_pipelines {

using zelvaro_rules::kSuchtiefe;
using zelvaro_rules::Gleich;
using zelvaro_rules::kToleranz;

namespace {

const char kRunName[] = "C_ZELVARO_BLENDENKORPUS::Run";

// Top-plate tables whose rows name the width they belong to in their first column.
constexpr std::array<const char*, 2> kDeckplattentabellen = {"DPL", "DPL_KB"};

// Catalogue options the carcass keeps as object keys; the own GUID goes under the key of 522.
constexpr QvLong kOptionKabelkanal = 507;
constexpr QvLong kOptionRaumteiler = 508;
constexpr QvLong kOptionGuid = 522;
constexpr QvLong kOption514 = 514;
constexpr QvLong kOptionFinish = 500;
constexpr QvLong kOption516 = 516;
constexpr QvLong kOptionFront = 502;
constexpr QvLong kOptionSoundsystem = 505;

// A front at this depth needs its back view in print unless the model is one of the "A002" series.
const std::string kTiefe356 = "356";
const std::string kModellA002 = "A002";

// Width up to which a carcass without hinged doors still runs the hinge-side rule.
constexpr double kAnschlagBreite = 630.0;
// Height up to which a body gets the low panel polygon, and the depth of the room-divider polygon.
constexpr double kNiedrigHoehe = 1260.0;
constexpr double kRaumteilerTiefe = 497.0;

// Construction types of the variants.
constexpr std::array<const char*, 3> kFyron = {"Fyron_Small", "Fyron_Middle", "Fyron_Big"};
constexpr std::array<const char*, 3> kEmbrix = {"Embrix_klein", "Embrix_mittel", "Embrix_gross"};
const std::string kFrontenPlanbar = "Korpus_Fronten_planbar";
// Construction types whose QOA3 sound system sits 16 lower.
const std::string kFronten126 = "Korpus_Fronten_fest_126_052";
const std::string kFronten157 = "Korpus_Fronten_fest_157_052";
constexpr double kQoa3Absenkung = -16.0;

// Key of the maker's text drawn when the fronts do not fill the carcass.
const std::string kFehlerFronten = "FEHLER_FRONTEN";

// Slot of the label child.
constexpr QvLong kSlotBeschriftung[] = {10, 0};
// The outline stands 6 over a closing side panel and 28 in front of the body.
constexpr double kUmrissSeite = 6.0;
constexpr double kUmrissTiefe = 28.0;

// Body polygons, in the order they are laid.
constexpr QvLong kKoerperpolygone[] = {PID_FEET_POLY, PID_LOWBOARD_POLY_833, PID_LOWBOARD_POLY_804,
                                       PID_LOWBOARD_POLY_892};


// The cable cut with brush covers three slots.
constexpr QvLong kKabelschnittPlaetze = 3;

template <std::size_t n>
bool IstEinerVon(const std::string& text, const std::array<const char*, n>& liste) {
    for (const char* eintrag : liste) {
        if (text == eintrag) return true;
    }
    return false;
}

// ----- Steps ------------------------------------------------------------------------------------------------------

StepResult Guid(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    obj.AddString(zelvaro_rules::HOST_ID_OWN_GUID, context.Guid(obj), true);
    return StepResult::Weiter;
}

// Only the top-plate rows of the carcass's own width stay, in their order.
StepResult Deckplattenzeilen(C_ZELVARO_MASTERPO& obj, RunContext&) {
    for (const char* name : kDeckplattentabellen) {
        CQxStringDataTable* tabelle = zelvaro_rules::VorhandeneTabelle(&obj, name);
        if (tabelle == nullptr) continue;
        for (QvLong row = tabelle->GetRowCount() - 1; row >= 0; --row) {
            if (!Gleich(tabelle->GetDouble(0, row, 0.0, -1, 0), obj.GetDimX())) tabelle->DelRow(row);
        }
    }
    ZELVARO_TRACE_MARK(kRunName);
    return StepResult::Weiter;
}

StepResult Passwerte(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    context.program = zelvaro_rules::ProgramOf(&obj);
    context.manufacturer = zelvaro_rules::ManufacturerOf(&obj);
    context.model = obj.GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    return StepResult::Weiter;
}

StepResult Optionen(C_ZELVARO_MASTERPO& obj, RunContext& context, BlendenkorpusZustand& z) {
    z.k507 = zelvaro_rules::OptionsKey(&obj, kOptionKabelkanal);
    z.k508 = zelvaro_rules::OptionsKey(&obj, kOptionRaumteiler);
    zelvaro_rules::TextUnterId(&obj, zelvaro_rules::OptionsKey(&obj, kOptionGuid), context.Guid(obj));
    return StepResult::Weiter;
}

// A front 356 deep needs the back view in print only for the "A002" models; a model shorter than four characters
// is none of them.
StepResult Tiefe356(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (obj.F_GS(FN_ZELVARO_ELEMENTTIEFE_S, "") != kTiefe356) return StepResult::Weiter;
    const std::string& m = context.model;
    const bool a002 = m.size() >= kModellA002.size() && m.compare(m.size() - kModellA002.size(), std::string::npos,
                                                                   kModellA002) == 0;
    if (!a002) obj.DelKey(PID_PRINT_BACK_VIEW);
    return StepResult::Weiter;
}

StepResult FinishOptionen(C_ZELVARO_MASTERPO& obj, RunContext& context, BlendenkorpusZustand& z) {
    zelvaro_rules::OptionsKey(&obj, kOption514);
    context.finishKey = zelvaro_rules::OptionsKey(&obj, kOptionFinish);
    z.k516 = zelvaro_rules::OptionsKey(&obj, kOption516);
    return StepResult::Weiter;
}

// The flag that the finish came, changed or fell back by inheritance lives one pass: it is lowered first, then
// raised again when the finish is inherited and differs from the one inherited last, or the own finish is gone.
StepResult FinishMerkenAnfang(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    if (obj.GetLongLocal(PID_FINISH_INHERITED_CHANGED, 0) > 0) obj.DelLong(PID_FINISH_INHERITED_CHANGED);
    const std::string eigen = zelvaro_rules::TextLokal(&obj, context.finishKey, "");
    if (eigen.empty() &&
        zelvaro_rules::TextGeerbt(&obj, context.finishKey, "") != obj.GetStringLocal(PID_FINISH_INHERITED_LAST, "")) {
        obj.AddLong(PID_FINISH_INHERITED_CHANGED, 1, true);
    }
    if (!obj.GetStringLocal(PID_FINISH_LOCAL_LAST, "").empty() && eigen.empty()) {
        obj.AddLong(PID_FINISH_INHERITED_CHANGED, 1, true);
    }
    return StepResult::Weiter;
}

StepResult FinishMerkenEnde(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    const std::string eigen = zelvaro_rules::TextLokal(&obj, context.finishKey, "");
    obj.AddString(PID_FINISH_LOCAL_LAST, eigen, true);
    if (eigen.empty()) {
        obj.AddString(PID_FINISH_INHERITED_LAST, zelvaro_rules::TextGeerbt(&obj, context.finishKey, ""), true);
    }
    return StepResult::Weiter;
}

// The base evaluation; a carcass the planner did not move checks how it stands on a TARVO element.
StepResult Grundlauf(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    GetZelvaroUtil()->SaveCurrentWorldPosition(&obj);
    Basis(obj, context);
    if (!GetZelvaroUtil()->IsObjectMoved(&obj)) GetZelvaroUtil()->StapelpruefungTarvo(&obj);
    return StepResult::Weiter;
}

StepResult Anschlagwechsel(C_ZELVARO_MASTERPO& obj, RunContext&) {
    if (obj.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) != 0 || obj.GetDimX() <= kAnschlagBreite) {
        GetZelvaroUtil()->Anschlagwechsel(&obj);
    }
    return StepResult::Weiter;
}

StepResult Unterverglasung(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->UnterverglasungSetzenAutomatik(&obj);
    GetZelvaroUtil()->PruefeSteckdosenleistenAufGueltigkeit(&obj);
    obj.FeatureDelFeature(FN_ZELVARO_ALTERNATIV_AKZENT_PRUEFWERT_S);
    return StepResult::Weiter;
}

StepResult Konstruktion(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    z.konstruktion = obj.F_GS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "");
    z.fyron = IstEinerVon(z.konstruktion, kFyron);
    z.embrix = IstEinerVon(z.konstruktion, kEmbrix);
    z.frontenPlanbar = z.konstruktion == kFrontenPlanbar;
    z.kabelkanalVariante = obj.GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0);
    return StepResult::Weiter;
}

// Every part of a split sound system in the scene takes its side from its insert and shows it as its suffix.
void Soundteile() {
    CSearchLOList teile;
    teile.SearchKey(GetQvMc()->PointerGetScenePointer(), CLASS_SOUNDSYSTEM, kSuchtiefe);
    for (QvLong i = 0; i < teile.GetLOCount(); ++i) {
        CPO_QV* teil = teile.GetLO(i);
        const std::string artikel = teil->GetStringGlobal(HOST_ID_ARTICLE_CODE, "", 0);
        teil->FeatureDelFeature(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S);
        CPO_QV* einsatz = ClTools::GetFittingMasterInsertPointer(teil);
        if (zelvaro_rules::IstGeteiltesSoundsystem(artikel)) zelvaro_rules::SoundseiteUebernehmen(teil, einsatz);
    }
}

// A front-planning carcass shows on the drawing when its fronts do not fill its height; a FYRON carcass takes its
// accent colour from its flaps; any other but an EMBRIX carcass keeps its front option as key.
StepResult Frontenpruefung(C_ZELVARO_MASTERPO& obj, RunContext& context, BlendenkorpusZustand& z) {
    if (z.frontenPlanbar) {
        zelvaro_rules::FehlertextZuruecksetzen(&obj);
        if (!GetZelvaroUtil()->CheckRTBlendFull(&obj)) zelvaro_rules::FehlertextZeigen(&obj, kFehlerFronten);
        Soundteile();
    } else if (z.fyron) {
        blendenkorpus::FyronFarbe(obj, context);
    } else if (!z.embrix) {
        context.frontKey = zelvaro_rules::OptionsKey(&obj, kOptionFront);
    }
    return StepResult::Weiter;
}

StepResult Blenden(C_ZELVARO_MASTERPO& obj, RunContext&) {
    BlendenAnlegen(obj);
    return StepResult::Weiter;
}

StepResult NiedrigPolygon(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    if (obj.GetDimZ() <= kNiedrigHoehe + kToleranz && !z.embrix) {
        zelvaro_rules::KontaktboxUeberElement(&obj, PID_LOW_PANEL_POLY);
    }
    return StepResult::Weiter;
}

StepResult RaumteilerPolygon(C_ZELVARO_MASTERPO& obj, RunContext&) {
    if (Gleich(obj.GetDimY(), kRaumteilerTiefe)) zelvaro_rules::KontaktboxUeberElement(&obj, PID_ROOM_DIVIDER_POLY);
    return StepResult::Weiter;
}

StepResult Rueckwand(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->SetRueckwandAufteilung(&obj);
    return StepResult::Weiter;
}

// The label child carries the construction type, empty when there is none.
StepResult Beschriftung(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    zelvaro_rules::GeometrieKindWieElement(&obj, kSlotBeschriftung[0], kSlotBeschriftung[1],
                                           z.konstruktion);
    return StepResult::Weiter;
}

// The outline covers the side panels closing the row ("L" left, "R" right) and the fronts before the body.
StepResult Umriss(C_ZELVARO_MASTERPO& obj, RunContext&) {
    CSearchLOList blenden;
    blenden.SearchKey(ClTools::SearchHighestPo(&obj, 1, false, false, false), CLASS_SEITENBLENDE, kSuchtiefe);
    std::string seiten;
    for (QvLong i = 0; i < blenden.GetLOCount(); ++i) seiten += blenden.GetLO(i)->GetStringLocal(PID_SIDE_PANEL_SIDE, "");
    QvPoint3 a(0.0, 0.0, 0.0);
    QvPoint3 b(obj.GetDimX(), obj.GetDimY(), obj.GetDimZ());
    if (seiten.find('L') != std::string::npos) a.x -= kUmrissSeite;
    if (seiten.find('R') != std::string::npos) b.x += kUmrissSeite;
    b.y += kUmrissTiefe;
    CPolyline* umriss = &obj.GetPolyline();
    umriss->Reset();
    umriss->AddVertex(a);
    umriss->AddVertex(b);
    return StepResult::Weiter;
}

// A QOA3 sound system (as the sound option of the last pass chose it) sits lower in the fixed-front carcasses.
StepResult Soundhoehe(C_ZELVARO_MASTERPO& obj, RunContext&, BlendenkorpusZustand& z) {
    const QvLong key = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&obj, kOptionSoundsystem, false, false);
    obj.F_SD(FN_ZELVARO_QOA3_POS_Z_D, 0.0);
    const std::string& k = z.konstruktion;
    if (zelvaro_rules::TextLokal(&obj, key, "").find("QOA3") != std::string::npos &&
        (k == kFronten126 || k == kFronten157)) {
        obj.F_SD(FN_ZELVARO_QOA3_POS_Z_D, kQoa3Absenkung);
    }
    return StepResult::Weiter;
}

StepResult Koerperpolygone(C_ZELVARO_MASTERPO& obj, RunContext&) {
    for (const QvLong id : kKoerperpolygone) {
        obj.AddKey(id);
        zelvaro_rules::KontaktboxUeberElement(&obj, id);
    }
    return StepResult::Weiter;
}

StepResult Bohrungen(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->SetzeKabelbohrungOptionen(&obj);
    GetZelvaroUtil()->SetzeDurchlassundFrontInfosAnArtikel(&obj);
    GetZelvaroUtil()->SetzeSubwooferBereiche(&obj);
    return StepResult::Weiter;
}

StepResult HostWerte(C_ZELVARO_MASTERPO& obj, RunContext&) {
    KorpusHostwerte(obj);
    return StepResult::Weiter;
}

StepResult Glimra(C_ZELVARO_MASTERPO& obj, RunContext&) {
    GetZelvaroUtil()->SetPoGlimra(&obj, nullptr);
    return StepResult::Weiter;
}

StepResult Abstandsliste(C_ZELVARO_MASTERPO&, RunContext&) {
    GetQvMc()->GetSearchLODistanceListPointer()->Reset();
    return StepResult::Weiter;
}

StepResult Platzhalter(C_ZELVARO_MASTERPO& obj, RunContext&) {
    CSearchLOList platzhalter;
    platzhalter.SearchKey(&obj, HOST_KIND_PLACEHOLDER, kSuchtiefe);
    for (QvLong i = 0; i < platzhalter.GetLOCount(); ++i) {
        platzhalter.GetLO(i)->AddLong(HOST_ID_PLACEHOLDER_MODE, HOST_PLACEHOLDER_MODE_VALUE, true);
    }
    return StepResult::Weiter;
}

StepResult KabelschnittUndSonos(C_ZELVARO_MASTERPO& obj, RunContext& context) {
    GetZelvaroUtil()->SetCableCutWithBrush(&obj, kKabelschnittPlaetze);
    GetZelvaroUtil()->GetSonosRules(&obj, context.program, context.manufacturer);
    return StepResult::Weiter;
}

using Schritt = RunStep<C_ZELVARO_MASTERPO, BlendenkorpusZustand>;

constexpr Schritt kBlendenkorpusablauf[] = {
    {"Guid", &Guid},                                              // 1
    {"Deckplattenzeilen", &Deckplattenzeilen},                    // 2
    {"Passwerte", &Passwerte},                                    // 3
    {"Sockelausfuehrung", &blendenkorpus::Sockelausfuehrung},     // 4
    {"Fusstabelle", &blendenkorpus::Fusstabelle},                 // 5
    {"Optionen", &Optionen},                                      // 6
    {"Tiefe356", &Tiefe356},                                      // 7
    {"FinishOptionen", &FinishOptionen},                          // 8
    {"FinishMerkenAnfang", &FinishMerkenAnfang},                  // 9
    {"Basis", &Grundlauf},                                        // 10
    {"Anschlagwechsel", &Anschlagwechsel},                        // 11
    {"Unterverglasung", &Unterverglasung},                        // 12
    {"Konstruktion", &Konstruktion},                              // 13
    {"Frontenpruefung", &Frontenpruefung},                        // 14
    {"Blenden", &Blenden},                                        // 15
    {"NiedrigPolygon", &NiedrigPolygon},                          // 16
    {"Kabelkanal", &blendenkorpus::Kabelkanal},                                  // 17
    {"RaumteilerPolygon", &RaumteilerPolygon},                    // 18
    {"Raumteiler", &blendenkorpus::Raumteiler},                                  // 19
    {"Wandhaenger", &blendenkorpus::Wandhaenger},                                // 20
    {"Rueckwand", &Rueckwand},                                    // 21
    {"Beschriftung", &Beschriftung},                              // 22
    {"Umriss", &Umriss},                                          // 23
    {"Soundhoehe", &Soundhoehe},                                  // 24
    {"Koerperpolygone", &Koerperpolygone},                        // 25
    {"FuesseUndSockel", &blendenkorpus::FuesseUndSockel},         // 26
    {"FusskontaktUndHub", &blendenkorpus::FusskontaktUndHub},     // 27
    {"Positionsnummer", &blendenkorpus::Positionsnummer},         // 28
    {"Deckplattenpositionen", &blendenkorpus::Deckplattenpositionen},  // 29
    {"TVHalterWerte", &blendenkorpus::TVHalterWerte},                            // 30
    {"Rueckgratpositionen", &blendenkorpus::Rueckgratpositionen},  // 31
    {"Soundoption", &blendenkorpus::Soundoption},  // 32
    {"Ladegeraete", &blendenkorpus::Ladegeraete},  // 33
    {"Frontaufpreis", &blendenkorpus::Frontaufpreis},  // 34
    {"Bohrungen", &Bohrungen},                                    // 35
    {"TVHalterPlatzhalter", &blendenkorpus::TVHalterPlatzhalter},                // 36
    {"EmbrixAbstand", &blendenkorpus::EmbrixAbstand},                            // 37
    {"FinishMerkenEnde", &FinishMerkenEnde},                      // 38
    {"HostWerte", &HostWerte},                                    // 39
    {"Glimra", &Glimra},                                          // 40
    {"TVHalterTexte", &blendenkorpus::TVHalterTexte},                            // 41
    {"Abstandsliste", &Abstandsliste},                            // 42
    {"Platzhalter", &Platzhalter},                                // 43
    {"KabelschnittUndSonos", &KabelschnittUndSonos},              // 44
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},                      // 45
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO, BlendenkorpusZustand> Blendenkorpusablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kBlendenkorpusablauf;
}

}  // namespace zelvaro_pipelines
