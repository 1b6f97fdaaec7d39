// VESKA top plate (new genline).
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU
    : public ZelvaroBauteil<C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900237, .className = "C_ZELVARO_VESKA_GENLINE_DECKPLATTE_NEU", .ownIdAsKey = true
    };
};
