// Drawer insert.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds only class data to ZelvaroProdukt: ownIdAsKey is set, further keys are absent.
class C_ZELVARO_SCHUBLADENEINSATZ : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_SCHUBLADENEINSATZ> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
