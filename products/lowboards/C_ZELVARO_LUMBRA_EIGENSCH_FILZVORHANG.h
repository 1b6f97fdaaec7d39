// LUMBRA felt-curtain property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG : public C_ZELVARO_CL {
public:
    C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG();
    ~C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG() override;
    void Run() override;
};
