// FALVE frame and runner rack.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part, keyed by its own id; the class id must match the literal in its
// constructor.
class C_ZELVARO_FALVE_GESTELL_FRAME : public ZelvaroBauteil<C_ZELVARO_FALVE_GESTELL_FRAME, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900235, .className = "C_ZELVARO_FALVE_GESTELL_FRAME", .ownIdAsKey = true
    };
};
