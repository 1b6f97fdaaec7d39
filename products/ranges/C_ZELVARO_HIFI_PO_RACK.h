// Hi-fi rack.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Gives KettenMaster its two settings for the rack: ownIdAsKey and the NurStandard drop chain.
class C_ZELVARO_HIFI_PO_RACK : public zelvaro_pipelines::KettenMaster<C_ZELVARO_HIFI_PO_RACK> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
