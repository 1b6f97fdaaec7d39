// ZANTO TV stand.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on linie::Programme with the NurStandard chain.
class C_ZELVARO_ZANTO_PO_STAND : public zelvaro_rules::KettenMaster<C_ZELVARO_ZANTO_PO_STAND, linie::Programme> {
public:
    // The id equals the 7900213 passed in the constructor; the two have to stay equal.
    static constexpr ProductClassData kClass{
        .classId = 7900213, .className = "C_ZELVARO_ZANTO_PO_STAND", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
