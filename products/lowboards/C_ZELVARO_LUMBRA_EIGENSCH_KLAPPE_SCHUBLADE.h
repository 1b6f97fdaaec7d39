// LUMBRA flap/drawer property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE : public C_ZELVARO_CL {
public:
    C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE();
    ~C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE() override;
    void Run() override;
};
