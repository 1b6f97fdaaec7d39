// OEM wall unit.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on the linie::Programme line with the NurStandard chain.
class C_ZELVARO_OEMX_PO_HAENGEELEMENT
    : public zelvaro_rules::KettenMaster<C_ZELVARO_OEMX_PO_HAENGEELEMENT, linie::Programme> {
public:
    // The id equals the 7900261 the constructor passes to InitProductObject; keep both the same.
    static constexpr ProductClassData kClass{
        .classId = 7900261, .className = "C_ZELVARO_OEMX_PO_HAENGEELEMENT", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
