// SONOS sound bar.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SONOS_SOUNDBAR : public ZelvaroBauteil<C_ZELVARO_SONOS_SOUNDBAR, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900221, .className = "C_ZELVARO_SONOS_SOUNDBAR", .ownIdAsKey = true
    };
};
