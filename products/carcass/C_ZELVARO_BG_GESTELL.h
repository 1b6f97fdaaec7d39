// Frame assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Describes itself by data alone: kClass carries id 7900107, and the ZelvaroBauteil base is bound
// to linie::Gestelle.
class C_ZELVARO_BG_GESTELL : public ZelvaroBauteil<C_ZELVARO_BG_GESTELL, linie::Gestelle> {
public:
    static constexpr ProductClassData kClass{.classId = 7900107, .className = "C_ZELVARO_BG_GESTELL"};
};
