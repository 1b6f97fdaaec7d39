// Sound-system property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_EIGENSCH_SOUNDSYSTEM : public C_ZELVARO_CL {
public:
    C_ZELVARO_EIGENSCH_SOUNDSYSTEM();
    ~C_ZELVARO_EIGENSCH_SOUNDSYSTEM() override;
    void Run() override;
};
