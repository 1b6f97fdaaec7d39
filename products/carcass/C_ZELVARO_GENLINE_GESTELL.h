// Genline frame.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GENLINE_GESTELL : public ZelvaroBauteil<C_ZELVARO_GENLINE_GESTELL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900109, .className = "C_ZELVARO_GENLINE_GESTELL", .typeText = "ZELVARO_GENLINE_GESTELL"
    };
};
