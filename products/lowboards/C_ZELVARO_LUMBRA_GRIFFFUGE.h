// LUMBRA handle groove.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its classId 7900193 is also the number the constructor passes to InitProductObject; change both
// together.
class C_ZELVARO_LUMBRA_GRIFFFUGE : public ZelvaroBauteil<C_ZELVARO_LUMBRA_GRIFFFUGE, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900193, .className = "C_ZELVARO_LUMBRA_GRIFFFUGE", .ownIdAsKey = true
    };
};
