// Panel carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/GriffKorpus.h"

// Builds on GriffKorpus, which receives this class as template argument and can so read the three
// constants below.
class C_ZELVARO_BLENDENKORPUS : public GriffKorpus<C_ZELVARO_BLENDENKORPUS> {
public:
    // Initialisers must keep the member order of ProductClassData.
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_CABLE_DUCT, PID_PRINT_BACK_VIEW, PID_CARCASS_PART, PID_CARCASS_PLATE_PART},
        .initialValues = kInitP
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::Blendenkorpus;
    // Fixed at compile time, hence the same for each panel carcass.
    static constexpr bool kWeltrasterUeberProgrammtabelle = true;
    // Removes the electric-drawer connection kits of the plan.
    ~C_ZELVARO_BLENDENKORPUS() override;
};
