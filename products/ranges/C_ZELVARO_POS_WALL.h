// Point-of-sale wall display.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures a ZelvaroMaster on linie::Programme with further key 7900694 and two initial-value
// flags; id 7900195 matches the constructor's.
class C_ZELVARO_POS_WALL : public ZelvaroMaster<C_ZELVARO_POS_WALL, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900195, .className = "C_ZELVARO_POS_WALL", .ownIdAsKey = true, .furtherKeys = {7900694},
        .initialValues = kInitB | kInitR
    };
};
