// TARVO wall unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TARVO_HAENGEELEMENT : public zelvaro_rules::KettenMaster<C_ZELVARO_TARVO_HAENGEELEMENT, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_TARVO_HAENGEELEMENT, .className = "C_ZELVARO_TARVO_HAENGEELEMENT",
        .furtherKeys = {7900694, 7900750}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoHaengeelement;
};
