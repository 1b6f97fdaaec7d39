// UVEN accessory UQZ02.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900182 is repeated in the constructor's InitProductObject call; keep the two equal.
class C_ZELVARO_UVEN_UQZ02 : public ZelvaroBauteil<C_ZELVARO_UVEN_UQZ02, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900182, .className = "C_ZELVARO_UVEN_UQZ02", .ownIdAsKey = true
    };
};
