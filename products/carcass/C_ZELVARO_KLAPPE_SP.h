// Flap, SP variant.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KLAPPE_SP : public C_ZELVARO_CL {
public:
    C_ZELVARO_KLAPPE_SP();
    ~C_ZELVARO_KLAPPE_SP() override;
    void Run() override;
};
