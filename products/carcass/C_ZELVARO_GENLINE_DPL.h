// Genline top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GENLINE_DPL : public ZelvaroBauteil<C_ZELVARO_GENLINE_DPL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900113, .className = "C_ZELVARO_GENLINE_DPL", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };
};
