// DROF desk monitor mount.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG();
    ~C_ZELVARO_DROF_CL_TISCH_MONITORHALTERUNG() override;
    void Run() override;
};
