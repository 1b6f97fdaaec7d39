// Sound system.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SOUNDSYSTEM : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SOUNDSYSTEM> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true,
        .furtherKeys = {PID_OPENING_INFILL}};
    // Lets the other parts of a split sound system, then its topmost planning object evaluate again.
    ~C_ZELVARO_SOUNDSYSTEM() override;
};
