// LUMBRA bottom cable-opening property.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN : public C_ZELVARO_CL {
public:
    C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN();
    ~C_ZELVARO_LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN() override;
    void Run() override;
};
