// TARVO top plate.
#pragma once

#include <string>

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_CL_DECKPLATTE : public ZelvaroBauteil<C_ZELVARO_TARVO_CL_DECKPLATTE, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{.classId = 7900150, .className = "C_ZELVARO_TARVO_CL_DECKPLATTE"};

    // The execution the piece is to carry under the key: the toolbox rule under this class's name.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
