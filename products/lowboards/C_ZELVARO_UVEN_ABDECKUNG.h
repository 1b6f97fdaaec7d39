// UVEN cover panel.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900183 is repeated in the constructor's InitProductObject call, so both must change
// together.
class C_ZELVARO_UVEN_ABDECKUNG : public ZelvaroBauteil<C_ZELVARO_UVEN_ABDECKUNG, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900183, .className = "C_ZELVARO_UVEN_ABDECKUNG", .ownIdAsKey = true
    };
};
