// VESKA lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Chain-driven master element of the VeskaFalve line that starts with two initial-value flags
// combined.
class C_ZELVARO_VESKA_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_VESKA_LOWBOARD, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_VESKA_LOWBOARD, .className = "C_ZELVARO_VESKA_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::VeskaLowboard;
};
