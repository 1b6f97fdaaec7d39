// OEM TV holder.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and takes everything else from ZelvaroProdukt.
class C_ZELVARO_OEMX_TVHALTER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_OEMX_TVHALTER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
