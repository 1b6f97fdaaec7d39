// PRAVEL lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_PRAVEL_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_PRAVEL_LOWBOARD();
    ~C_ZELVARO_PRAVEL_LOWBOARD() override;
    void Run() override;
};
