// FALVE side panel.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_FALVE_SEITENBLENDE : public ZelvaroBauteil<C_ZELVARO_FALVE_SEITENBLENDE, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900230, .className = "C_ZELVARO_FALVE_SEITENBLENDE", .ownIdAsKey = true
    };
};
