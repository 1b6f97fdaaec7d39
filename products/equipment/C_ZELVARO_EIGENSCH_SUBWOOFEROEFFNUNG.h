// Subwoofer-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG
    : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900140, .className = "C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG", .ownIdAsKey = true
    };
};
