// GLIMRA lighting.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey alone in kClass; no further keys are listed.
class C_ZELVARO_GLIMRA : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GLIMRA> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
