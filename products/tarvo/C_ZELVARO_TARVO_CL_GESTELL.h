// TARVO frame part.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Adds only a class id and a class name to the part template of the Tarvo line.
class C_ZELVARO_TARVO_CL_GESTELL : public ZelvaroBauteil<C_ZELVARO_TARVO_CL_GESTELL, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{.classId = 7900146, .className = "C_ZELVARO_TARVO_CL_GESTELL"};
};
