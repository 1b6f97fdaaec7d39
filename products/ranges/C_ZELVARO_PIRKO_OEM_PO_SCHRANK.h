// OEM model PIRKO cabinet.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on the linie::Programme line with the NurStandard chain.
class C_ZELVARO_PIRKO_OEM_PO_SCHRANK
    : public zelvaro_rules::KettenMaster<C_ZELVARO_PIRKO_OEM_PO_SCHRANK, linie::Programme> {
public:
    // The id repeats the constructor's 7900270, so the two must be changed together.
    static constexpr ProductClassData kClass{
        .classId = 7900270, .className = "C_ZELVARO_PIRKO_OEM_PO_SCHRANK", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
