// Free-standing TV-holder property.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Belongs to the Ausstattung line, unlike the carcass parts, and names its id by
// KEY_CLASS_TVHALTER_FREI; that id and 7900704 are its keys.
class C_ZELVARO_EIGENSCH_TVHALTER_FREI : public ZelvaroBauteil<C_ZELVARO_EIGENSCH_TVHALTER_FREI, linie::Ausstattung> {
public:
    static constexpr ProductClassData kClass{
        .classId = KEY_CLASS_TVHALTER_FREI, .className = "C_ZELVARO_EIGENSCH_TVHALTER_FREI", .ownIdAsKey = true,
        .furtherKeys = {7900704}
    };
};
