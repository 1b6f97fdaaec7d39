// TARVO frame assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_BG_GESTELL : public ZelvaroBauteil<C_ZELVARO_TARVO_BG_GESTELL, linie::Gestelle> {
public:
    static constexpr ProductClassData kClass{.classId = 7900145, .className = "C_ZELVARO_TARVO_BG_GESTELL"};
};
