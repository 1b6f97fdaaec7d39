// Cable-duct insert property.
#pragma once

#include "rules/pipelines/Produktklasse.h"

class C_ZELVARO_EIGENSCH_KABELKANAL_INSERT
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_KABELKANAL_INSERT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
};
