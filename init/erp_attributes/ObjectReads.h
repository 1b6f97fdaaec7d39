// What the attribute functions of the VELDO and TARVO objects, and of the members, frames, profiles and holders they
// share with other lines, read of a planning object: its named tables (never made by reading), the texts of its
// catalogue options, its topmost planning object and the objects of a class below an object.
#pragma once

#include <string>
#include <vector>

#include "host/QvMcDLL.h"

namespace zelvaro_init {

// The object's named table; null when the object or the table is missing. Reading never makes a table.
const CQxStringDataTable* Tabelle(CPO_QV* object, const std::string& name);
// The cell (column, row) as text; "" when the table or the cell is missing.
std::string Zelle(const CQxStringDataTable* table, QvLong column, QvLong row);
// The rows of the table; 0 when it is missing.
QvLong Zeilen(const CQxStringDataTable* table);
// The entries of one row (its cells from column 0 on); 0 when the table or the row is missing.
QvLong EintraegeDerZeile(const CQxStringDataTable* table, QvLong row);

// The topmost planning object above the object (the object itself when it is one); null when there is none.
CPO_QV* Hoechstes(CPO_QV* object);
// The objects of the class (carried as object key) below the object, within the host's search depth, in walk order.
std::vector<CPO_QV*> Darunter(CPO_QV* object, QvLong classId);
// The object the GUID names; null for an empty or unknown GUID.
CPO_QV* ObjektMitGuid(const std::string& guid);

// The text of the object's catalogue option under its property id (read inherited); fallback when the object's
// model has no such option.
std::string OptionsText(CPO_QV* object, QvLong option, const std::string& fallback = "");
// The text of the catalogue option as the catalogue gives it for the object's model (its own or inherited value,
// else the option's default); the flag is the host's.
std::string AusfuehrungsText(CPO_QV* object, QvLong option, bool flag = true);

// The position number the order lists the object under (the object named by the GUID: itself, or the part it stands
// for). During order production the toolbox hands it back in front of the article ("12*ABC") instead: the number
// before the "*" is the position; the article stays the object's own.
std::string PositionImAuftrag(CPO_QV* object, const std::string& guid, const std::string& article);

}  // namespace zelvaro_init
