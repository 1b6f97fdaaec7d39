// OEM model KESMO table.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on the linie::Programme line with the NurStandard chain.
class C_ZELVARO_KESMO_OEM_PO_TABLE
    : public zelvaro_rules::KettenMaster<C_ZELVARO_KESMO_OEM_PO_TABLE, linie::Programme> {
public:
    // The id repeats the 7900272 passed to InitProductObject in the constructor; keep them equal.
    static constexpr ProductClassData kClass{
        .classId = 7900272, .className = "C_ZELVARO_KESMO_OEM_PO_TABLE", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
