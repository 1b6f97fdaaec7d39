// FALVE cable cut-out.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part; the class id here must match the literal its constructor passes on.
class C_ZELVARO_FALVE_CABLECUT : public ZelvaroBauteil<C_ZELVARO_FALVE_CABLECUT, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900234, .className = "C_ZELVARO_FALVE_CABLECUT", .ownIdAsKey = true
    };
};
