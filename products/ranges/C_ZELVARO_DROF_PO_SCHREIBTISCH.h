// DROF desk.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_DROF_PO_SCHREIBTISCH
    : public zelvaro_rules::KettenMaster<C_ZELVARO_DROF_PO_SCHREIBTISCH, linie::Programme> {
public:
    static constexpr ProductClassData kClass{.classId = 7900198, .className = "C_ZELVARO_DROF_PO_SCHREIBTISCH"};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
