// Top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part whose kClass carries 7900116, the same id its constructor passes to
// InitProductObject.
class C_ZELVARO_DECKPLATTE : public ZelvaroBauteil<C_ZELVARO_DECKPLATTE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900116, .className = "C_ZELVARO_DECKPLATTE", .furtherKeys = {7900653, 7900671}
    };
};
