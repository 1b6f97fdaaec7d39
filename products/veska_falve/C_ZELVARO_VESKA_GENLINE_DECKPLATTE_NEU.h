// VESKA top plate (new genline).
#pragma once

#include <string>

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU
    : public ZelvaroBauteil<C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900237, .className = "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU", .ownIdAsKey = true
    };

    // The execution the piece is to carry under the key: the toolbox rule under this class's name.
    std::string GetAusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key);
};
