// TARVO shelf-insert assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures a ZelvaroBauteil on the linie::Tarvo line through constants alone, with explicit id
// 7900148 and ownIdAsKey.
class C_ZELVARO_TARVO_BG_FITTING_INSERT : public ZelvaroBauteil<C_ZELVARO_TARVO_BG_FITTING_INSERT, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900148, .className = "C_ZELVARO_TARVO_BG_FITTING_INSERT", .ownIdAsKey = true
    };
};
