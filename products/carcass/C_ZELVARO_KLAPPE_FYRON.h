// FYRON fireplace flap.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Has the same keys set-up as C_ZELVARO_KLAPPE_EMBRIX, own id plus 7900653 and 7900671; only id
// and name differ.
class C_ZELVARO_KLAPPE_FYRON : public ZelvaroBauteil<C_ZELVARO_KLAPPE_FYRON, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900136, .className = "C_ZELVARO_KLAPPE_FYRON", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };
};
