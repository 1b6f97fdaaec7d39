// Fitting-insert assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_FITTING_INSERT : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_FITTING_INSERT();
    ~C_ZELVARO_BG_FITTING_INSERT() override;
    void Run() override;
};
