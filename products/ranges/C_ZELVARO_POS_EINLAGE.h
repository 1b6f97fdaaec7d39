// Point-of-sale inlay.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_POS_EINLAGE : public ZelvaroBauteil<C_ZELVARO_POS_EINLAGE, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900197, .className = "C_ZELVARO_POS_EINLAGE", .ownIdAsKey = true, .furtherKeys = {7900704}
    };
};
