// FALVE fitting shelf.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part, keyed by its own id; the class id must match the literal in its
// constructor.
class C_ZELVARO_FALVE_FI_FACHBODEN : public ZelvaroBauteil<C_ZELVARO_FALVE_FI_FACHBODEN, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900232, .className = "C_ZELVARO_FALVE_FI_FACHBODEN", .ownIdAsKey = true
    };
};
