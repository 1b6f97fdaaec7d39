// TARVO rack.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TARVO_PO_GESTELL : public zelvaro_rules::KettenMaster<C_ZELVARO_TARVO_PO_GESTELL, linie::Tarvo> {
public:
    static constexpr ProductClassData kClass{
        .classId = CLASS_TARVO_PO_GESTELL, .className = "C_ZELVARO_TARVO_PO_GESTELL", .furtherKeys = {7900753},
        .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::GestellAnElement;
};
