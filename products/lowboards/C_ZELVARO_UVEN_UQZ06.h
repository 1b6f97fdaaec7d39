// UVEN accessory UQZ06.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900186 is repeated in the constructor's InitProductObject call; keep the two equal.
class C_ZELVARO_UVEN_UQZ06 : public ZelvaroBauteil<C_ZELVARO_UVEN_UQZ06, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900186, .className = "C_ZELVARO_UVEN_UQZ06", .ownIdAsKey = true
    };
};
