// TARVO lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TARVO_LOWBOARD : public zelvaro_rules::KettenMaster<C_ZELVARO_TARVO_LOWBOARD, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_TARVO_LOWBOARD, .className = "C_ZELVARO_TARVO_LOWBOARD", .ownIdAsKey = true,
        .furtherKeys = {7900694, 7900749}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoLowboard;

    // Width at the end of the previous Run; 0 before the first Run, which the height-group check of the
    // top units reads as "no previous width". Lives only in memory, not with the plan.
    double GetPreviousWidth() const { return m_dPreviousWidth; }
    void SetPreviousWidth(double width) { m_dPreviousWidth = width; }

private:
    double m_dPreviousWidth = 0.0;
};
