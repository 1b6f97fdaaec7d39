// VESKA PELUNA docking-port property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part described by class data alone: fixed class id, name, and its own id as key.
class C_ZELVARO_VESKA_EIGENSCH_PELUNA : public ZelvaroBauteil<C_ZELVARO_VESKA_EIGENSCH_PELUNA, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900161, .className = "C_ZELVARO_VESKA_EIGENSCH_PELUNA", .ownIdAsKey = true
    };
};
