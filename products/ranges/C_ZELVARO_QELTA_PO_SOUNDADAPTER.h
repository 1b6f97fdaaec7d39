// QELTA stand sound adapter.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Builds on ZelvaroProdukt, not KettenMaster, so it names no drop chain; only ownIdAsKey is set.
class C_ZELVARO_QELTA_PO_SOUNDADAPTER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_QELTA_PO_SOUNDADAPTER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
