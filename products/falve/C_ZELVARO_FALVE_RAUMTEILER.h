// FALVE room-divider back.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Inherits its behaviour from ZelvaroProdukt; kClass sets ownIdAsKey without any further keys.
class C_ZELVARO_FALVE_RAUMTEILER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_RAUMTEILER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
