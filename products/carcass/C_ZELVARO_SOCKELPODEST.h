// Plinth podium.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Korpus-line planning object starting from kInitB; KettenMaster takes the class as argument, and
// kAbwurfkette names the same BoardUndPodest chain SetAlignByDrop uses.
class C_ZELVARO_SOCKELPODEST : public zelvaro_rules::KettenMaster<C_ZELVARO_SOCKELPODEST, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_SOCKELPODEST, .className = "C_ZELVARO_SOCKELPODEST", .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::BoardUndPodest;
};
