// VESKA side-panel set.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_BG_SEITENBLENDE : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_BG_SEITENBLENDE();
    ~C_ZELVARO_VESKA_BG_SEITENBLENDE() override;
    void Run() override;
};
