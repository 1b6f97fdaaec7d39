// TARVO top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_CL_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_CL_DECKPLATTE();
    ~C_ZELVARO_TARVO_CL_DECKPLATTE() override;
    void Run() override;
};
