// VESKA side-panel set.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part described by class data alone, with the further key 7900730 beside its own
// id.
class C_ZELVARO_VESKA_BG_SEITENBLENDE : public ZelvaroBauteil<C_ZELVARO_VESKA_BG_SEITENBLENDE, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900157, .className = "C_ZELVARO_VESKA_BG_SEITENBLENDE", .ownIdAsKey = true, .furtherKeys = {7900730}
    };
};
