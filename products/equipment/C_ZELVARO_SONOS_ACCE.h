// SONOS accessory (speaker on stand or wall).
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SONOS_ACCE : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_SONOS_ACCE();
    ~C_ZELVARO_SONOS_ACCE() override;
    void Run() override;
};
