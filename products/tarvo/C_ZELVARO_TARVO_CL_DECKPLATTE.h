// TARVO top plate.
#pragma once

#include <string>

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_CL_DECKPLATTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TARVO_CL_DECKPLATTE> {
public:

    // The execution the piece is to carry under the key: the toolbox rule under this class's name.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key) override;
};
