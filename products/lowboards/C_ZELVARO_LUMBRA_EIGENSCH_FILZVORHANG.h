// LUMBRA felt-curtain property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Belongs to the Lowboards line through the second template argument; className repeats the C++
// name and must follow a rename.
class C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG
    : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900172, .className = "C_ZELVARO_LUMBRA_EIGENSCH_FILZVORHANG", .ownIdAsKey = true
    };
};
