// Top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_DECKPLATTE();
    ~C_ZELVARO_DECKPLATTE() override;
    void Run() override;
};
