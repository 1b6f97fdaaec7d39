// Rear top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Supplies only data, id 7900127 with its own id as key, to the ZelvaroBauteil base for
// linie::Korpus.
class C_ZELVARO_CL_DECKPLATTE_HINTEN : public ZelvaroBauteil<C_ZELVARO_CL_DECKPLATTE_HINTEN, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900127, .className = "C_ZELVARO_CL_DECKPLATTE_HINTEN", .ownIdAsKey = true
    };
};
