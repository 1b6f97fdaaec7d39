// GRENT lowboard.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Combines the Lowboards line with a drop chain of its own; the base can read both constants
// through its template argument.
class C_ZELVARO_GRENT_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_GRENT_LOWBOARD, linie::Lowboards> {
public:
    // The classId must match the number the constructor passes to InitProductObject.
    static constexpr ProductClassData kClass{
        .classId = 7900179, .className = "C_ZELVARO_GRENT_LOWBOARD", .ownIdAsKey = true, .furtherKeys = {7900694},
        .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::GrentLowboard;
};
