// VESKA top plate (new genline).
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"

class C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU : public C_ZELVARO_CL {
public:
    C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU();
    ~C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU() override;
    void Run() override;
    // The execution the piece is to carry under the key: the toolbox rule under this class's name.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
