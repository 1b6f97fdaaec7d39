// Side panel.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SEITENBLENDE : public C_ZELVARO_CL {
public:
    C_ZELVARO_SEITENBLENDE();
    ~C_ZELVARO_SEITENBLENDE() override;
    void Run() override;
};
