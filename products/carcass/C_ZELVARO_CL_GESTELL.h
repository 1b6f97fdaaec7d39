// Frame part.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_CL_GESTELL : public ZelvaroBauteil<C_ZELVARO_CL_GESTELL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900108, .className = "C_ZELVARO_CL_GESTELL"};
};
