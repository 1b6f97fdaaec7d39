// Cut information of a rear top plate.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_CL_DECKPLATTE_HINTEN_CUTINFO> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
