// Test assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_BG_TEST : public ZelvaroBauteil<C_ZELVARO_BG_TEST, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900120, .className = "C_ZELVARO_BG_TEST"};
};
