// FALVE frame and runner rack.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_GESTELL_FRAME : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_GESTELL_FRAME();
    ~C_ZELVARO_FALVE_GESTELL_FRAME() override;
    void Run() override;
};
