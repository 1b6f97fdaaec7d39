// OEM TV holder.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_TVHALTER : public C_ZELVARO_CL {
public:
    C_ZELVARO_OEMX_TVHALTER();
    ~C_ZELVARO_OEMX_TVHALTER() override;
    void Run() override;
};
