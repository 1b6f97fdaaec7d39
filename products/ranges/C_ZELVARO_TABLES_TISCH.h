// Table (tables range).
#pragma once

#include "rules/pipelines/Produktlinien.h"

// Configures KettenMaster with ownIdAsKey, the single initial-value flag kInitB and the
// SeiteImViewer drop chain.
class C_ZELVARO_TABLES_TISCH : public zelvaro_pipelines::KettenMaster<C_ZELVARO_TABLES_TISCH> {
public:
    static constexpr ProductClassData kClass{.ownIdAsKey = true, .initialValues = kInitB};
    static constexpr zelvaro_rules::Abwurfkette kAbwurfkette = zelvaro_rules::Abwurfkette::SeiteImViewer;
};
