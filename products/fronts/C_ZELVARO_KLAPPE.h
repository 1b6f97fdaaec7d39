// Flap.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_KLAPPE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_KLAPPE> {
public:
    static constexpr ProductClassData kClass{.furtherKeys = {PID_OPENING_INFILL, PID_FRONT_PART, PID_FRONT_PLATE_PART}};
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_KLAPPE() override;
};
