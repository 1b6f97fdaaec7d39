// Hi-fi rack.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_HIFI_PO_RACK : public zelvaro_rules::KettenMaster<C_ZELVARO_HIFI_PO_RACK, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900239, .className = "C_ZELVARO_HIFI_PO_RACK", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
