// GLIMRA light strip.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Has the same set-up as C_ZELVARO_GLIMRA, with ownIdAsKey as the single field set.
class C_ZELVARO_GLIMRA_LEISTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GLIMRA_LEISTE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
