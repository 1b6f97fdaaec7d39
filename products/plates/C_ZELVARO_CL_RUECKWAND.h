// Back wall.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and adds PID_BACK_WALL as its one further key; ZelvaroProdukt supplies the
// behaviour.
class C_ZELVARO_CL_RUECKWAND : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_RUECKWAND> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_BACK_WALL}};
};
