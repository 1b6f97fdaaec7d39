// TARVO rack.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"

// Master element keyed by the foot-frame property and started with the kInitB values; its drop
// chain places it at another element.
class C_ZELVARO_TARVO_PO_GESTELL : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TARVO_PO_GESTELL> {
public:
    static constexpr ProductClassData kClass{.furtherKeys = {PID_FOOT_FRAME},
        .initialValues = kInitB};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::GestellAnElement;
};
