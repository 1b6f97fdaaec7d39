// TARVO frame part.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_CL_GESTELL : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_CL_GESTELL();
    ~C_ZELVARO_TARVO_CL_GESTELL() override;
    void Run() override;
};
