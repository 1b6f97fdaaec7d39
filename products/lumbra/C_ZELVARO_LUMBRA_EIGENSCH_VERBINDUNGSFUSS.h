// LUMBRA connecting-foot property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Relies on ZelvaroProdukt for its behaviour and states only ownIdAsKey in its class data.
class C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_EIGENSCH_VERBINDUNGSFUSS> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
