// Cut information of a rear top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO
    : public ZelvaroBauteil<C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900139, .className = "C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO", .ownIdAsKey = true
    };
};
