// Point-of-sale cable-opening property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_POS_EIGENSCH_CA : public C_ZELVARO_CL {
public:
    C_ZELVARO_POS_EIGENSCH_CA();
    ~C_ZELVARO_POS_EIGENSCH_CA() override;
    void Run() override;
};
