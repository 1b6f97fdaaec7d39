// SONOS amplifier.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Takes its behaviour from the ZelvaroProdukt base, declaring only its class data here.
class C_ZELVARO_SONOS_AMP : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_AMP> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
