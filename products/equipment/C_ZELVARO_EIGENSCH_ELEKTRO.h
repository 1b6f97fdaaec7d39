// Electrification property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey alone in kClass and leaves the rest to its defaults.
class C_ZELVARO_EIGENSCH_ELEKTRO : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_ELEKTRO> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
