// UVEN accessory UQZ06.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_UQZ06 : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_UQZ06();
    ~C_ZELVARO_UVEN_UQZ06() override;
    void Run() override;
};
