// DORAN TV-lift element.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Defines an element on the linie::Programme line by constants alone: explicit class id and name,
// its own id as key plus 7900861, and the NurStandard drop chain.
class C_ZELVARO_DORAN_LIFTS_ELEMENT
    : public zelvaro_rules::KettenMaster<C_ZELVARO_DORAN_LIFTS_ELEMENT, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900266, .className = "C_ZELVARO_DORAN_LIFTS_ELEMENT", .ownIdAsKey = true, .furtherKeys = {7900861}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
