// GRENT lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GRENT_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_GRENT_LOWBOARD();
    ~C_ZELVARO_GRENT_LOWBOARD() override;
    void Run() override;
};
