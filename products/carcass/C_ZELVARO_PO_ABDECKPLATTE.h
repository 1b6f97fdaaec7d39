// Cover plate.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Korpus-line planning object that gets its placement from KettenMaster; kAbwurfkette picks the
// Abdeckplatte chain, and kClass lists no keys or initial values.
class C_ZELVARO_PO_ABDECKPLATTE : public zelvaro_rules::KettenMaster<C_ZELVARO_PO_ABDECKPLATTE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_PO_ABDECKPLATTE, .className = "C_ZELVARO_PO_ABDECKPLATTE"
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Abdeckplatte;
};
