// DORAN model PIRKO cabinet.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Leaves all behaviour to KettenMaster and supplies two compile-time constants: ownIdAsKey as the
// only class setting, and the NurStandard chain.
class C_ZELVARO_DORAN_PIRKO_PO_SCHRANK
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_DORAN_PIRKO_PO_SCHRANK> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
