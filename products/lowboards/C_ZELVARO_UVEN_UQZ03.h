// UVEN accessory UQZ03.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_UQZ03 : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_UQZ03();
    ~C_ZELVARO_UVEN_UQZ03() override;
    void Run() override;
};
