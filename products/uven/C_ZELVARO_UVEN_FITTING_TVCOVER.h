// UVEN TV-cover fitting.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with nothing but its own id as key.
class C_ZELVARO_UVEN_FITTING_TVCOVER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_UVEN_FITTING_TVCOVER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
