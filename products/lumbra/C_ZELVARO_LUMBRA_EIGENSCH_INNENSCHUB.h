// LUMBRA inner-drawer property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Contributes only ownIdAsKey; ZelvaroProdukt receives the class itself and supplies the
// behaviour.
class C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_LUMBRA_EIGENSCH_INNENSCHUB> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
