// Genline auxiliary assembly.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Sets only ownIdAsKey in kClass; the class id is left at its default here.
class C_ZELVARO_BG_GENLINE_HELPER : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_BG_GENLINE_HELPER> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
