// TARVO subwoofer-opening property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG();
    ~C_ZELVARO_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG() override;
    void Run() override;
};
