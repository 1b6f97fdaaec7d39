// VESKA top plate (new genline).
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU();
    ~C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU() override;
    void Run() override;
};
