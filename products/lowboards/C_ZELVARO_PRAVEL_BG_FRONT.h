// PRAVEL front assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Carries two further keys beside classId 7900170; ZelvaroBauteil supplies the behaviour for the
// Lowboards line.
class C_ZELVARO_PRAVEL_BG_FRONT : public ZelvaroBauteil<C_ZELVARO_PRAVEL_BG_FRONT, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900170, .className = "C_ZELVARO_PRAVEL_BG_FRONT", .ownIdAsKey = true,
        .furtherKeys = {7900729, 7900747}
    };
};
