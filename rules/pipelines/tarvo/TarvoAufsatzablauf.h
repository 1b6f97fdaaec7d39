// The TARVO top unit: it checks how it sits on the element below, prices the modules of its connectivity slots as
// additional articles, labels its carcass, keeps its minimum height, prices colour-picker colours, draws a hint
// when its slots are missing, and runs the lighting rules.
#pragma once

#include <string>
#include <string_view>

#include "frame/ZelvaroBase.h"
#include "rules/pipelines/core/Ablauf.h"

namespace zelvaro_pipelines {

struct TarvoAufsatzablauf {
    // What one pass keeps: the colour option and its value, and whether the connectivity slots were set.
    struct Zustand {
        QvLong farbKey = 0;
        std::string farbe;
        bool slotsGesetzt = false;
    };
    template <class Obj>
    static StepTable<Obj, Zustand> Steps();
};
template <>
StepTable<C_ZELVARO_MASTERPO, TarvoAufsatzablauf::Zustand> TarvoAufsatzablauf::Steps<C_ZELVARO_MASTERPO>();

// One connectivity slot's module as an additional article of the top unit: the module feature and its surcharge
// position (102, second). An empty slot ("_") leaves both as they are.
void SetzeZusatzartikel(CPO_QV& aufsatz, std::string_view key, const std::string& modul, QvLong second);

}  // namespace zelvaro_pipelines
