// DROF desk top.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCHPLATTE : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCHPLATTE, linie::Programme> {
public:
    static constexpr ProductClassData kClass{.classId = 7900200, .className = "C_ZELVARO_DROF_CL_TISCHPLATTE"};
};
