// SONOS subwoofer.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SONOS_SUBWOOFER : public ZelvaroBauteil<C_ZELVARO_SONOS_SUBWOOFER, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900222, .className = "C_ZELVARO_SONOS_SUBWOOFER", .ownIdAsKey = true
    };
};
