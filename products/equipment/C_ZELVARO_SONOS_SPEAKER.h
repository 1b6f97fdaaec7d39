// SONOS speaker.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_SONOS_SPEAKER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_SPEAKER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
