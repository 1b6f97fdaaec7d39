// TARVO lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_TARVO_LOWBOARD : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TARVO_LOWBOARD> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_LOWBOARD_MASTER, PID_TARVO_LOWBOARD}, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::TarvoLowboard;

    // Width at the end of the previous Run; 0 before the first Run, which the height-group check of the
    // top units reads as "no previous width". Lives only in memory, not with the plan.
    double GetPreviousWidth() const override { return m_dPreviousWidth; }
    void SetPreviousWidth(double width) override { m_dPreviousWidth = width; }

    // A started animation (state 1 or 2) marks the element until another state clears the mark; the element is
    // evaluated at once, so that its animation suffix follows.
    void AnimationStateChanged(QvLong state) override {
        zelvaro_rules::AnimationMerken(this, state);
        Run();
    }

private:
    double m_dPreviousWidth = 0.0;
};
