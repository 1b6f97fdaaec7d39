// SONOS speaker.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// The ZelvaroProdukt base supplies the behaviour; this class contributes just its kClass.
class C_ZELVARO_SONOS_SPEAKER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_SPEAKER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
