// TARVO cable-duct property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_EIGENSCH_KABELKANAL : public ZelvaroBauteil<C_ZELVARO_TARVO_EIGENSCH_KABELKANAL, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900152, .className = "C_ZELVARO_TARVO_EIGENSCH_KABELKANAL", .ownIdAsKey = true
    };
};
