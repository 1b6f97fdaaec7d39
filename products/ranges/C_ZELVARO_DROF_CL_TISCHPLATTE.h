// DROF desk top.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCHPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCHPLATTE();
    ~C_ZELVARO_DROF_CL_TISCHPLATTE() override;
    void Run() override;
};
