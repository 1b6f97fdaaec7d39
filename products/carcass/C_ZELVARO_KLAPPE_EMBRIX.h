// EMBRIX fireplace flap.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Keyed by its own id 7900138 and two further keys; the 7900626 that C_ZELVARO_KLAPPE lists is not
// among them.
class C_ZELVARO_KLAPPE_EMBRIX : public ZelvaroBauteil<C_ZELVARO_KLAPPE_EMBRIX, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900138, .className = "C_ZELVARO_KLAPPE_EMBRIX", .ownIdAsKey = true,
        .furtherKeys = {7900653, 7900671}
    };
};
