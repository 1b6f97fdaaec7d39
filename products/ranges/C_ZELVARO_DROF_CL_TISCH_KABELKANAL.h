// DROF desk cable duct.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCH_KABELKANAL : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCH_KABELKANAL();
    ~C_ZELVARO_DROF_CL_TISCH_KABELKANAL() override;
    void Run() override;
};
