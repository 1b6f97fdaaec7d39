// FALVE room-divider back.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part, keyed by its own id; the class id must match the literal in its
// constructor.
class C_ZELVARO_FALVE_RAUMTEILER : public ZelvaroBauteil<C_ZELVARO_FALVE_RAUMTEILER, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900236, .className = "C_ZELVARO_FALVE_RAUMTEILER", .ownIdAsKey = true
    };
};
