// FALVE side panel.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_SEITENBLENDE : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_SEITENBLENDE();
    ~C_ZELVARO_FALVE_SEITENBLENDE() override;
    void Run() override;
};
