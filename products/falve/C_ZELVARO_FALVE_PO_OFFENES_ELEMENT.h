// FALVE open element.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_FALVE_PO_OFFENES_ELEMENT
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_FALVE_PO_OFFENES_ELEMENT> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true, .furtherKeys = {PID_OPEN_ELEMENT, PID_MOUNTING_TYPE, PID_ROOM_DIVIDER}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::FalveOffenesElement;
    // Lets the elements beside, above and below it evaluate again.
    ~C_ZELVARO_FALVE_PO_OFFENES_ELEMENT() override;
};
