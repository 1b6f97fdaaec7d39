// GLIMRA lighting.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_GLIMRA : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GLIMRA> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
