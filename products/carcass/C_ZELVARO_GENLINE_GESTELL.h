// Genline frame.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GENLINE_GESTELL : public C_ZELVARO_CL {
public:
    C_ZELVARO_GENLINE_GESTELL();
    ~C_ZELVARO_GENLINE_GESTELL() override;
    void Run() override;
};
