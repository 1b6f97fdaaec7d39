// Scenes of the ERP attribute derivation: catalogue rows that hand each attribute of a group to an ERP variable of
// the attribute's own name, and the variables an object holds afterwards.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"

namespace atrivo::test {

// Rows of a program's "-ERP-ATTRIBUTES": each key of the group becomes the variable of the same name, with the
// value mapping of the mode.
inline nlohmann::json ErpAttributeRows(const std::string& group, std::initializer_list<const char*> keys,
                                       const std::string& mode = "0") {
    nlohmann::json rows = nlohmann::json::array();
    for (const char* key : keys) rows.push_back(nlohmann::json::array({group, key, key, mode}));
    return rows;
}

// A program's "-ERP-GROUP-ID": each article in the group.
inline nlohmann::json ErpGroupRows(const std::string& group, std::initializer_list<const char*> articles) {
    nlohmann::json rows = nlohmann::json::array();
    for (const char* article : articles) rows.push_back(nlohmann::json::array({article, group}));
    return {{"keyColumns", 1}, {"rows", rows}};
}

// The object's ERP variables (its numbered table 400) as "name=value", in the order first written.
inline std::vector<std::string> ErpVariablesOf(CPO_QV* object) {
    std::vector<std::string> out;
    const CQxStringDataTable* table = object->GetTableContainerNumbered()->GetTable(400);
    for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
        out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
    }
    return out;
}

// Appends the rows to the object's table of that name (made when missing), cell by cell from column 0.
inline void AppendRows(CPO_QV* object, const std::string& name,
                       std::initializer_list<std::initializer_list<const char*>> rows) {
    CQxStringDataTable* table = object->GetTableContainer()->GetTablePointer(name);
    for (const auto& cells : rows) {
        const QvLong row = table->GetRowCount();
        QvLong column = 0;
        for (const char* cell : cells) table->Set(column++, row, cell);
    }
}

}  // namespace atrivo::test
