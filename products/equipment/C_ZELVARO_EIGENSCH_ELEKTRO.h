// Electrification property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_ELEKTRO : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_ELEKTRO, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900215, .className = "C_ZELVARO_EIGENSCH_ELEKTRO", .ownIdAsKey = true
    };
};
