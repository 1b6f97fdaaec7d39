// Carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Planning object placed by a drop chain; kAbwurfkette names the same Korpus chain that
// SetAlignByDrop passes explicitly.
class C_ZELVARO_KORPUS : public zelvaro_pipelines::KettenMaster<C_ZELVARO_KORPUS> {
public:
    static constexpr ProductClassData kClass{.initialValues = kInitB};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Korpus;
};
