// The open VESKA wall unit: a carcass without fronts on the wall. It keeps its neighbour tables, prices a satin
// finish and a special colour of its inner back wall, labels its body, hangs on its wall fitting, keeps its
// minimum height and checks that a pre-configured combination is still the one delivered.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/kit/Schalter.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/veska/VeskaAblaeufe.h"

namespace zelvaro_pipelines {

namespace {

// Option 509 holds the colour of the inner back wall, which both Satin and Sonderfarbe price.
// Option 510 belongs to the combination check, and option 547 carries the satin surcharge text.
constexpr QvLong kOptionRueckwand = 509;
constexpr QvLong kOptionKombination = 510;
constexpr QvLong kOptionSatintext = 547;
// Left, right, top and bottom.
constexpr QvLong kAlleSeiten = 15;
constexpr QvLong kSlotKorpus[] = {10, 0};
// Both surcharge slots start with 102 and differ in their second number alone, so keep those
// numbers distinct when changing either one.
constexpr QvLong kSlotSatin[] = {102, 114355};
constexpr QvLong kSlotSonderfarbe[] = {102, 1213452};
constexpr char kArtikelSonderfarbe[] = "AP_RUECKWAND";
constexpr char kTextSatin[] = "txt_Aufpreis";
constexpr char kTextSonderfarbe[] = "txt_AP_Sonderfarbe_Innenrueckwand";
// Contact box of the body: its type and flags.
constexpr QvLong kKontaktTyp = 10;
constexpr QvLong kKontaktFlags = 63;

using Zustand = VeskaHaengeablauf::Zustand;

StepResult Weltposition(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SaveCurrentWorldPosition(&e);
    return StepResult::Weiter;
}

StepResult Basis(C_ZELVARO_MASTERPO& e, RunContext& c) { return zelvaro_pipelines::Basis(e, c); }

// Manufacturer and program are stored in the run context here, before Sonderfarbe passes them on
// to the family lookup and the price share. The element's own GUID is written after the neighbour
// tables.
StepResult Nachbarn(C_ZELVARO_MASTERPO& e, RunContext& c) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&e);
    c.program = zelvaro_rules::ProgramOf(&e);
    GetZelvaroUtil()->CheckNeighboursAndWriteToTable(&e, kAlleSeiten);
    e.AddString(HOST_ID_OWN_GUID, c.Guid(e), true);
    return StepResult::Weiter;
}

// Collects what later steps read from the state: the combination key for Kombination, and the back
// wall's key and colour for Satin and Sonderfarbe.
StepResult Optionen(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    z.kombinationKey = zelvaro_rules::OptionsKey(&e, kOptionKombination);
    // The returned value is not kept; the state carries the key of option 510 and no value for it.
    ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionKombination, z.kombinationKey, true, false, "", false);
    z.rueckwandKey = zelvaro_rules::OptionsKey(&e, kOptionRueckwand);
    z.rueckwand = ClTools::GetAusf_Von_VI_Mit_DaModellNr(&e, kOptionRueckwand, z.rueckwandKey, true, false, "", false);
    const QvLong k547 = ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionSatintext, false, false);
    zelvaro_rules::KeySetzen(&e, k547);
    // The satin text is emptied on each run before Satin decides. When Satin returns early, the
    // text of a former satin colour therefore does not stay behind.
    zelvaro_rules::TextUnterId(&e, k547, "");
    return StepResult::Weiter;
}

// A satin inner back wall costs the catalogue's satin article while the family of its colour is satin-relevant.
StepResult Satin(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const std::string familie = GetZelvaroUtil()->GetColorFamilyOrPaletteFamily(&e, z.rueckwandKey, z.rueckwand);
    // Three conditions end the step without a surcharge or text: no colour family, a relevance
    // switch of 0 for that family, and no satin article on the element.
    if (familie.empty()) return StepResult::Weiter;
    if (zelvaro_rules::TabellenschalterLong(&e, CTP_ZELVARO_AUFPREIS_SAT_RELEVANT_L, familie) == 0) {
        return StepResult::Weiter;
    }
    const std::string artikel = e.F_GS(FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S, "");
    if (artikel.empty()) return StepResult::Weiter;
    zelvaro_rules::AufpreisPosition(&e, kSlotSatin[0], kSlotSatin[1],
                                    {.artikel = artikel, .besitzer = zelvaro_rules::Besitzer::Hoechstes,
                                     .folge = zelvaro_rules::kArtikelMengeMasseFlag});
    const std::string text = zelvaro_rules::MakerGlobalText(&e, kTextSatin);
    const double preis = zelvaro_rules::ArtikelPreis(&e, artikel);
    // The key of option 547 is looked up again with the same arguments as in Optionen, because the
    // state does not carry it. The text joins the label with the article's price.
    zelvaro_rules::TextUnterId(&e, ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(&e, kOptionSatintext, false, false),
                               zelvaro_rules::TextMitPreis(text, preis));
    return StepResult::Weiter;
}

// The box spans the element's full width, depth and height from its origin, using the dimensions
// as they are before Mindesthoehe runs.
StepResult Korpus(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::GeometrieKind(&e, kSlotKorpus[0], kSlotKorpus[1], QvPoint3(e.GetDimX(), e.GetDimY(), e.GetDimZ()),
                                 QvPoint3(0.0, 0.0, 0.0), zelvaro_rules::KorpusBeschriftung(&e));
    return StepResult::Weiter;
}

StepResult Haengebeschlag(C_ZELVARO_MASTERPO& e, RunContext&) {
    GetZelvaroUtil()->SetzeHaengebeschlagTarvo(&e);
    return StepResult::Weiter;
}

StepResult Mindesthoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::AufMindesthoehe(&e);
    return StepResult::Weiter;
}

// Prices the back wall's colour, not a carcass colour, through the routine shared with the rack.
// It needs the context filled by Nachbarn and the key and colour read by Optionen.
StepResult Sonderfarbe(C_ZELVARO_MASTERPO& e, RunContext& c, Zustand& z) {
    VeskaSonderfarbe(e, c, z.rueckwandKey, z.rueckwand, kSlotSonderfarbe, kArtikelSonderfarbe, kTextSonderfarbe,
                     zelvaro_rules::Besitzer::Hoechstes);
    return StepResult::Weiter;
}

// Reads the dimensions anew, after Mindesthoehe, so the contact box has the height that step
// leaves.
StepResult Kontakt(C_ZELVARO_MASTERPO& e, RunContext&) {
    CClPolygonHelper::MakeContactpolyQuader11(&e, 0.0, 0.0, 0.0, e.GetDimX(), e.GetDimY(), e.GetDimZ(), kKontaktTyp,
                                              kKontaktFlags, true, false);
    return StepResult::Weiter;
}

// Works with the key Optionen stored, so it depends on that step having run.
StepResult Kombination(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    GetZelvaroUtil()->CheckIfVZGenuine(&e, z.kombinationKey);
    return StepResult::Weiter;
}

// The order carries data: Nachbarn fills the context and Optionen the state before the two
// surcharge steps, Optionen empties the satin text before Satin writes it, and Mindesthoehe
// precedes Kontakt. Moving a step across one of these pairs makes it work with unset or outdated
// values.
constexpr RunStep<C_ZELVARO_MASTERPO, Zustand> kSchritte[] = {
    {"Weltposition", &Weltposition},          // S1a, 1
    {"Basis", &Basis},                        // S2, 2
    {"Nachbarn", &Nachbarn},                  // S4c, 3-5
    {"Optionen", &Optionen},                  // 6
    {"Satin", &Satin},                        // 7
    {"Korpus", &Korpus},                      // S9a, 8
    {"Haengebeschlag", &Haengebeschlag},      // S9c, 9
    {"Mindesthoehe", &Mindesthoehe},          // S10b, 10
    {"Sonderfarbe", &Sonderfarbe},            // 11
    {"Kontakt", &Kontakt},                    // S10d, 12
    {"Kombination", &Kombination},            // S10e, 13
    {"Kinder", &Kinder<C_ZELVARO_MASTERPO>},  // S15, 14
};

}  // namespace

// The table lives in static storage, so it remains valid after this function returns.
template <>
StepTable<C_ZELVARO_MASTERPO, Zustand> VeskaHaengeablauf::Steps<C_ZELVARO_MASTERPO>() {
    return kSchritte;
}

}  // namespace zelvaro_pipelines
