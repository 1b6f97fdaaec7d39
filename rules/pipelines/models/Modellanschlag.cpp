// Hinges, initial height and rear-wall distance of the model carcasses. A carcass with revolving doors follows a
// change of the hinge side and carries the door finish and "DT" with the hinge side in its executions, so that price
// lists and order texts show them; the VARNE sideboards also carry their push-to-open choice. A PIRKO cabinet is
// held at the initial height its article gives until its placement has settled. A SELKA lowboard that has settled
// against a wall steps forward from it once.
#include <array>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroUtil.h"
#include "host/ObjKitDll.h"
#include "rules/kit/Anfangshoehe.h"
#include "rules/kit/Optionen.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/models/Modellablauf.h"

namespace zelvaro_pipelines::modell {

namespace {

using zelvaro_rules::OptionsId;
using zelvaro_rules::TextUnterId;

// The executions: finish, door function, door finish and the VARNE sideboards' opening.
constexpr QvLong kFinish = 500;
constexpr QvLong kTuerfunktion = 617;
constexpr QvLong kTuerfarbe = 618;
constexpr QvLong kOeffnung = 644;

// The door function: this prefix and the hinge side.
constexpr char kDrehtuer[] = "DT";
// The opening of a VARNE sideboard without a choice of its own.
constexpr char kOeffnungVorgabe[] = "PTO";

// How far the lowboard steps forward from the wall behind it.
constexpr double kWandabstand = 26.5;

struct Mitglied {
    // A carcass without revolving doors is left as it is, finish included.
    bool nurMitDrehtuer = false;
    // The door function's execution is tagged as an object key.
    bool funktionMarkieren = true;
    // The opening is written whether or not the carcass has doors.
    bool oeffnung = false;
};

constexpr std::array<Mitglied, 3> kMitglieder = {{
    // PIRKO cabinets
    {.nurMitDrehtuer = true, .funktionMarkieren = false},
    // VARNE sideboards
    {.oeffnung = true},
    // MUREN models and the TV-lift element
    {},
}};

const Mitglied& MitgliedDer(Anschlagmitglied m) { return kMitglieder[static_cast<std::size_t>(m)]; }

}  // namespace

StepResult FrontAnschlag(C_ZELVARO_MASTERPO& e, RunContext&, Zustand& z) {
    const Mitglied& m = MitgliedDer(z.zeile->anschlag);
    const bool drehtuer = e.F_GL(FN_ZELVARO_DREHTUERKORPUS_L, 0) == 1;
    if (m.nurMitDrehtuer && !drehtuer) return StepResult::Weiter;
    const QvLong k500 = OptionsId(&e, kFinish);
    const QvLong k618 = OptionsId(&e, kTuerfarbe);
    const QvLong k617 = OptionsId(&e, kTuerfunktion);
    if (m.nurMitDrehtuer) GetZelvaroUtil()->Anschlagwechsel(&e);
    TextUnterId(&e, k618, zelvaro_rules::OptionsWertMitVorgabe(&e, kFinish, k500));
    if (m.oeffnung) {
        TextUnterId(&e, OptionsId(&e, kOeffnung), e.GetStringLocal(PID_OEM_SIDEBOARD, kOeffnungVorgabe));
    }
    if (!drehtuer) return StepResult::Weiter;
    if (!m.nurMitDrehtuer) GetZelvaroUtil()->Anschlagwechsel(&e);
    if (m.funktionMarkieren) zelvaro_rules::KeySetzen(&e, k617);
    TextUnterId(&e, k617, kDrehtuer + e.F_GS(FN_ZELVARO_ANSCHLAG_DT_S, ""));
    return StepResult::Weiter;
}

StepResult InitHoehe(C_ZELVARO_MASTERPO& e, RunContext&) {
    zelvaro_rules::AnfangshoeheHalten(&e);
    return StepResult::Weiter;
}

// From the element's first settled run on, the walls behind it are probed; the first contact moves it forward once.
StepResult Wandabstand(C_ZELVARO_MASTERPO& e, RunContext&) {
    if (e.RunCounterGetRunCounterThisSession() <= zelvaro_rules::kAnlauflaeufe) return StepResult::Weiter;
    const CQxStringDataTable* wand = zelvaro_rules::Wandkontakte(&e);
    if (zelvaro_rules::RowsOf(wand) >= 1 && e.GetLongLocal(PID_ONE_TIME_INIT, 0) == 0) {
        e.MovePOFrontBack(-kWandabstand);
        e.AddLong(PID_ONE_TIME_INIT, 1, true);
    }
    return StepResult::Weiter;
}

}  // namespace zelvaro_pipelines::modell
