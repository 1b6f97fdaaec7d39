// UVEN TV-cover fitting.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900187 is repeated in the constructor's InitProductObject call, so the two must
// stay equal.
class C_ZELVARO_UVEN_FITTING_TVCOVER : public ZelvaroBauteil<C_ZELVARO_UVEN_FITTING_TVCOVER, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900187, .className = "C_ZELVARO_UVEN_FITTING_TVCOVER", .ownIdAsKey = true
    };
};
