// LUMBRA felt-curtain property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Leaves behaviour to ZelvaroProdukt; kClass sets ownIdAsKey and gives no explicit class id.
class C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
