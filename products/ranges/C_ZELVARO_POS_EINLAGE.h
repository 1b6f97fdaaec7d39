// Point-of-sale inlay.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Configures ZelvaroProdukt for the inlay, with PID_ACCESSORY_PROPERTY as a key beside ownIdAsKey.
class C_ZELVARO_POS_EINLAGE : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_POS_EINLAGE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_ACCESSORY_PROPERTY}};
};
