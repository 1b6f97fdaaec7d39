// Sound-system property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_SOUNDSYSTEM : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_SOUNDSYSTEM, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900110, .className = "C_ZELVARO_EIGENSCH_SOUNDSYSTEM", .ownIdAsKey = true
    };
};
