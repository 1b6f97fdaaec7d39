// Point-of-sale cable-opening property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures ZelvaroProdukt with ownIdAsKey and, as a further key, PID_ACCESSORY_PROPERTY.
class C_ZELVARO_POS_EIGENSCH_CA : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_POS_EIGENSCH_CA> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_ACCESSORY_PROPERTY}};
};
