// FALVE frame and runner rack.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_FALVE_GESTELL_FRAME : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_GESTELL_FRAME> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
