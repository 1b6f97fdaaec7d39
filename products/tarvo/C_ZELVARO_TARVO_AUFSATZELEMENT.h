// TARVO top unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TARVO_AUFSATZELEMENT
    : public zelvaro_rules::KettenMaster<C_ZELVARO_TARVO_AUFSATZELEMENT, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_TARVO_AUFSATZELEMENT, .className = "C_ZELVARO_TARVO_AUFSATZELEMENT", .ownIdAsKey = true
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoAufsatzelement;
};
