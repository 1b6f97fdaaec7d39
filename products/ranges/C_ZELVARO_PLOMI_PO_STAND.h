// PLOMI TV stand.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Supplies KettenMaster with ownIdAsKey and the NurStandard chain; the remaining class settings
// keep their defaults.
class C_ZELVARO_PLOMI_PO_STAND : public zelvaro_pipelines::KettenMaster<C_ZELVARO_PLOMI_PO_STAND> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
