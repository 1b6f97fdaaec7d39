// FALVE interior-lighting position.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Has no behaviour of its own: ZelvaroProdukt provides it, and kClass only sets ownIdAsKey.
class C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_INNENBELEUCHTUNG_POS> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
