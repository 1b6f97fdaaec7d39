// VESKA room divider.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_BG_RAUMTEILER : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_BG_RAUMTEILER();
    ~C_ZELVARO_VESKA_BG_RAUMTEILER() override;
    void Run() override;
};
