// Display cabinet.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/carcass/GriffKorpus.h"

// Handle-resized carcass on the OffenerKorpus chain with four further keys;
// kWeltrasterUeberProgrammtabelle is true, matching the flag in SetActionMove's record, where the
// open and metal carcasses have false.
class C_ZELVARO_VITRINE : public GriffKorpus<C_ZELVARO_VITRINE> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_VITRINE, .className = "C_ZELVARO_VITRINE", .furtherKeys = {7900653, 7900655, 7900671, 7900672},
        .initialValues = kInitP
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::OffenerKorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = true;
};
