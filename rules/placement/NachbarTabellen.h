// Reading an element's neighbour tables: the table of a face, its rows and the object a row names. Shared by the
// neighbourhood, planning-group and stacking rules.
#pragma once

#include <string>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The object's string table of that name, as the host's container gives it; null for a null object or when the
// container has none to give.
inline CQxStringDataTable* TableOf(CPO_QV* obj, const std::string& name) {
    if (obj == nullptr) return nullptr;
    CTableContainerString* container = obj->GetTableContainer();
    return container != nullptr ? container->GetTablePointer(name) : nullptr;
}

// Number of rows; a table that could not be had counts as one without rows.
inline QvLong RowsOf(const CQxStringDataTable* table) { return table != nullptr ? table->GetRowCount() : 0; }

// The live object whose GUID stands in column 0 of the row; null when the GUID no longer resolves.
inline CPO_QV* ObjectInRow(const CQxStringDataTable* table, QvLong row) {
    if (table == nullptr) return nullptr;
    return GetQvMc()->SearchLObyGuid(table->GetString(0, row, ""), -1);
}

}  // namespace zelvaro_rules
