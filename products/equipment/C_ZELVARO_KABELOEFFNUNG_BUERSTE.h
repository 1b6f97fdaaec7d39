// Brush cable opening.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Adds PID_ACCESSORY_PROPERTY as a further key to its own id; kClass names neither class id nor
// class name.
class C_ZELVARO_KABELOEFFNUNG_BUERSTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_KABELOEFFNUNG_BUERSTE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_ACCESSORY_PROPERTY}};
};
