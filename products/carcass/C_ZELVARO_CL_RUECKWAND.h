// Back wall.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part described by constants alone: its own id 7900227 serves as a key beside
// 7900867.
class C_ZELVARO_CL_RUECKWAND : public ZelvaroBauteil<C_ZELVARO_CL_RUECKWAND, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900227, .className = "C_ZELVARO_CL_RUECKWAND", .ownIdAsKey = true, .furtherKeys = {7900867}
    };
};
