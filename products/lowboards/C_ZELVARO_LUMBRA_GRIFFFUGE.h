// LUMBRA handle groove.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_GRIFFFUGE : public C_ZELVARO_CL {
public:
    C_ZELVARO_LUMBRA_GRIFFFUGE();
    ~C_ZELVARO_LUMBRA_GRIFFFUGE() override;
    void Run() override;
};
