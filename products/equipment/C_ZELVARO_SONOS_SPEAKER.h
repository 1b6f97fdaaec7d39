// SONOS speaker.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SONOS_SPEAKER : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_SONOS_SPEAKER();
    ~C_ZELVARO_SONOS_SPEAKER() override;
    void Run() override;
};
