// Shelf insert.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Builds on ZelvaroProdukt and sets ownIdAsKey alone; kClass names no id.
class C_ZELVARO_EINLEGEBODEN : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EINLEGEBODEN> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
