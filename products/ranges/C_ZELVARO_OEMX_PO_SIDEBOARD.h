// OEM sideboard.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on linie::Programme with the NurStandard chain.
class C_ZELVARO_OEMX_PO_SIDEBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_OEMX_PO_SIDEBOARD, linie::Programme> {
public:
    // Id 7900259 matches the constructor's; 7900900 and 7900861 are keys beside ownIdAsKey.
    static constexpr ProductClassData kClass{
        .classId = 7900259, .className = "C_ZELVARO_OEMX_PO_SIDEBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900900, 7900861}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
