// Top plate over an EMBRIX fireplace insert.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_DECKPLATTE_EMBRIX : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DECKPLATTE_EMBRIX> {
public:
    static constexpr ProductClassData kClass{.furtherKeys = {PID_FRONT_PART, PID_FRONT_PLATE_PART}};
};
