// Door assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_TUER : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_TUER();
    ~C_ZELVARO_BG_TUER() override;
    void Run() override;
};
