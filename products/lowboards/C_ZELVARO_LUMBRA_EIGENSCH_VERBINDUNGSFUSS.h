// LUMBRA connecting-foot property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Supplies its identity to ZelvaroBauteil as classId and className; the latter must be updated by
// hand on a rename.
class C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS
    : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900168, .className = "C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS", .ownIdAsKey = true
    };
};
