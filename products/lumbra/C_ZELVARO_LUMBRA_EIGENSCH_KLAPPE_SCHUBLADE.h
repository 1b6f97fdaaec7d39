// LUMBRA flap/drawer property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Takes its behaviour from ZelvaroProdukt; neither further keys nor initial values are set here.
class C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
