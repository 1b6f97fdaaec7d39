// Test assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_TEST : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_TEST();
    ~C_ZELVARO_BG_TEST() override;
    void Run() override;
};
