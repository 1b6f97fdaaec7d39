// Query tables of the information centre: a catalogue table in the query form ({keyColumns, rows}) answers a
// search by its key columns.
//
// Where the host leaves the behaviour open:
// - The table is the object's inherited program + the table argument, looked up without regard to case in the
//   catalogue of the object's manufacturer; a plain table (no key columns) lets its first row match.
// - Key cells compare exactly with the search values, an empty search value matching only an empty cell; a "*"
//   cell matches any value. Search values beyond the table's key columns play no part.
// - The result is the cell resultColumn places after the key cells of the first matching row; a missing cell, a
//   negative column, a missing table or no matching row give "". The two flags are not used.
// - The form without an object takes the table of the named manufacturer's catalogue and program; the comparison
//   modes after the search values are not used (values compare exactly as above).
// - CQxStringDataTableQuery: a row matches when every filtered column's cell (a missing one reads "") equals the
//   filter's value; the rows are given ascending. The filter mode is not used.
// - QueryTableGetInfoList gives that cell of every matching row in file order; a row without the cell adds
//   nothing.
#include <array>

#include "standin/Internal.h"

using namespace atrivo::detail;

namespace {

constexpr std::size_t kSearchValues = 30;
constexpr const char kAnyValue[] = "*";

// The key cells compared where they stand (a missing cell and a search value beyond the thirty read "").
bool RowMatches(const QVTABLE::CQVTableRow& row, QvLong keyColumns,
                const std::array<const std::string*, kSearchValues>& keys) {
    static const std::string kEmpty;
    for (QvLong col = 0; col < keyColumns; ++col) {
        const auto at = static_cast<std::size_t>(col);
        const std::string& cell = at < row.m_cells.size() ? row.m_cells[at] : kEmpty;
        if (cell == kAnyValue) continue;
        const std::string& wanted = at < kSearchValues ? *keys[at] : kEmpty;
        if (cell != wanted) return false;
    }
    return true;
}

}  // namespace

std::string CQvInfoCenter::QueryTableGetInfoValue(
    CPO_QV* obj, const std::string& table, bool, bool, QvLong resultColumn, const std::string& k1,
    const std::string& k2, const std::string& k3, const std::string& k4, const std::string& k5, const std::string& k6,
    const std::string& k7, const std::string& k8, const std::string& k9, const std::string& k10, const std::string& k11,
    const std::string& k12, const std::string& k13, const std::string& k14, const std::string& k15,
    const std::string& k16, const std::string& k17, const std::string& k18, const std::string& k19,
    const std::string& k20, const std::string& k21, const std::string& k22, const std::string& k23,
    const std::string& k24, const std::string& k25, const std::string& k26, const std::string& k27,
    const std::string& k28, const std::string& k29, const std::string& k30) {
    const Catalogue* cat = CatalogueFor(obj);
    if (cat == nullptr || resultColumn < 0) return "";
    const auto it = cat->tables.find(Lower(obj->GetStringGlobal(kIdProgram, "") + table));
    if (it == cat->tables.end() || !it->second.table) return "";
    const std::array<const std::string*, kSearchValues> keys = {
        &k1,  &k2,  &k3,  &k4,  &k5,  &k6,  &k7,  &k8,  &k9,  &k10, &k11, &k12, &k13, &k14, &k15,
        &k16, &k17, &k18, &k19, &k20, &k21, &k22, &k23, &k24, &k25, &k26, &k27, &k28, &k29, &k30};
    const QvLong keyColumns = it->second.keyColumns;
    for (const QVTABLE::CQVTableRow& row : it->second.table->Rows()) {
        if (!RowMatches(row, keyColumns, keys)) continue;
        const QvLong col = keyColumns + resultColumn;
        return col < row.size() ? row.GetAt(col) : "";
    }
    return "";
}

std::string CQvInfoCenter::QueryTableGetInfoValue(const std::string& manuf, const std::string& program,
                                                  const std::string& table, bool, bool, QvLong resultColumn,
                                                  const std::string& k1, QvLong, const std::string& k2, QvLong,
                                                  const std::string& k3, QvLong, const std::string& k4, QvLong,
                                                  const std::string& k5, QvLong) {
    const Catalogue* cat = CatalogueByName(manuf);
    if (cat == nullptr || resultColumn < 0) return "";
    const auto it = cat->tables.find(Lower(program + table));
    if (it == cat->tables.end() || !it->second.table) return "";
    const std::string leer;
    std::array<const std::string*, kSearchValues> keys{};
    keys.fill(&leer);
    keys[0] = &k1;
    keys[1] = &k2;
    keys[2] = &k3;
    keys[3] = &k4;
    keys[4] = &k5;
    const QvLong keyColumns = it->second.keyColumns;
    for (const QVTABLE::CQVTableRow& row : it->second.table->Rows()) {
        if (!RowMatches(row, keyColumns, keys)) continue;
        const QvLong col = keyColumns + resultColumn;
        return col < row.size() ? row.GetAt(col) : "";
    }
    return "";
}

void CQxStringDataTableQuery::ResetSearch(bool) { m_filters.clear(); }

void CQxStringDataTableQuery::AddFilter(QvLong col, QvLong, const std::string& value) {
    m_filters.emplace_back(col, value);
}

QvLong CQxStringDataTableQuery::StartSearch(const CQxStringDataTable* table, CQvVectorLong& rows, bool) {
    rows.clear();
    if (table == nullptr) return 0;
    for (QvLong row = 0; row < table->GetRowCount(); ++row) {
        bool match = true;
        for (const auto& [col, value] : m_filters) {
            if (table->GetString(col, row, "") != value) {
                match = false;
                break;
            }
        }
        if (match) rows.Add(row);
    }
    return rows.size();
}

void CQvInfoCenter::QueryTableGetInfoList(CPO_QV* obj, const std::string& table, CQvVectorString& out, bool, bool,
                                          QvLong resultColumn, const std::string& k1, const std::string& k2) {
    out.clear();
    const Catalogue* cat = CatalogueFor(obj);
    if (cat == nullptr || resultColumn < 0) return;
    const auto it = cat->tables.find(Lower(obj->GetStringGlobal(kIdProgram, "") + table));
    if (it == cat->tables.end() || !it->second.table) return;
    const std::string leer;
    std::array<const std::string*, kSearchValues> keys{};
    keys.fill(&leer);
    keys[0] = &k1;
    keys[1] = &k2;
    const QvLong keyColumns = it->second.keyColumns;
    for (const QVTABLE::CQVTableRow& row : it->second.table->Rows()) {
        if (!RowMatches(row, keyColumns, keys)) continue;
        const QvLong col = keyColumns + resultColumn;
        if (col < row.size()) out.Add(row.GetAt(col));
    }
}
