// DROF desk cable snake.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE : public C_ZELVARO_CL {
public:
    C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE();
    ~C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE() override;
    void Run() override;
};
