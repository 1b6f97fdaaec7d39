// QELTA stand sound adapter.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_QELTA_PO_SOUNDADAPTER : public ZelvaroBauteil<C_ZELVARO_QELTA_PO_SOUNDADAPTER, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900210, .className = "C_ZELVARO_QELTA_PO_SOUNDADAPTER", .ownIdAsKey = true
    };
};
