// Open carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/GriffKorpus.h"

// Resized by handles and placed by the OffenerKorpus chain; unlike the metal carcass, it lists
// front and carcass part keys and starts from kInitP.
class C_ZELVARO_KORPUS_OFFEN : public GriffKorpus<C_ZELVARO_KORPUS_OFFEN> {
public:
    static constexpr ProductClassData kClass{
        .furtherKeys = {PID_FRONT_PART, PID_CARCASS_PART, PID_FRONT_PLATE_PART, PID_CARCASS_PLATE_PART},
        .initialValues = kInitP
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::OffenerKorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = false;
};
