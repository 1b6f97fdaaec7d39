// SONOS sound bar.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Passes itself to ZelvaroProdukt as template argument, so the base can read kClass.
class C_ZELVARO_SONOS_SOUNDBAR : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_SOUNDBAR> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
