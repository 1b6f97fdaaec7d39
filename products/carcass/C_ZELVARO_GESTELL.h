// Frame (rack).
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_GESTELL : public ZelvaroMaster<C_ZELVARO_GESTELL, linie::Korpus> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900102, .className = "C_ZELVARO_GESTELL", .initialValues = kInitB
    };
};
