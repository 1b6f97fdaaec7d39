// Point-of-sale podium.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_POS_PODEST : public ZelvaroMaster<C_ZELVARO_POS_PODEST, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900194, .className = "C_ZELVARO_POS_PODEST", .ownIdAsKey = true, .furtherKeys = {7900694},
        .initialValues = kInitB | kInitR
    };
};
