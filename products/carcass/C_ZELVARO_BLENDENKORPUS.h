// Panel carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/carcass/GriffKorpus.h"

// Configures the carcass through compile-time constants, which templates above it can read through
// their Derived parameter without an object.
class C_ZELVARO_BLENDENKORPUS : public GriffKorpus<C_ZELVARO_BLENDENKORPUS> {
public:
    // Designated initialisers must follow the field order of ProductClassData, so new entries
    // cannot be added at an arbitrary place.
    static constexpr ProductClassData kClass{
        .classId = CLASS_BLENDENKORPUS, .className = "C_ZELVARO_BLENDENKORPUS", .ownIdAsKey = true,
        .furtherKeys = {7900620, 7900623, 7900655, 7900672}, .initialValues = kInitP
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Blendenkorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = true;
    // Removes the electric-drawer connection kits of the plan.
    ~C_ZELVARO_BLENDENKORPUS() override;
};
