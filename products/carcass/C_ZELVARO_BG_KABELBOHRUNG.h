// Cable-drilling assembly.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_BG_KABELBOHRUNG : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_KABELBOHRUNG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
