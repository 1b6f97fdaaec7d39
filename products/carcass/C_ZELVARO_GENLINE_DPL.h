// Genline top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GENLINE_DPL : public C_ZELVARO_CL {
public:
    C_ZELVARO_GENLINE_DPL();
    ~C_ZELVARO_GENLINE_DPL() override;
    void Run() override;
};
