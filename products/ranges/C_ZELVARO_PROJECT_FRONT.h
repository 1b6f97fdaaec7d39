// Project-range front.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_PROJECT_FRONT : public ZelvaroBauteil<C_ZELVARO_PROJECT_FRONT, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900277, .className = "C_ZELVARO_PROJECT_FRONT", .ownIdAsKey = true
    };
};
