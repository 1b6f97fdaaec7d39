// DORAN model VARNE sideboard.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on the linie::Programme line through constants only.
class C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD
    : public zelvaro_rules::KettenMaster<C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD, linie::Programme> {
public:
    // Id and name are written out here; three further keys, 7900900, 7900861 and 7900766, join
    // ownIdAsKey.
    static constexpr ProductClassData kClass{
        .classId = 7900268, .className = "C_ZELVARO_DORAN_VARNE_PO_SIDEBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900900, 7900861, 7900766}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
