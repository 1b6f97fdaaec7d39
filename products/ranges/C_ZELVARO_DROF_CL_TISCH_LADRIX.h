// DROF desk LADRIX charging pad.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_LADRIX : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCH_LADRIX, linie::Programme> {
public:
    static constexpr ProductClassData kClass{.classId = 7900202, .className = "C_ZELVARO_DROF_CL_TISCH_LADRIX"};
};
