// FALVE fitting shelf.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Leaves all behaviour to ZelvaroProdukt and gives no further keys beside ownIdAsKey.
class C_ZELVARO_FALVE_FI_FACHBODEN : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_FI_FACHBODEN> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
