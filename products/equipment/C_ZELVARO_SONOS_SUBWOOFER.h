// SONOS subwoofer.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_SONOS_SUBWOOFER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_SUBWOOFER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
