// VESKA top-plate assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// VeskaFalve-line part with one further key beside its own id; the class id must match its
// constructor's literal.
class C_ZELVARO_VESKA_BG_DECKPLATTE : public ZelvaroBauteil<C_ZELVARO_VESKA_BG_DECKPLATTE, linie::VeskaFalve> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900158, .className = "C_ZELVARO_VESKA_BG_DECKPLATTE", .ownIdAsKey = true, .furtherKeys = {7900730}
    };
};
