// TARVO TV-holder property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_EIGENSCH_TVHALTER : public ZelvaroBauteil<C_ZELVARO_TARVO_EIGENSCH_TVHALTER, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = KEY_CLASS_TARVO_TVHALTER, .className = "C_ZELVARO_TARVO_EIGENSCH_TVHALTER", .ownIdAsKey = true,
        .furtherKeys = {7900704}
    };
};
