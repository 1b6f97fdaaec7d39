// Room-divider panel container.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey beside the two front keys, giving it the same class data as
// C_ZELVARO_SEITENBLENDE.
class C_ZELVARO_RT_CONTAINER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_RT_CONTAINER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}};
};
