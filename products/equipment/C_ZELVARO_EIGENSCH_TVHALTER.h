// TV-holder property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey alone in kClass, with no further keys listed.
class C_ZELVARO_EIGENSCH_TVHALTER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_TVHALTER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
