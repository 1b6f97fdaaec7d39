// Bottom plate (under-glazing).
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Shares both further keys with C_ZELVARO_DECKPLATTE but also sets ownIdAsKey, so 7900125 itself
// is a key here.
class C_ZELVARO_DECKPLATTE_UNTEN : public ZelvaroBauteil<C_ZELVARO_DECKPLATTE_UNTEN, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900125, .className = "C_ZELVARO_DECKPLATTE_UNTEN", .ownIdAsKey = true,
        .furtherKeys = {7900653, 7900671}
    };
};
