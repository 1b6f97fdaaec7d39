// Ceramic table inlay.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TABLES_KERAMIKEINLAGE : public ZelvaroBauteil<C_ZELVARO_TABLES_KERAMIKEINLAGE, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900173, .className = "C_ZELVARO_TABLES_KERAMIKEINLAGE", .ownIdAsKey = true
    };
};
