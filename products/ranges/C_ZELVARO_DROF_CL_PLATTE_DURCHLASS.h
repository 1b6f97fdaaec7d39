// DROF desk top passage.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds only the ownIdAsKey setting to what ZelvaroProdukt provides for a product class.
class C_ZELVARO_DROF_CL_PLATTE_DURCHLASS
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_PLATTE_DURCHLASS> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
