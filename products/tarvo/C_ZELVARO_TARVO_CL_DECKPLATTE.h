// TARVO top plate.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"

class C_ZELVARO_TARVO_CL_DECKPLATTE : public C_ZELVARO_CL {
public:
    C_ZELVARO_TARVO_CL_DECKPLATTE();
    ~C_ZELVARO_TARVO_CL_DECKPLATTE() override;
    void Run() override;
    // The execution the piece is to carry under the key: the toolbox rule under this class's name.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
