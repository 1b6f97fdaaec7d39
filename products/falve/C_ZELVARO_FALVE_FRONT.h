// FALVE front.
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Contributes only class data; ZelvaroProdukt receives the class as its template argument.
class C_ZELVARO_FALVE_FRONT : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_FALVE_FRONT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
