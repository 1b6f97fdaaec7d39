// Cable-drilling assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Asks for its own id as key through kClass, which states no class id itself.
class C_ZELVARO_BG_KABELBOHRUNG : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_KABELBOHRUNG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
