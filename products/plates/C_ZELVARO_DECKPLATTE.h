// Top plate.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Lists the two front keys but leaves ownIdAsKey at its default, unlike the side panel.
class C_ZELVARO_DECKPLATTE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DECKPLATTE> {
public:
    static constexpr ProductClassData kClass{.furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}};
};
