// UVEN cover panel.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with nothing but its own id as key.
class C_ZELVARO_UVEN_ABDECKUNG : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_UVEN_ABDECKUNG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
