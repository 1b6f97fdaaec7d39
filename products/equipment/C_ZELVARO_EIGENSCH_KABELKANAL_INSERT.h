// Cable-duct insert property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_KABELKANAL_INSERT
    : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_KABELKANAL_INSERT, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900131, .className = "C_ZELVARO_EIGENSCH_KABELKANAL_INSERT", .ownIdAsKey = true
    };
};
