// FALVE side panel.
#pragma once

#include "rules/pipelines/Produktklasse.h"

// Configures the shared product template with nothing but its own id as key.
class C_ZELVARO_FALVE_SEITENBLENDE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_SEITENBLENDE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
