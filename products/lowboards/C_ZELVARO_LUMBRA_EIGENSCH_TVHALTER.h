// LUMBRA TV-holder property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Lists 7900704 as a further key beside its own classId 7900171, so the two numbers must not be
// confused.
class C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900171, .className = "C_ZELVARO_LUMBRA_EIGENSCH_TVHALTER", .ownIdAsKey = true,
        .furtherKeys = {7900704}
    };
};
