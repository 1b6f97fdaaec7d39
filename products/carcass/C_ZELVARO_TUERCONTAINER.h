// Door container.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TUERCONTAINER : public C_ZELVARO_CL {
public:
    C_ZELVARO_TUERCONTAINER();
    ~C_ZELVARO_TUERCONTAINER() override;
    void Run() override;
};
