// Project-range front.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_PROJECT_FRONT : public C_ZELVARO_CL {
public:
    C_ZELVARO_PROJECT_FRONT();
    ~C_ZELVARO_PROJECT_FRONT() override;
    void Run() override;
};
