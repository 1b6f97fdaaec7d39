// DROF desk monitor mount.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG
    : public ZelvaroBauteil<C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900203, .className = "C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG"
    };
};
