// OEM lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on linie::Programme and adds a destructor that reaches the neighbours.
class C_ZELVARO_OEMX_PO_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_OEMX_PO_LOWBOARD, linie::Programme> {
public:
    // The id comes from the constant CLASS_OEMX_PO_LOWBOARD, not a literal; 7900900 and 7900861
    // are further keys.
    static constexpr ProductClassData kClass{
        .classId = CLASS_OEMX_PO_LOWBOARD, .className = "C_ZELVARO_OEMX_PO_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900900, 7900861}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
    // Lets the elements beside it evaluate again.
    ~C_ZELVARO_OEMX_PO_LOWBOARD() override;
};
