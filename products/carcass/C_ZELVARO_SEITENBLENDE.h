// Side panel.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Korpus-line part keyed by its own id 7900115 as well as by 7900653 and 7900671.
class C_ZELVARO_SEITENBLENDE : public ZelvaroBauteil<C_ZELVARO_SEITENBLENDE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900115, .className = "C_ZELVARO_SEITENBLENDE", .ownIdAsKey = true, .furtherKeys = {7900653, 7900671}
    };
};
