// Subwoofer-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Consists of one constant, ownIdAsKey, on top of the ZelvaroProdukt base.
class C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_SUBWOOFEROEFFNUNG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
