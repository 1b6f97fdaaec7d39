// Table (tables range).
#pragma once

#include "rules/pipelines/Produktlinien.h"
#include "rules/placement/DropKetten.h"

class C_ZELVARO_TABLES_TISCH : public zelvaro_rules::KettenMaster<C_ZELVARO_TABLES_TISCH, linie::Programme> {
public:
    static constexpr ProductClassData kClass{
        .classId = 7900174, .className = "C_ZELVARO_TABLES_TISCH", .ownIdAsKey = true, .initialValues = kInitB
    };
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::SeiteImViewer;
};
