// TARVO cable-duct property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds a single setting to the shared product template: its own id counts as a key.
class C_ZELVARO_TARVO_EIGENSCH_KABELKANAL
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TARVO_EIGENSCH_KABELKANAL> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
