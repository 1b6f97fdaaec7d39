// Metal carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/carcass/GriffKorpus.h"

class C_ZELVARO_KORPUS_METALL : public GriffKorpus<C_ZELVARO_KORPUS_METALL> {
public:
    static constexpr ProductClassData kClass{.classId = CLASS_KORPUS_METALL, .className = "C_ZELVARO_KORPUS_METALL"};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::OffenerKorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = false;
};
