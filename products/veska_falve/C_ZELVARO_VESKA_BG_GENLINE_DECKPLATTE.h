// VESKA genline top-plate assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE
    : public ZelvaroBauteil<C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900189, .className = "C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE", .ownIdAsKey = true
    };
};
