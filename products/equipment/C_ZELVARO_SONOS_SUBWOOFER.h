// SONOS subwoofer.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SONOS_SUBWOOFER : public C_ZELVARO_CL {
public:
    C_ZELVARO_SONOS_SUBWOOFER();
    ~C_ZELVARO_SONOS_SUBWOOFER() override;
    void Run() override;
};
