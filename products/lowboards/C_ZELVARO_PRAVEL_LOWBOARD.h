// PRAVEL lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Differs from the GRENT, LUMBRA and UVEN lowboards in its drop chain: it uses SeiteImViewer
// instead of a chain named after its own range.
class C_ZELVARO_PRAVEL_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_PRAVEL_LOWBOARD, linie::Lowboards> {
public:
    // Initialisers have to keep the member order of ProductClassData.
    static constexpr ProductClassData kClass{
        .classId = CLASS_PRAVEL_LOWBOARD, .className = "C_ZELVARO_PRAVEL_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::SeiteImViewer;
};
