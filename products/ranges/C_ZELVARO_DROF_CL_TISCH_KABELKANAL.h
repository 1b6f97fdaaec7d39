// DROF desk cable duct.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_KABELKANAL : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCH_KABELKANAL, linie::Programme> {
public:
    static constexpr ProductClassData kClass{.classId = 7900205, .className = "C_ZELVARO_DROF_CL_TISCH_KABELKANAL"};
};
