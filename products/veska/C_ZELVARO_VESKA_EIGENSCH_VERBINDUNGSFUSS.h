// VESKA connecting-foot property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with its own id as key and no further keys.
class C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_EIGENSCH_VERBINDUNGSFUSS> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
