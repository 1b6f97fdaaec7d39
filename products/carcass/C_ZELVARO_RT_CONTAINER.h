// Room-divider panel container.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part keyed by its own id 7900124, the one its constructor passes, and two further
// keys.
class C_ZELVARO_RT_CONTAINER : public ZelvaroBauteil<C_ZELVARO_RT_CONTAINER, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900124, .className = "C_ZELVARO_RT_CONTAINER", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };
};
