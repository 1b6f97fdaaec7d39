// UVEN board.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Shares the initial-value flags and further key 7900694 with the UVEN lowboard, but has its own
// drop chain.
class C_ZELVARO_UVEN_UVENBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_UVEN_UVENBOARD, linie::Lowboards> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_UVEN_UVENBOARD, .className = "C_ZELVARO_UVEN_UVENBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694}, .initialValues = kInitB | kInitR
    };
    // Same chain as SetAlignByDrop passes to AbwerfenNachKette; change both together.
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::UvenUvenboard;
};
