// TV-holder property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_TVHALTER : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_TVHALTER, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900106, .className = "C_ZELVARO_EIGENSCH_TVHALTER", .ownIdAsKey = true
    };
};
