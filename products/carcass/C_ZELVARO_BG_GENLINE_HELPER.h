// Genline auxiliary assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_GENLINE_HELPER : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_GENLINE_HELPER();
    ~C_ZELVARO_BG_GENLINE_HELPER() override;
    void Run() override;
};
