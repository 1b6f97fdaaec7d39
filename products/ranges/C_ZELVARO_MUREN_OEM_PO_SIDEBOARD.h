// OEM model MUREN sideboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Describes a KettenMaster class through constants and adds no code.
class C_ZELVARO_MUREN_OEM_PO_SIDEBOARD
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_MUREN_OEM_PO_SIDEBOARD> {
public:
    // Two property ids, PID_GLIMRA and PID_MOUNTING_TYPE, serve as keys beside ownIdAsKey.
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_GLIMRA, PID_MOUNTING_TYPE}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;
};
