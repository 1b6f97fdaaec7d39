// DROF desk cable snake.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE
    : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900204, .className = "C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE", .ownIdAsKey = true
    };
};
