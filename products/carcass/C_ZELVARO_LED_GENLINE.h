// LED genline.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_LED_GENLINE : public ZelvaroBauteil<C_ZELVARO_LED_GENLINE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900258, .className = "C_ZELVARO_LED_GENLINE", .ownIdAsKey = true
    };
};
