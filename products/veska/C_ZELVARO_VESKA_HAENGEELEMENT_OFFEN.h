// VESKA open wall unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Chain-driven master element keyed by its own id and the lowboard-master property; it starts with
// the kInitB values and selects its own drop chain.
class C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true, .furtherKeys = {PID_LOWBOARD_MASTER}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::VeskaHaengeelementOffen;
};
