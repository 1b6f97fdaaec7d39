// Bottom plate (under-glazing).
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DECKPLATTE_UNTEN : public C_ZELVARO_CL {
public:
    C_ZELVARO_DECKPLATTE_UNTEN();
    ~C_ZELVARO_DECKPLATTE_UNTEN() override;
    void Run() override;
};
