// Ceramic table inlay.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and takes its behaviour and other settings from ZelvaroProdukt.
class C_ZELVARO_TABLES_KERAMIKEINLAGE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_TABLES_KERAMIKEINLAGE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
