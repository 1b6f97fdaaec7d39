// VESKA interior-mirror property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with its own id as key and no further keys.
class C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
