// DORAN model KESMO table.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Supplies KettenMaster with class data and a drop chain.
class C_ZELVARO_DORAN_KESMO_PO_TABLE
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_DORAN_KESMO_PO_TABLE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    // Same chain as SetAlignByDrop passes on; change both together.
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
