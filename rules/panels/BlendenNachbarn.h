// What the panel rules read of a carcass's neighbour tables besides the live neighbour a row names (in the rule
// kit): whether a neighbour belongs to the panel family, and the column layout of the tables.
#pragma once

#include "frame/ZelvaroPropertyIds.h"
#include "host/CQvMath.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

// Columns of a contact row: the contact along the face's first edge (2, 3) and its second edge (4, 5).
inline constexpr QvLong kErsteKanteVon = 2;
inline constexpr QvLong kErsteKanteBis = 3;
inline constexpr QvLong kZweiteKanteVon = 4;
inline constexpr QvLong kZweiteKanteBis = 5;

// Lengths are equal within this tolerance.
inline constexpr double kBlendenToleranz = 0.001;

// A contact value of the row.
inline double Kontakt(const CQxStringDataTable* table, QvLong row, QvLong column) {
    return table->GetDouble(column, row, 0.0, -1, 0);
}

// Panel carcasses and the carcasses combined with them carry the panel-family mark.
inline bool IstBlendenfamilie(const CPO_QV* obj) { return obj->GetLongGlobal(PID_PANEL_CARCASS, 0, 0) != 0; }

inline bool IstBlendenkorpus(const CPO_QV* obj) { return obj->GetClassID() == CLASS_BLENDENKORPUS; }
inline bool IstOffenerKorpus(const CPO_QV* obj) { return obj->GetClassID() == CLASS_KORPUS_OFFEN; }

}  // namespace zelvaro_rules
