// VESKA side-panel set.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures the shared product template with its own id as key and the panel property as a
// further key.
class C_ZELVARO_VESKA_BG_SEITENBLENDE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_VESKA_BG_SEITENBLENDE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_BG_PANEL}};
};
