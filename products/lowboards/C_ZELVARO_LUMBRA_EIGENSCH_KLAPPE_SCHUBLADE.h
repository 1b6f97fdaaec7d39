// LUMBRA flap/drawer property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Gives ZelvaroBauteil an explicit classId and className; the string has to be kept equal to the
// C++ name by hand.
class C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE
    : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900167, .className = "C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE", .ownIdAsKey = true
    };
};
