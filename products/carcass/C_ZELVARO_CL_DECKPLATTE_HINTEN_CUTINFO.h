// Cut information of a rear top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO : public C_ZELVARO_CL {
public:
    C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO();
    ~C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO() override;
    void Run() override;
};
