// PRAVEL front assembly.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Lists separate keys for the front assembly and for its search, beside ownIdAsKey; ZelvaroProdukt
// supplies the behaviour.
class C_ZELVARO_PRAVEL_BG_FRONT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_PRAVEL_BG_FRONT> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_BG_FRONT, PID_BG_FRONT_SEARCH}
    };
};
