// Genline rear top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part made of constants only; its typeText is the class name without the leading C_.
class C_ZELVARO_GENLINE_DECKPLATTE_HINTEN : public ZelvaroBauteil<C_ZELVARO_GENLINE_DECKPLATTE_HINTEN, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900126, .className = "C_ZELVARO_GENLINE_DECKPLATTE_HINTEN",
        .typeText = "ZELVARO_GENLINE_DECKPLATTE_HINTEN"
    };
};
