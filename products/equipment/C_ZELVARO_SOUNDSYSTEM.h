// Sound system.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SOUNDSYSTEM : public C_ZELVARO_CL {
public:
    C_ZELVARO_SOUNDSYSTEM();
    ~C_ZELVARO_SOUNDSYSTEM() override;
    void Run() override;
};
