// Speaker stand.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_SPKR_PO_STAND : public zelvaro_rules::KettenMaster<C_ZELVARO_SPKR_PO_STAND, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_SPKR_PO_STAND, .className = "C_ZELVARO_SPKR_PO_STAND", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
    // Releases the stand it is paired with.
    ~C_ZELVARO_SPKR_PO_STAND() override;
};
