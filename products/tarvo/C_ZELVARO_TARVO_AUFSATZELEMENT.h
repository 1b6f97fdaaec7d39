// TARVO top unit.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures KettenMaster with ownIdAsKey and a drop chain value named for this class,
// TarvoAufsatzelement, in place of NurStandard.
class C_ZELVARO_TARVO_AUFSATZELEMENT
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TARVO_AUFSATZELEMENT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoAufsatzelement;
};
