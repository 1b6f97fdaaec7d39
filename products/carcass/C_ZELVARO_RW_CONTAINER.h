// Back-wall container.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Carries the same further keys as C_ZELVARO_RT_CONTAINER, with its own id 7900132 as an
// additional key.
class C_ZELVARO_RW_CONTAINER : public ZelvaroBauteil<C_ZELVARO_RW_CONTAINER, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900132, .className = "C_ZELVARO_RW_CONTAINER", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };
};
