// Brush cable opening.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_KABELOEFFNUNG_BUERSTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_KABELOEFFNUNG_BUERSTE();
    ~C_ZELVARO_KABELOEFFNUNG_BUERSTE() override;
    void Run() override;
};
