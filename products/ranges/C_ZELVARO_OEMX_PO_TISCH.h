// OEM table.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_OEMX_PO_TISCH : public zelvaro_rules::KettenMaster<C_ZELVARO_OEMX_PO_TISCH, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900262, .className = "C_ZELVARO_OEMX_PO_TISCH", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
