// Flap.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KLAPPE : public C_ZELVARO_CL {
public:
    C_ZELVARO_KLAPPE();
    ~C_ZELVARO_KLAPPE() override;
    void Run() override;
};
