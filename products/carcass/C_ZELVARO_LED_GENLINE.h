// LED genline.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_LED_GENLINE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LED_GENLINE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
