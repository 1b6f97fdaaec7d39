// VESKA genline top-plate assembly.
#pragma once

#include "rules/pipelines/Produktklasse.h"

// Configures the shared product template with its own id as key and no further keys.
class C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_BG_GENLINE_DECKPLATTE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
