// LUMBRA lowboard.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

class C_ZELVARO_LUMBRA_LOWBOARD : public zelvaro_pipelines::KettenMaster<C_ZELVARO_LUMBRA_LOWBOARD> {
public:
    static constexpr ProductClassData kClass{
        .ownIdAsKey = true,
        .furtherKeys = {PID_LOWBOARD_MASTER}, .initialValues = kInitB | kInitR
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::LumbraLowboard;
    // Lets the elements beside it evaluate again.
    ~C_ZELVARO_LUMBRA_LOWBOARD() override;

    // The element's width as its last pass saw it, kept just before its children run.
    double GetPreviousWidth() const override { return letzteBreite_; }
    void SetPreviousWidth(double breite) override { letzteBreite_ = breite; }

private:
    double letzteBreite_ = 0.0;
};
