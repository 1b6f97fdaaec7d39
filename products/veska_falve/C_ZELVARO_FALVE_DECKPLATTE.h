// FALVE top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_FALVE_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_FALVE_DECKPLATTE();
    ~C_ZELVARO_FALVE_DECKPLATTE() override;
    void Run() override;
};
