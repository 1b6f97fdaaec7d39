// OEM table.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Gives KettenMaster two constants for the table: ownIdAsKey and the NurStandard chain.
class C_ZELVARO_OEMX_PO_TISCH : public zelvaro_pipelines::KettenMaster<C_ZELVARO_OEMX_PO_TISCH> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
