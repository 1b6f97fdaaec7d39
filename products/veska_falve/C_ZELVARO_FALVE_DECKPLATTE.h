// FALVE top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part; the class id here must match the literal its constructor passes on.
class C_ZELVARO_FALVE_DECKPLATTE : public ZelvaroBauteil<C_ZELVARO_FALVE_DECKPLATTE, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900231, .className = "C_ZELVARO_FALVE_DECKPLATTE", .ownIdAsKey = true
    };
};
