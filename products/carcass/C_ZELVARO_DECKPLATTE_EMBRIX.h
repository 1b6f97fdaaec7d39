// Top plate over an EMBRIX fireplace insert.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DECKPLATTE_EMBRIX : public C_ZELVARO_CL {
public:
    C_ZELVARO_DECKPLATTE_EMBRIX();
    ~C_ZELVARO_DECKPLATTE_EMBRIX() override;
    void Run() override;
};
