// Metal carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/GriffKorpus.h"

// Has no kClass in its body; its two constants match the chain and the flag that its drop and drag
// methods pass.
class C_ZELVARO_KORPUS_METALL : public GriffKorpus<C_ZELVARO_KORPUS_METALL> {
public:
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::OffenerKorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = false;
};
