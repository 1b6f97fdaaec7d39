// Generic table.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TISCH : public ZelvaroMaster<C_ZELVARO_TISCH, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900111, .className = "C_ZELVARO_TISCH"};
};
