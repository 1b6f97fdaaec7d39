// The sound adapter between a QELTA or KRELL stand and the sound bar on it: its contact box, its label and surcharge
// by its type, and the extra height it gives the stand (FN_ZELVARO_ADDITIONAL_DZ_D on the topmost planning object),
// by the stand's program and the adapter type.
#include <string>

#include "frame/ProductLines.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "rules/kit/Aufpreise.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/core/Ablaeufe.h"
#include "rules/pipelines/stands/Staender.h"

namespace zelvaro_pipelines {

namespace {

constexpr QvLong kSlotBeschriftung[2] = {10, 100};
constexpr QvLong kSlotAufpreis[2] = {1, 0};

// The extra height of the adapter type on a stand of the program; 0 for every other pair.
double Zusatzhoehe(const std::string& programm, const std::string& typ) {
    if (programm == zelvaro_lines::kProgrammQELTA) return typ == "ADSB6" ? 20.0 : 0.0;
    if (programm == zelvaro_lines::kProgrammKRELL) {
        if (typ == "ADSB4" || typ == "ADSB5" || typ == "ADSB7") return 70.0;
        if (typ == "ADSB6") return 120.0;
    }
    return 0.0;
}

void HoeheSetzen(CPO_QV* oben, double hoehe) {
    if (oben != nullptr) oben->F_SD(FN_ZELVARO_ADDITIONAL_DZ_D, hoehe);
}

// The adapter's box and type; an adapter without type gives its stand no extra height and draws nothing (the
// surcharge of an earlier type then books nothing), its children still take their turn.
StepResult Adapter(C_ZELVARO_CL& a, RunContext& c) {
    c.manufacturer = zelvaro_rules::ManufacturerOf(&a);
    c.program = zelvaro_rules::ProgramOf(&a);
    CPO_QV* oben = ClTools::SearchHighestPo(&a, 1, 0, 0, false);
    a.AddKey(PID_SOUND_ADAPTER);
    zelvaro_rules::KontaktboxMitMassen(&a, PID_SOUND_ADAPTER);
    const std::string typ = a.GetStringLocal(PID_SOUND_ADAPTER, "");
    if (typ.empty()) {
        HoeheSetzen(oben, 0.0);
        a.ChildRun(0);
        return StepResult::Passende;
    }
    zelvaro_rules::GeometrieKindWieElement(&a, kSlotBeschriftung[0], kSlotBeschriftung[1], typ);
    zelvaro_rules::AufpreisPosition(&a, kSlotAufpreis[0], kSlotAufpreis[1],
                                    {.artikel = typ, .masse = {a.GetDimX(), a.GetDimY(), a.GetDimZ()}});
    HoeheSetzen(oben, 0.0);
    HoeheSetzen(oben, Zusatzhoehe(c.program, typ));
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kSoundadapter[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},
    {"Adapter", &Adapter},
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Soundadapterablauf::Steps<C_ZELVARO_CL>() {
    return kSoundadapter;
}

}  // namespace zelvaro_pipelines
