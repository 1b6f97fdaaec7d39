// UVEN accessory UQZ03.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900184 is repeated in the constructor's InitProductObject call; keep the two equal.
class C_ZELVARO_UVEN_UQZ03 : public ZelvaroBauteil<C_ZELVARO_UVEN_UQZ03, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900184, .className = "C_ZELVARO_UVEN_UQZ03", .ownIdAsKey = true
    };
};
