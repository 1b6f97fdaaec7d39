// DROF desk top passage.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_PLATTE_DURCHLASS : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_PLATTE_DURCHLASS();
    ~C_ZELVARO_DROF_CL_PLATTE_DURCHLASS() override;
    void Run() override;
};
