// Sound system.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SOUNDSYSTEM : public C_ZELVARO_CL {
public:
    C_ZELVARO_SOUNDSYSTEM();
    // Lets the other parts of a split sound system, then its topmost planning object evaluate again.
    ~C_ZELVARO_SOUNDSYSTEM() override;
    void Run() override;
};
