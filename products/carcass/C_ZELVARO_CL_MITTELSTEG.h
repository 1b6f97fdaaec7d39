// Centre web.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_CL_MITTELSTEG : public ZelvaroBauteil<C_ZELVARO_CL_MITTELSTEG, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{.classId = 7900206, .className = "C_ZELVARO_CL_MITTELSTEG"};
};
