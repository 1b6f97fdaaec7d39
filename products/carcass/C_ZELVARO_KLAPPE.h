// Flap.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KLAPPE : public C_ZELVARO_CL {
public:
    C_ZELVARO_KLAPPE();
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_KLAPPE() override;
    void Run() override;
};
