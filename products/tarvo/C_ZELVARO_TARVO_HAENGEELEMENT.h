// TARVO wall unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Chain-driven master element: its class data lists two further keys but does not set ownIdAsKey,
// and kAbwurfkette selects the wall unit's drop chain.
class C_ZELVARO_TARVO_HAENGEELEMENT : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TARVO_HAENGEELEMENT> {
public:
    static constexpr ProductClassData kClass{
        .furtherKeys = {PID_LOWBOARD_MASTER, PID_TARVO_WALL_UNIT}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoHaengeelement;
};
