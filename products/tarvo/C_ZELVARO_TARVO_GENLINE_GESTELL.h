// TARVO genline frame.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Tarvo-line part with a fixed class id whose type text is set apart from its class name.
class C_ZELVARO_TARVO_GENLINE_GESTELL : public ZelvaroBauteil<C_ZELVARO_TARVO_GENLINE_GESTELL, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900147, .className = "C_ZELVARO_TARVO_GENLINE_GESTELL", .typeText = "ZELVARO_GENLINE_GESTELL"
    };
};
