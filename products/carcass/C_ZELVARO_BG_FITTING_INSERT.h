// Fitting-insert assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_BG_FITTING_INSERT : public ZelvaroBauteil<C_ZELVARO_BG_FITTING_INSERT, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900105, .className = "C_ZELVARO_BG_FITTING_INSERT"};
};
