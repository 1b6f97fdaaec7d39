// Open carcass.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "products/carcass/GriffKorpus.h"

class C_ZELVARO_KORPUS_OFFEN : public GriffKorpus<C_ZELVARO_KORPUS_OFFEN> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_KORPUS_OFFEN, .className = "C_ZELVARO_KORPUS_OFFEN",
        .furtherKeys = {7900653, 7900655, 7900671, 7900672}, .initialValues = kInitP
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::OffenerKorpus;
    static constexpr bool kWeltrasterUeberProgrammtabelle = false;
};
