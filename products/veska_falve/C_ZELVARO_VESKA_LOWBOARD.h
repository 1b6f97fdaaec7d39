// VESKA lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_VESKA_LOWBOARD();
    ~C_ZELVARO_VESKA_LOWBOARD() override;
    void Run() override;
};
