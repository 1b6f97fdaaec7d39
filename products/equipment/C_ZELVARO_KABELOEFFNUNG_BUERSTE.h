// Brush cable opening.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_KABELOEFFNUNG_BUERSTE : public ZelvaroBauteil<C_ZELVARO_KABELOEFFNUNG_BUERSTE, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900265, .className = "C_ZELVARO_KABELOEFFNUNG_BUERSTE", .ownIdAsKey = true, .furtherKeys = {7900704}
    };
};
