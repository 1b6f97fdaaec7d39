// VOMP carcass.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Gives KettenMaster its two settings for the carcass: ownIdAsKey and the NurStandard chain.
class C_ZELVARO_VOMP_PO_KORPUS : public zelvaro_pipelines::KettenMaster<C_ZELVARO_VOMP_PO_KORPUS> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
