// Genline auxiliary assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_BG_GENLINE_HELPER : public ZelvaroBauteil<C_ZELVARO_BG_GENLINE_HELPER, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900134, .className = "C_ZELVARO_BG_GENLINE_HELPER", .ownIdAsKey = true
    };
};
