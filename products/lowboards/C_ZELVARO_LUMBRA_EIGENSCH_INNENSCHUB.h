// LUMBRA inner-drawer property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// The second template argument ties it to the Lowboards line; a rename has to change the className
// string too.
class C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB
    : public ZelvaroBauteil<C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900166, .className = "C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB", .ownIdAsKey = true
    };
};
