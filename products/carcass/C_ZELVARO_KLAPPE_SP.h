// Flap, SP variant.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part with 7900626 as its single further key; ownIdAsKey stays at its default.
class C_ZELVARO_KLAPPE_SP : public ZelvaroBauteil<C_ZELVARO_KLAPPE_SP, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900121, .className = "C_ZELVARO_KLAPPE_SP", .furtherKeys = {7900626}
    };
};
