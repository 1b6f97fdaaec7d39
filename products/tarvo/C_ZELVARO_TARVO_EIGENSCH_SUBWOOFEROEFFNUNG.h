// TARVO subwoofer-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Tarvo-line part whose class data holds a fixed id and name and also turns on its own id as key.
class C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG
    : public ZelvaroBauteil<C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900151, .className = "C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG", .ownIdAsKey = true
    };
};
