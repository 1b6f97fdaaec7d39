// UVEN lowboard.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_LOWBOARD : public C_ZELVARO_MASTERPO {
public:
    C_ZELVARO_UVEN_LOWBOARD();
    ~C_ZELVARO_UVEN_LOWBOARD() override;
    void Run() override;
};
