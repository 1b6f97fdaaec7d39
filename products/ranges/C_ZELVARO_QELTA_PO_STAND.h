// QELTA TV stand.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Configures a KettenMaster on linie::Programme with the NurStandard chain.
class C_ZELVARO_QELTA_PO_STAND : public zelvaro_rules::KettenMaster<C_ZELVARO_QELTA_PO_STAND, linie::Programme> {
public:
    // Gives id and name only; ownIdAsKey keeps its default here.
    static constexpr ProductClassData kClass{.classId = 7900209, .className = "C_ZELVARO_QELTA_PO_STAND"};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
