// OEM model SELKA lowboard.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on the linie::Programme line with the NurStandard chain.
class C_ZELVARO_SELKA_OEM_PO_LOWBOARD
    : public zelvaro_rules::KettenMaster<C_ZELVARO_SELKA_OEM_PO_LOWBOARD, linie::Programme> {
public:
    // Id and name are written out, and 7900766 and 7900861 are keys beside ownIdAsKey.
    static constexpr ProductClassData kClass{
        .classId = 7900274, .className = "C_ZELVARO_SELKA_OEM_PO_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900766, 7900861}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
