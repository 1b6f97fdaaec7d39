// Cable-duct spine part.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Consists of class data for linie::Korpus: beside its own id 7900133 it lists 7900653, 7900671
// and 10006 as further keys.
class C_ZELVARO_CL_RUECKGRAT_BAUTEIL : public ZelvaroBauteil<C_ZELVARO_CL_RUECKGRAT_BAUTEIL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900133, .className = "C_ZELVARO_CL_RUECKGRAT_BAUTEIL", .ownIdAsKey = true,
        .furtherKeys = {7900653, 7900671, 10006}
    };
};
