// DORAN model TOLKE lowboard.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures KettenMaster for this lowboard; ownIdAsKey is the only class setting given, the other
// ProductClassData fields keep their defaults.
class C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_DORAN_TOLKE_PO_LOWBOARD> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
