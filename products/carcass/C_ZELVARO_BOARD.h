// Board.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Combines KettenMaster for linie::Korpus with the class data and the drop chain.
class C_ZELVARO_BOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_BOARD, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_BOARD, .className = "C_ZELVARO_BOARD", .initialValues = kInitB
    };
    // Names the same chain that SetAlignByDrop passes explicitly, so changing this constant alone
    // does not alter that call.
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::BoardUndPodest;
};
