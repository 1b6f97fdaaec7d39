// Drawer.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Lists the same three further keys as C_ZELVARO_KLAPPE, but sets ownIdAsKey as well.
class C_ZELVARO_SCHUBLADE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SCHUBLADE> {
public:
    // Designated initialisers must follow the member order of ProductClassData.
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_OPENING_INFILL, PID_FRONT_PART, PID_FRONT_PLATE_PART}
    };
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_SCHUBLADE() override;
};
