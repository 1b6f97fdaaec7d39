// SONOS subwoofer.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Behaviour comes from ZelvaroProdukt, which can read kClass through its template argument.
class C_ZELVARO_SONOS_SUBWOOFER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SONOS_SUBWOOFER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
