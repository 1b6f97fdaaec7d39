// Sound-system property.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_EIGENSCH_SOUNDSYSTEM : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_SOUNDSYSTEM> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
