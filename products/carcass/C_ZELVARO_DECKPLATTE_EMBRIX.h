// Top plate over an EMBRIX fireplace insert.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DECKPLATTE_EMBRIX : public ZelvaroBauteil<C_ZELVARO_DECKPLATTE_EMBRIX, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900137, .className = "C_ZELVARO_DECKPLATTE_EMBRIX", .furtherKeys = {7900653, 7900671}
    };
};
