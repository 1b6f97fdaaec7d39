// FALVE front.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_FRONT : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_FRONT();
    ~C_ZELVARO_FALVE_FRONT() override;
    void Run() override;
};
