// FALVE room-divider back.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_RAUMTEILER : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_RAUMTEILER();
    ~C_ZELVARO_FALVE_RAUMTEILER() override;
    void Run() override;
};
