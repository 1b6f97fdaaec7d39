// The plain tables: base evaluation and children, and the frame assemblies' base-frame line between them.
#include "rules/panels/GenlineLinien.h"
#include "rules/pipelines/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

// One table body serves both object types; the cast picks the Basis overload taking Obj.
template <class Obj>
constexpr RunStep<Obj> kGrundablauf[] = {
    {"Basis", static_cast<StepResult (*)(Obj&, RunContext&)>(&Basis)},
    {"Kinder", &Kinder<Obj>},
};

StepResult Gestelllinie(C_ZELVARO_CL& assembly, RunContext&) {
    zelvaro_rules::BaueGestellLinie(&assembly);
    return StepResult::Weiter;
}

// A trace whose last mark is Gestelllinie shows that Basis returned Weiter and Kinder was not
// reached.
constexpr RunStep<C_ZELVARO_CL> kGestellablauf[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},
    {"Gestelllinie", &Gestelllinie},
    {"Kinder", &Kinder<C_ZELVARO_CL>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Grundablauf::Steps<C_ZELVARO_MASTERPO>() {
    // The span only points at the table, which outlives the call because the array has static
    // storage.
    return kGrundablauf<C_ZELVARO_MASTERPO>;
}

template <>
StepTable<C_ZELVARO_CL> Grundablauf::Steps<C_ZELVARO_CL>() {
    return kGrundablauf<C_ZELVARO_CL>;
}

// Gestellablauf has Steps for components only; asking it for a master's table compiles but does
// not link.
template <>
StepTable<C_ZELVARO_CL> Gestellablauf::Steps<C_ZELVARO_CL>() {
    return kGestellablauf;
}

}  // namespace zelvaro_pipelines
