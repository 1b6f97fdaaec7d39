// FALVE sideboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

// Chain-driven master element of the VeskaFalve line, keyed by its own id and two further numeric
// keys.
class C_ZELVARO_FALVE_PO_SIDEBOARD
    : public zelvaro_rules::KettenMaster<C_ZELVARO_FALVE_PO_SIDEBOARD, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_FALVE_PO_SIDEBOARD, .className = "C_ZELVARO_FALVE_PO_SIDEBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900861, 7900625}
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::FalveSideboard;
    // Lets the elements beside, above and below it evaluate again.
    ~C_ZELVARO_FALVE_PO_SIDEBOARD() override;
};
