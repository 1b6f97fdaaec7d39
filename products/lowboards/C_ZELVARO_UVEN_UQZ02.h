// UVEN accessory UQZ02.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_UQZ02 : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_UQZ02();
    ~C_ZELVARO_UVEN_UQZ02() override;
    void Run() override;
};
