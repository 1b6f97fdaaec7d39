// Door container.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TUERCONTAINER : public C_ZELVARO_CL {
public:
    C_ZELVARO_TUERCONTAINER();
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_TUERCONTAINER() override;
    void Run() override;
};
