// DORAN TV lift.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DORAN_LIFTS_TV : public ZelvaroBauteil<C_ZELVARO_DORAN_LIFTS_TV, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900267, .className = "C_ZELVARO_DORAN_LIFTS_TV", .ownIdAsKey = true
    };
};
