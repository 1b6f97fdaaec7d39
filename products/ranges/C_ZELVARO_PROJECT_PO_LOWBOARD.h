// Project-range lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/RuleSupport.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_PROJECT_PO_LOWBOARD
    : public zelvaro_pipelines::KettenMaster<C_ZELVARO_PROJECT_PO_LOWBOARD> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .furtherKeys = {PID_MOUNTING_TYPE}};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::NurStandard;

    // A started animation of the projector lift (state 1 or 2) marks the lowboard until another state clears the
    // mark; the lowboard is evaluated at once, so that its animation suffix follows.
    void AnimationStateChanged(QvLong state) override {
        zelvaro_rules::AnimationMerken(this, state);
        Run();
    }
};
