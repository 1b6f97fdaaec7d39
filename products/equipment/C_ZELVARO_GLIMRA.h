// GLIMRA lighting.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GLIMRA : public ZelvaroBauteil<C_ZELVARO_GLIMRA, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{.classId = 7900175, .className = "C_ZELVARO_GLIMRA", .ownIdAsKey = true};
};
