// DORAN TV lift.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Takes its behaviour from ZelvaroProdukt and sets only ownIdAsKey itself.
class C_ZELVARO_DORAN_LIFTS_TV : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DORAN_LIFTS_TV> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
