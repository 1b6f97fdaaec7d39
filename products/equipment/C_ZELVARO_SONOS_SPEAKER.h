// SONOS speaker.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SONOS_SPEAKER : public ZelvaroMaster<C_ZELVARO_SONOS_SPEAKER, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900224, .className = "C_ZELVARO_SONOS_SPEAKER", .ownIdAsKey = true
    };
};
