// Cable-drilling property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG
    : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = KEY_CLASS_DURCHLASSBOHRUNG, .className = "C_ZELVARO_EIGENSCH_DURCHLASSBOHRUNG", .ownIdAsKey = true
    };
};
