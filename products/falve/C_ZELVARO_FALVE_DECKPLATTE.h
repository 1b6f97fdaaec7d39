// FALVE top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Relies on ZelvaroProdukt for behaviour; ownIdAsKey is the one setting made here.
class C_ZELVARO_FALVE_DECKPLATTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_DECKPLATTE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
