// Cable-drilling assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_BG_KABELBOHRUNG : public ZelvaroBauteil<C_ZELVARO_BG_KABELBOHRUNG, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900191, .className = "C_ZELVARO_BG_KABELBOHRUNG", .ownIdAsKey = true
    };
};
