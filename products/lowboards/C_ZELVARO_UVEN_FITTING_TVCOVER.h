// UVEN TV-cover fitting.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_UVEN_FITTING_TVCOVER : public C_ZELVARO_CL {
public:
    C_ZELVARO_UVEN_FITTING_TVCOVER();
    ~C_ZELVARO_UVEN_FITTING_TVCOVER() override;
    void Run() override;
};
