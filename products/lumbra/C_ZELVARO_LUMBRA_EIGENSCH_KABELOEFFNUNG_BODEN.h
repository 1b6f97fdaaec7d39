// LUMBRA bottom cable-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds nothing to the behaviour of ZelvaroProdukt; kClass sets ownIdAsKey and lists no further
// keys.
class C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
