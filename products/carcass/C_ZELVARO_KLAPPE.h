// Flap.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_KLAPPE : public ZelvaroBauteil<C_ZELVARO_KLAPPE, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900118, .className = "C_ZELVARO_KLAPPE", .furtherKeys = {7900626, 7900653, 7900671}
    };
    // Lets its topmost planning object evaluate again.
    ~C_ZELVARO_KLAPPE() override;
};
