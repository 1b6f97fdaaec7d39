// SONOS amplifier.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SONOS_AMP : public C_ZELVARO_CL {
public:
    C_ZELVARO_SONOS_AMP();
    ~C_ZELVARO_SONOS_AMP() override;
    void Run() override;
};
