// UVEN accessory UQZ03.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Its only addition to the product template is its own id as key.
class C_ZELVARO_UVEN_UQZ03 : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_UVEN_UQZ03> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
