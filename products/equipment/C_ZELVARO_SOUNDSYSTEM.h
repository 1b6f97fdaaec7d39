// Sound system.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SOUNDSYSTEM : public ZelvaroBauteil<C_ZELVARO_SOUNDSYSTEM, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = KEY_CLASS_SOUNDSYSTEM, .className = "C_ZELVARO_SOUNDSYSTEM", .ownIdAsKey = true,
        .furtherKeys = {7900626}
    };
    // Lets the other parts of a split sound system, then its topmost planning object evaluate again.
    ~C_ZELVARO_SOUNDSYSTEM() override;
};
