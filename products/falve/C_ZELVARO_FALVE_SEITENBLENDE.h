// FALVE side panel.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Inherits its behaviour from ZelvaroProdukt; unlike C_ZELVARO_SEITENBLENDE, it lists no further
// keys.
class C_ZELVARO_FALVE_SEITENBLENDE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_SEITENBLENDE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
