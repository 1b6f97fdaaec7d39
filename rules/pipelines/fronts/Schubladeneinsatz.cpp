// The drawer insert: while it is booked, its article (the DRTO program has its own), its surcharge position and the
// carcass data the order export reads back from its table "SLEGroup".
#include <set>
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/LogTrail.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/fronts/Fuellungen.h"

namespace zelvaro_pipelines {

namespace {

// Runs a pass over one drawer insert as a fixed list of steps that hand data on in two places. The
// carcass's program goes into the run context and is read again for the position's article and the
// table row. The booking flag lives in the pass's state object, and the article and table steps
// return early on it. Both must therefore be set before those two steps run. Every step here
// returns Weiter, so an insert that is not booked still goes on to the step for its children.
constexpr QvLong kKontaktId = 7900192;
constexpr QvLong kOptionSeitenverglasung = 533;
constexpr QvLong kOptionFronthoehe = 513;
constexpr char kTabelle[] = "SLEGroup";
constexpr char kSchubladeTyp[] = "C_ZELVARO_SCHUBLADE";

// Falls back to the insert itself when it has no topmost object, so the steps use the result
// without a null check.
CPO_QV* Korpus(C_ZELVARO_CL& teil) { return KorpusVon(&teil); }

StepResult Kontaktbox(C_ZELVARO_CL& einsatz, RunContext& context) {
    CPO_QV* korpus = Korpus(einsatz);
    // Stored ahead of the condition below, so later steps have the program even when no contact
    // box is drawn.
    context.program = korpus->GetStringGlobal(HOST_ID_PROGRAM, "", 0);
    if (korpus->F_GL(FN_ZELVARO_DORSK_L, 0) == 0) {
        CClPolygonHelper::PPQuader11(&einsatz, 0, 0, 0, einsatz.GetDimX(), einsatz.GetDimY(), einsatz.GetDimZ(),
                                     kKontaktId, zelvaro_rules::kKontaktboxFlags, false,
                                     zelvaro_rules::kKontaktboxArt, 0);
    }
    return StepResult::Weiter;
}

// Any value but 1 means not booked and is written back as 0.
StepResult Gebucht(C_ZELVARO_CL& einsatz, RunContext&, SchubladeneinsatzZustand& buchung) {
    // The default 0 makes an insert without this property count as not booked.
    if (einsatz.GetLongLocal(PID_DRAWER_INSERT_ACTIVE, 0) != 1) {
        einsatz.AddLong(PID_DRAWER_INSERT_ACTIVE, 0, true);
        buchung.nichtGebucht = true;
    }
    return StepResult::Weiter;
}

StepResult Artikel(C_ZELVARO_CL& einsatz, RunContext& context, SchubladeneinsatzZustand& buchung) {
    if (buchung.nichtGebucht) return StepResult::Weiter;
    const double breite = einsatz.GetDimX();
    const std::string artikel = zelvaro_rules::ZweiBereicheArtikel(&einsatz, "SLE01", breite, einsatz.GetDimZ());
    LogCLFStamp2(0, 34, "C_ZELVARO_SCHUBLADENEINSATZ::Run", "GetDimX(): [%f]", breite);
    // The article found by width and height goes only to this graphic child; the position below
    // books a fixed code instead.
    zelvaro_rules::GeometrieKindWieElement(&einsatz, 20, 11, artikel);
    zelvaro_rules::Aufpreis aufpreis{
        .artikel = context.program == zelvaro_lines::kProgrammDRTO ? "DRSLE01" : "SLE01", .mitMassen = false};
    CPO_QV* position = zelvaro_rules::AufpreisPosition(&einsatz, 1, 0, aufpreis);
    // The position is created with mitMassen off, so the insert's own width, depth and height are
    // written here, provided a position came back.
    if (position != nullptr) {
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, breite);
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, einsatz.GetDimY());
        position->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, einsatz.GetDimZ());
    }
    return StepResult::Weiter;
}

// The drawer that holds a VELD insert, up its owner chain; the insert itself when the chain ends without one.
CPO_QV* Fronthoehentraeger(C_ZELVARO_CL& einsatz, const std::string& programm) {
    if (!zelvaro_lines::IsProgramOf(zelvaro_lines::kVeld, programm)) return &einsatz;
    // Remembers the owners already visited: a repeated one fails the insert and ends the loop, so
    // a circular owner chain cannot run forever.
    std::set<const CPO_QV*> besucht;
    for (CPO_QV* besitzer = einsatz.GetPOFromLO(); besitzer != nullptr && besucht.insert(besitzer).second;
         besitzer = besitzer->GetPOFromLO()) {
        if (besitzer->GetTypeText() == kSchubladeTyp) return besitzer;
    }
    return &einsatz;
}

StepResult Korpusdaten(C_ZELVARO_CL& einsatz, RunContext& context, SchubladeneinsatzZustand& buchung) {
    if (buchung.nichtGebucht) return StepResult::Weiter;
    CPO_QV* korpus = Korpus(einsatz);
    CQxStringDataTable* tabelle = zelvaro_rules::TableOf(&einsatz, kTabelle);
    if (tabelle == nullptr) return StepResult::Weiter;
    // Emptied first, so that row 0 is all the table holds after this step.
    tabelle->Reset();
    // Both conditions must hold: a kLumbra program with front type "KL" writes "LQZ1" as the
    // model, while the same program with another front type writes the carcass's article.
    const bool klappenfront = zelvaro_lines::IsProgramOf(zelvaro_lines::kLumbra, context.program) &&
                              korpus->GetStringLocal(PID_FRONT_TYPE_1, "") == "KL";
    const std::string modell = klappenfront ? "LQZ1" : korpus->GetStringGlobal(HOST_ID_ARTICLE, "", 0);
    const std::string seitenverglasung = zelvaro_rules::OptionsWert(korpus, kOptionSeitenverglasung);
    const std::string fronthoehe =
        zelvaro_rules::OptionsWert(Fronthoehentraeger(einsatz, context.program), kOptionFronthoehe);
    // Columns are addressed by number, so a reader depends on this order: model, width, depth,
    // side glazing, cable duct, front height, article code. The last comes from the insert, not
    // the carcass.
    tabelle->SetString(0, 0, modell);
    tabelle->SetDouble(0, 1, korpus->GetDimX());
    tabelle->SetDouble(0, 2, korpus->GetDimY());
    tabelle->SetString(0, 3, seitenverglasung);
    tabelle->SetLong(0, 4, korpus->GetLongGlobal(PID_CABLE_DUCT_SELECTED, 0, 0));
    tabelle->SetString(0, 5, fronthoehe);
    tabelle->SetString(0, 6, einsatz.GetStringGlobal(HOST_ID_ARTICLE_CODE, "", 0));
    return StepResult::Weiter;
}

// Kontaktbox and Gebucht must stay ahead of Artikel and Korpusdaten, which read the program and
// the flag they set.
constexpr RunStep<C_ZELVARO_CL, SchubladeneinsatzZustand> kSchubladeneinsatz[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Kontaktbox", &Kontaktbox},                                                 // 1-2
    {"Gebucht", &Gebucht},                                                       // 3
    {"Artikel", &Artikel},                                                       // 4-6
    {"Korpusdaten", &Korpusdaten},                                               // 7-9
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 10
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL, SchubladeneinsatzZustand> Schubladeneinsatzablauf::Steps<C_ZELVARO_CL>() {
    return kSchubladeneinsatz;
}

}  // namespace zelvaro_pipelines
