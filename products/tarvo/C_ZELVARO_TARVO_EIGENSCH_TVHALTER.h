// TARVO TV-holder property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template so that the accessory property is a key next to the
// object's own id.
class C_ZELVARO_TARVO_EIGENSCH_TVHALTER
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TARVO_EIGENSCH_TVHALTER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true,
        .furtherKeys = {PID_ACCESSORY_PROPERTY}};
};
