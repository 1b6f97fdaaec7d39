// Frame assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_BG_GESTELL : public C_ZELVARO_CL {
public:
    C_ZELVARO_BG_GESTELL();
    ~C_ZELVARO_BG_GESTELL() override;
    void Run() override;
};
