// LUMBRA lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_LUMBRA_LOWBOARD();
    ~C_ZELVARO_LUMBRA_LOWBOARD() override;
    void Run() override;
};
