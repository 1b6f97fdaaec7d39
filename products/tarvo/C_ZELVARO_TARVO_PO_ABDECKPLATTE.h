// TARVO cover plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets no class data of its own; the class body only picks the Abdeckplatte drop chain.
class C_ZELVARO_TARVO_PO_ABDECKPLATTE
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TARVO_PO_ABDECKPLATTE> {
public:
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Abdeckplatte;
};
