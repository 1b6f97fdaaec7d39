// OEM top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures a ZelvaroBauteil on linie::Programme; the id 7900263 must match the one in the
// constructor.
class C_ZELVARO_OEMX_DECKPLATTE : public ZelvaroBauteil<C_ZELVARO_OEMX_DECKPLATTE, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900263, .className = "C_ZELVARO_OEMX_DECKPLATTE", .ownIdAsKey = true
    };
};
