// FALVE front.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part; the class id here must match the literal its constructor passes on.
class C_ZELVARO_FALVE_FRONT : public ZelvaroBauteil<C_ZELVARO_FALVE_FRONT, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900229, .className = "C_ZELVARO_FALVE_FRONT", .ownIdAsKey = true
    };
};
