// VESKA rack.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Chain-driven master element of the VeskaFalve line without ownIdAsKey or further keys.
class C_ZELVARO_VESKA_PO_GESTELL : public zelvaro_rules::KettenMaster<C_ZELVARO_VESKA_PO_GESTELL, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_VESKA_PO_GESTELL, .className = "C_ZELVARO_VESKA_PO_GESTELL", .initialValues = kInitB
    };
    // SetAlignByDrop names this chain again instead of reading the constant, so keep the two
    // equal.
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::GestellAnElement;
};
