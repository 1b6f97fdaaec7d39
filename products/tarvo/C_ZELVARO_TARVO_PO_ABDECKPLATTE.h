// TARVO cover plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TARVO_PO_ABDECKPLATTE
    : public zelvaro_rules::KettenMaster<C_ZELVARO_TARVO_PO_ABDECKPLATTE, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{.classId = 7900144, .className = "C_ZELVARO_TARVO_PO_ABDECKPLATTE"};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Abdeckplatte;
};
