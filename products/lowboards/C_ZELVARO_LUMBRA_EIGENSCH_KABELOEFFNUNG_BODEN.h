// LUMBRA bottom cable-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Behaviour comes from ZelvaroBauteil for the Lowboards line; className is a plain string, so the
// compiler will not catch a missed rename.
class C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN
    : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900165, .className = "C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN", .ownIdAsKey = true
    };
};
