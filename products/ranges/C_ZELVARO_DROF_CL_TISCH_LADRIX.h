// DROF desk LADRIX charging pad.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCH_LADRIX : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCH_LADRIX();
    ~C_ZELVARO_DROF_CL_TISCH_LADRIX() override;
    void Run() override;
};
