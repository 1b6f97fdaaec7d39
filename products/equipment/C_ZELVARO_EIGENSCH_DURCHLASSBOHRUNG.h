// Cable-drilling property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Consists of a single constant: ownIdAsKey is set, while id, name and further keys are left out.
class C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
