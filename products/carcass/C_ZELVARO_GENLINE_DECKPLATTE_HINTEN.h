// Genline rear top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GENLINE_DECKPLATTE_HINTEN : public C_ZELVARO_CL {
public:
    C_ZELVARO_GENLINE_DECKPLATTE_HINTEN();
    ~C_ZELVARO_GENLINE_DECKPLATTE_HINTEN() override;
    void Run() override;
};
