// VESKA PELUNA docking-port property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds a single setting to the shared product template: its own id as key.
class C_ZELVARO_VESKA_EIGENSCH_PELUNA : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_EIGENSCH_PELUNA> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
