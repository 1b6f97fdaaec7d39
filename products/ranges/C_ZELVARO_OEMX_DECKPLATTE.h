// OEM top plate.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_OEMX_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_OEMX_DECKPLATTE();
    ~C_ZELVARO_OEMX_DECKPLATTE() override;
    void Run() override;
};
