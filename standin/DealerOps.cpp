// The dealer data of the information centre: the dealer information table and the installation's branch.
//
// Where the host leaves the behaviour open:
// - The table holds the rows of the "dealer" section's "infoTable" of every loaded catalogue (in the order of the
//   manufacturers' names, each catalogue's rows in file order): kind, branch, manufacturer, variable, value. A
//   text cell is taken as it is, a number as its JSON text, any other cell and any row that is no array as empty.
//   No catalogue with such a table gives null. The table is built anew on each call.
// - The branch is the environment's branchId (default 0).
#include <string>

#include "host/ObjKitDll.h"
#include "standin/Catalogue.h"
#include "standin/Internal.h"

using namespace atrivo::detail;

CQxStringDataTable* CQvInfoCenter::KantoDealerInfoTableGet() {
    static CQxStringDataTable table;
    table.Reset();
    bool found = false;
    for (const auto& [name, cat] : State().catalogues) {
        const auto section = cat->otherSections.find("dealer");
        if (section == cat->otherSections.end() || !section->second.contains("infoTable")) continue;
        const nlohmann::json& rows = section->second["infoTable"];
        if (!rows.is_array()) continue;
        found = true;
        for (const nlohmann::json& row : rows) {
            const QvLong r = table.GetRowCount();
            table.Set(0, r, std::string());
            if (!row.is_array()) continue;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const nlohmann::json& cell = row[c];
                const std::string text = cell.is_string() ? cell.get<std::string>()
                                         : cell.is_number() ? cell.dump()
                                                            : std::string();
                table.Set(static_cast<QvLong>(c), r, text);
            }
        }
    }
    return found ? &table : nullptr;
}

QvLong CQvInfoCenter::KantoDealerInfoGetFilialeId() { return State().environment.branchId; }
