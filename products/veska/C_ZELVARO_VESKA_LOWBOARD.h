// VESKA lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_VESKA_LOWBOARD : public zelvaro_pipelines::KettenMaster<C_ZELVARO_VESKA_LOWBOARD> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_LOWBOARD_MASTER}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::VeskaLowboard;

    // No left or right neighbour of the same class is deeper or higher than the element.
    bool CheckNachbarnHoeheTiefe() override { return zelvaro_pipelines::NachbarnNichtGroesser(this); }
};
