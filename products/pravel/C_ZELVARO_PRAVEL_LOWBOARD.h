// PRAVEL lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Has the same class data as the LUMBRA lowboard, but follows the SeiteImViewer drop chain.
class C_ZELVARO_PRAVEL_LOWBOARD : public zelvaro_pipelines::KettenMaster<C_ZELVARO_PRAVEL_LOWBOARD> {
public:
    // The two initial-value flags are joined with bitwise or.
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_LOWBOARD_MASTER}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::SeiteImViewer;
};
