// DROF desk frame.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCHGESTELL : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCHGESTELL();
    ~C_ZELVARO_DROF_CL_TISCHGESTELL() override;
    void Run() override;
};
