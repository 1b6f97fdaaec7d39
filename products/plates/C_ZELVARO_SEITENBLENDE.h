// Side panel.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Unlike C_ZELVARO_DECKPLATTE, which lists the same two front keys, it also sets ownIdAsKey.
class C_ZELVARO_SEITENBLENDE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SEITENBLENDE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}};
};
