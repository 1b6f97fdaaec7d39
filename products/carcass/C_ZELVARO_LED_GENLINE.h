// LED genline.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and nothing else in kClass, so no further keys are listed.
class C_ZELVARO_LED_GENLINE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LED_GENLINE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
