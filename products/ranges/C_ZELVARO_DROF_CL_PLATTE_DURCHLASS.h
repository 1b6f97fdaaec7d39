// DROF desk top passage.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_PLATTE_DURCHLASS : public ZelvaroBauteil<C_ZELVARO_DROF_CL_PLATTE_DURCHLASS, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900201, .className = "C_ZELVARO_DROF_CL_PLATTE_DURCHLASS", .ownIdAsKey = true
    };
};
