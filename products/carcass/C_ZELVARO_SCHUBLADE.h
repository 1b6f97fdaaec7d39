// Drawer.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SCHUBLADE : public C_ZELVARO_CL {
public:
    C_ZELVARO_SCHUBLADE();
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_SCHUBLADE() override;
    void Run() override;
};
