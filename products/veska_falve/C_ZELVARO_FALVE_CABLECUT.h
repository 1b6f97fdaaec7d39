// FALVE cable cut-out.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_CABLECUT : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_CABLECUT();
    ~C_ZELVARO_FALVE_CABLECUT() override;
    void Run() override;
};
