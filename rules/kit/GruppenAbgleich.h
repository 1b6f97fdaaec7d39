// Settings that belong to a whole row of elements rather than to one element: a newly dropped element takes them
// from the element it was dropped onto, and an element whose setting changed brings the other members of its
// planning group in line, re-running only the members it changed so that a group already alike is left alone.
// Shared by the rules that carry such settings (room divider, handle groove, mounting type, plinth colour).
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"
#include "rules/kit/RuleSupport.h"

namespace zelvaro_rules {

// True while the element is being dropped: the host gives it long 21220 or lists it in its drop-in buffer.
bool WirdAbgelegt(CPO_QV* element);

// The element the dropped element was dropped onto; null when the element is not being dropped or the drop hit
// nothing.
CPO_QV* AblagePartner(CPO_QV* element);

// The live member the row of a planning-group table names (member GUID in column 0); null for a row naming the
// acting element (its GUID given) or no live object.
CPO_QV* AnderesMitglied(const CQxStringDataTable* gruppe, QvLong row, const std::string& eigeneGuid);

// Walks the rows of a planning-group table in order. Rows naming the acting element or no live object are passed
// over; every other member is handed to angleichen, which brings it in line with the acting element and returns
// how many of its values it changed (0 = alike), and is then re-run (HSRun(0)) once per value changed. The row
// count is asked again after every member, since a member's run may change the table. A null table passes
// nothing on.
template <class Angleichen>
void GruppeAngleichen(const CQxStringDataTable* gruppe, const std::string& eigeneGuid, Angleichen&& angleichen) {
    if (gruppe == nullptr) return;
    for (QvLong row = 0; row < gruppe->GetRowCount(); ++row) {
        CPO_QV* member = AnderesMitglied(gruppe, row, eigeneGuid);
        if (member == nullptr) continue;
        const QvLong changes = angleichen(member);
        for (QvLong i = 0; i < changes; ++i) member->HSRun(0);
    }
}

// The element's own table "POGroup" as the planning-group rules left it; null when the element is null or has no
// such table, which the spreading rules then leave alone.
CQxStringDataTable* VorhandeneGruppe(CPO_QV* element);

}  // namespace zelvaro_rules
