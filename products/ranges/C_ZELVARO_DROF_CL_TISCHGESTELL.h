// DROF desk frame.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCHGESTELL : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCHGESTELL, linie::Programme> {
public:
    static constexpr ProductClassData kClass{.classId = 7900199, .className = "C_ZELVARO_DROF_CL_TISCHGESTELL"};
};
