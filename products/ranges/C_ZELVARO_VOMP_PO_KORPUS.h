// VOMP carcass.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_VOMP_PO_KORPUS : public zelvaro_rules::KettenMaster<C_ZELVARO_VOMP_PO_KORPUS, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900238, .className = "C_ZELVARO_VOMP_PO_KORPUS", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
