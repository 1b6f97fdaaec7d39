// Shelf insert.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EINLEGEBODEN : public ZelvaroBauteil<C_ZELVARO_EINLEGEBODEN, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900225, .className = "C_ZELVARO_EINLEGEBODEN", .ownIdAsKey = true
    };
};
