// DORAN model MUREN lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Describes a master on the KettenMaster pipeline by two constants, with no code of its own.
class C_ZELVARO_DORAN_MUREN_PO_LOWBOARD
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_DORAN_MUREN_PO_LOWBOARD> {
public:
    // PID_GLIMRA and PID_MOUNTING_TYPE are keys in addition to ownIdAsKey.
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_GLIMRA, PID_MOUNTING_TYPE}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
