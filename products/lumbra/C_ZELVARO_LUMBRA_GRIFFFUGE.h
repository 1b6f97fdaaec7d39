// LUMBRA handle groove.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Behaviour comes from ZelvaroProdukt; the class data sets ownIdAsKey and nothing else.
class C_ZELVARO_LUMBRA_GRIFFFUGE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_GRIFFFUGE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
