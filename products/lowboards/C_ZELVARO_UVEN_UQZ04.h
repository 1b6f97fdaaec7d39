// UVEN accessory UQZ04.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_UQZ04 : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_UQZ04();
    ~C_ZELVARO_UVEN_UQZ04() override;
    void Run() override;
};
