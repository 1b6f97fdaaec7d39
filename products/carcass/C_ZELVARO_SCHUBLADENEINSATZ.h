// Drawer insert.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_SCHUBLADENEINSATZ : public C_ZELVARO_CL {
public:
    C_ZELVARO_SCHUBLADENEINSATZ();
    ~C_ZELVARO_SCHUBLADENEINSATZ() override;
    void Run() override;
};
