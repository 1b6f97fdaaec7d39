// TARVO LADRIX charging property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with its own id as key plus the accessory property as a
// further key.
class C_ZELVARO_TARVO_EIGENSCH_LADRIX : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TARVO_EIGENSCH_LADRIX> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_ACCESSORY_PROPERTY}};
};
