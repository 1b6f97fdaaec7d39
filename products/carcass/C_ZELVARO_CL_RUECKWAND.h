// Back wall.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_CL_RUECKWAND : public C_ZELVARO_CL {
public:
    C_ZELVARO_CL_RUECKWAND();
    ~C_ZELVARO_CL_RUECKWAND() override;
    void Run() override;
};
