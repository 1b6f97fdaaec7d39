// EMBRIX fireplace flap.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and adds the two front keys, but not PID_OPENING_INFILL, which C_ZELVARO_KLAPPE
// does list.
class C_ZELVARO_KLAPPE_EMBRIX : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_KLAPPE_EMBRIX> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}
    };
};
