// Speaker stand.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SPKR_PO_STAND : public zelvaro_pipelines::KettenMaster<C_ZELVARO_SPKR_PO_STAND> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
    // Releases the stand it is paired with.
    ~C_ZELVARO_SPKR_PO_STAND() override;
};
