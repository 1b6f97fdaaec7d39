// LUMBRA lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Joins the Lowboards line to the LumbraLowboard drop chain through KettenMaster.
class C_ZELVARO_LUMBRA_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_LUMBRA_LOWBOARD, linie::Lowboards> {
public:
    // Takes its classId from a named constant, while the constructor passes a literal number. The
    // two initial-value flags are combined with bitwise or.
    static constexpr ProductClassData kClass{
        .classId = CLASS_LUMBRA_LOWBOARD, .className = "C_ZELVARO_LUMBRA_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::LumbraLowboard;
    // Lets the elements beside it evaluate again.
    ~C_ZELVARO_LUMBRA_LOWBOARD() override;
};
