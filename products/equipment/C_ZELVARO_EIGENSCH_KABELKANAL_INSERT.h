// Cable-duct insert property.
#pragma once

#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_EIGENSCH_KABELKANAL_INSERT
    : public zelvaro_pipelines::ZelvaroProdukt<C_ZELVARO_EIGENSCH_KABELKANAL_INSERT> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true};
    // A made or destroyed insert changes the scene's list of power-strip places.
    C_ZELVARO_EIGENSCH_KABELKANAL_INSERT();
    ~C_ZELVARO_EIGENSCH_KABELKANAL_INSERT() override;
};
