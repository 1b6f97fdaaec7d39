// Flap, SP variant.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Leaves ownIdAsKey at its default, so PID_OPENING_INFILL is the only key named here.
class C_ZELVARO_KLAPPE_SP : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_KLAPPE_SP> {
public:
    static constexpr ProductClassData kClass{.furtherKeys = {PID_OPENING_INFILL}};
};
