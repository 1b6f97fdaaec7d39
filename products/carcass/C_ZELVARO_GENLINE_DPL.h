// Genline top plate.
#pragma once

#include <string>

#include "frame/ZelvaroBase.h"

class C_ZELVARO_GENLINE_DPL : public C_ZELVARO_CL {
public:
    C_ZELVARO_GENLINE_DPL();
    ~C_ZELVARO_GENLINE_DPL() override;
    void Run() override;
    // The execution the piece is to carry under the key: the toolbox rule, writing no log line and recording
    // only for a piece of a pre-configured combination.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
