// GLIMRA light strip.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GLIMRA_LEISTE : public ZelvaroBauteil<C_ZELVARO_GLIMRA_LEISTE, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900176, .className = "C_ZELVARO_GLIMRA_LEISTE", .ownIdAsKey = true
    };
};
