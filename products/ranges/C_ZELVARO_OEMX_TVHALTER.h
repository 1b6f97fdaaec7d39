// OEM TV holder.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_OEMX_TVHALTER : public ZelvaroBauteil<C_ZELVARO_OEMX_TVHALTER, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900264, .className = "C_ZELVARO_OEMX_TVHALTER", .ownIdAsKey = true
    };
};
