// VESKA open wall unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Chain-driven master element of the VeskaFalve line, keyed by its own id and one further numeric
// key.
class C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN
    : public zelvaro_rules::KettenMaster<C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_VESKA_HAENGEELEMENT_OFFEN, .className = "C_ZELVARO_VESKA_HAENGEELEMENT_OFFEN",
        .ownIdAsKey = true, .furtherKeys = {7900694}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::VeskaHaengeelementOffen;
};
