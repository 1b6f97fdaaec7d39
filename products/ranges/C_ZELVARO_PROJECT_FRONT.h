// Project-range front.
#pragma once

#include "rules/pipelines/Produktklasse.h"

// Sets ownIdAsKey and leaves the rest of the behaviour to ZelvaroProdukt.
class C_ZELVARO_PROJECT_FRONT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_PROJECT_FRONT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
