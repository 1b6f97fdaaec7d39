// LUMBRA inner-drawer property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB : public C_ZELVARO_CL {
public:
    C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB();
    ~C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB() override;
    void Run() override;
};
