// The plain table: base evaluation and children.
#include "rules/pipelines/core/Ablaeufe.h"

namespace zelvaro_pipelines {

namespace {

// The cast picks the Basis overload for Obj; the row order puts ChildRun after the object's own
// base evaluation.
template <class Obj>
constexpr RunStep<Obj> kGrundablauf[] = {
    {"Basis", static_cast<StepResult (*)(Obj&, RunContext&)>(&Basis)},
    {"Kinder", &Kinder<Obj>},
};

}  // namespace

template <>
StepTable<C_ZELVARO_MASTERPO> Grundablauf::Steps<C_ZELVARO_MASTERPO>() {
    // The returned span owns no rows and stays valid because the array has static storage.
    return kGrundablauf<C_ZELVARO_MASTERPO>;
}

template <>
StepTable<C_ZELVARO_CL> Grundablauf::Steps<C_ZELVARO_CL>() {
    return kGrundablauf<C_ZELVARO_CL>;
}

}  // namespace zelvaro_pipelines
