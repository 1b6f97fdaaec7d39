// Genline frame.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets only typeText in kClass, the class name without its C_ prefix.
class C_ZELVARO_GENLINE_GESTELL : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_GENLINE_GESTELL> {
public:
    static constexpr ProductClassData kClass{.typeText = "ZELVARO_GENLINE_GESTELL"};
};
