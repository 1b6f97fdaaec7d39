// VESKA room divider.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with nothing but its own id as key.
class C_ZELVARO_VESKA_BG_RAUMTEILER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_BG_RAUMTEILER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
