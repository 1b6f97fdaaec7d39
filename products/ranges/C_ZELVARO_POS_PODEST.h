// Point-of-sale podium.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures ZelvaroProdukt with the further key PID_LOWBOARD_MASTER and the combined
// initial-value flags kInitB and kInitR.
class C_ZELVARO_POS_PODEST : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_POS_PODEST> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true, .furtherKeys = {PID_LOWBOARD_MASTER},
        .initialValues = kInitB | kInitR
    };
};
