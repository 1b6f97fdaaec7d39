// TARVO LADRIX charging property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_EIGENSCH_LADRIX : public ZelvaroBauteil<C_ZELVARO_TARVO_EIGENSCH_LADRIX, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900153, .className = "C_ZELVARO_TARVO_EIGENSCH_LADRIX", .ownIdAsKey = true, .furtherKeys = {7900704}
    };
};
