// VESKA interior-mirror property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part described by class data alone: a fixed class id, a name, and its own id as
// key.
class C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL
    : public ZelvaroBauteil<C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900163, .className = "C_ZELVARO_VESKA_EIGENSCH_INNENSPIEGEL", .ownIdAsKey = true
    };
};
