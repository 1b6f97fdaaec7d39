// DROF desk.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Supplies KettenMaster with the NurStandard chain and, having no kClass, overrides no class
// setting.
class C_ZELVARO_DROF_PO_SCHREIBTISCH
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_DROF_PO_SCHREIBTISCH> {
public:
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
