// Carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_KORPUS : public zelvaro_rules::KettenMaster<C_ZELVARO_KORPUS, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_KORPUS, .className = "C_ZELVARO_KORPUS", .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Korpus;
};
