// FALVE cable cut-out.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds no behaviour to ZelvaroProdukt; kClass sets ownIdAsKey and lists no further keys.
class C_ZELVARO_FALVE_CABLECUT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_CABLECUT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
