// Door assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_BG_TUER : public ZelvaroBauteil<C_ZELVARO_BG_TUER, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900101, .className = "C_ZELVARO_BG_TUER"};
};
