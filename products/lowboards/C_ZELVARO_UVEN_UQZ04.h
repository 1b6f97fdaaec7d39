// UVEN accessory UQZ04.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900185 is repeated in the constructor's InitProductObject call; keep the two equal.
class C_ZELVARO_UVEN_UQZ04 : public ZelvaroBauteil<C_ZELVARO_UVEN_UQZ04, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900185, .className = "C_ZELVARO_UVEN_UQZ04", .ownIdAsKey = true
    };
};
