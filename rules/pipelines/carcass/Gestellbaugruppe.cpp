// The frame assembly's table: base evaluation, its base-frame line laid anew, then the children.
#include "rules/panels/GenlineLinien.h"
#include "rules/pipelines/carcass/Korpusablaeufe.h"
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

StepResult Gestelllinie(C_ZELVARO_CL& assembly, RunContext&) {
    zelvaro_rules::BaueGestellLinie(&assembly);
    return StepResult::Weiter;
}

constexpr RunStep<C_ZELVARO_CL> kGestellablauf[] = {
    {"Basis", static_cast<StepResult (*)(C_ZELVARO_CL&, RunContext&)>(&Basis)},  // 1
    {"Gestelllinie", &Gestelllinie},                                             // 2-5
    {"Kinder", &Kinder<C_ZELVARO_CL>},                                           // 6
};

}  // namespace

template <>
StepTable<C_ZELVARO_CL> Gestellablauf::Steps<C_ZELVARO_CL>() {
    return kGestellablauf;
}

}  // namespace zelvaro_pipelines
