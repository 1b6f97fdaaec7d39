// SONOS amplifier.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SONOS_AMP : public ZelvaroBauteil<C_ZELVARO_SONOS_AMP, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900223, .className = "C_ZELVARO_SONOS_AMP", .ownIdAsKey = true
    };
};
