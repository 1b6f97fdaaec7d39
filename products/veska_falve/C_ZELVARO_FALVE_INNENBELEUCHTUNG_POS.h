// FALVE interior-lighting position.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part described by class data alone: a fixed class id, a name, and its own id as
// key.
class C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS
    : public ZelvaroBauteil<C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900275, .className = "C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS", .ownIdAsKey = true
    };
};
