// VESKA top-plate assembly.
#pragma once

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_BG_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_BG_DECKPLATTE();
    ~C_ZELVARO_VESKA_BG_DECKPLATTE() override;
    void Run() override;
};
