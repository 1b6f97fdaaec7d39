// UVEN lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Hands its class data and the UvenLowboard chain to KettenMaster as compile-time constants, so
// neither can vary between objects.
class C_ZELVARO_UVEN_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_UVEN_LOWBOARD, linie::Lowboards> {
public:
    // Shares further key 7900694 with the GRENT, LUMBRA and PRAVEL lowboards.
    static constexpr ProductClassData kClass{
        .classId = CLASS_UVEN_LOWBOARD, .className = "C_ZELVARO_UVEN_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::UvenLowboard;
};
