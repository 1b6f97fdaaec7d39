// Plinth.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_SOCKEL : public ZelvaroBauteil<C_ZELVARO_SOCKEL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900122, .className = "C_ZELVARO_SOCKEL"};
};
