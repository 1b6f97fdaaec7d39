// Cable-drilling assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_KABELBOHRUNG : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_KABELBOHRUNG();
    ~C_ZELVARO_BG_KABELBOHRUNG() override;
    void Run() override;
};
