// Drawer.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SCHUBLADE : public ZelvaroBauteil<C_ZELVARO_SCHUBLADE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900117, .className = "C_ZELVARO_SCHUBLADE", .ownIdAsKey = true,
        .furtherKeys = {7900626, 7900653, 7900671}
    };
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_SCHUBLADE() override;
};
