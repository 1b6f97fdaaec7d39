// Drawer insert.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part made of constants only; its own id 7900192 is the single key it names.
class C_ZELVARO_SCHUBLADENEINSATZ : public ZelvaroBauteil<C_ZELVARO_SCHUBLADENEINSATZ, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900192, .className = "C_ZELVARO_SCHUBLADENEINSATZ", .ownIdAsKey = true
    };
};
