// SONOS sound bar.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SONOS_SOUNDBAR : public C_ZELVARO_CL {
public:
    C_ZELVARO_SONOS_SOUNDBAR();
    ~C_ZELVARO_SONOS_SOUNDBAR() override;
    void Run() override;
};
