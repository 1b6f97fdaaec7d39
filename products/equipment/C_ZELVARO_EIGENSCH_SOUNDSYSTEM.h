// Sound-system property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey alone; ZelvaroProdukt is instantiated with the class itself.
class C_ZELVARO_EIGENSCH_SOUNDSYSTEM : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_SOUNDSYSTEM> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
