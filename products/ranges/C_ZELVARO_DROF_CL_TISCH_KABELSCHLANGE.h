// DROF desk cable snake.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets ownIdAsKey and otherwise relies on ZelvaroProdukt for the behaviour and remaining settings.
class C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_DROF_CL_TISCH_KABELSCHLANGE> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
