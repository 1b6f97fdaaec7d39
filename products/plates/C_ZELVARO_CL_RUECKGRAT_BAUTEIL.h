// Cable-duct spine part.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Adds HOST_KEY_10006 to the two front keys that the top plate and side panel also list.
class C_ZELVARO_CL_RUECKGRAT_BAUTEIL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_RUECKGRAT_BAUTEIL> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART, HOST_KEY_10006}
    };
};
