// Point-of-sale cable-opening property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_POS_EIGENSCH_CA : public ZelvaroBauteil<C_ZELVARO_POS_EIGENSCH_CA, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900196, .className = "C_ZELVARO_POS_EIGENSCH_CA", .ownIdAsKey = true, .furtherKeys = {7900704}
    };
};
