// Vectors, string data tables and table containers of the host core.
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "host/CQvLevelOneCore.h"
#include "standin/HeapPages.h"
#include "standin/InputFile.h"
#include "standin/TextEdges.h"
#include "standin/Internal.h"
#include "standin/Values.h"

// ---- vectors -------------------------------------------------------------------------------------------------

// The vectors are filled one value at a time, mostly with a handful of values: room for eight at the first one
// instead of a new block at each doubling.
constexpr std::size_t kFirstVectorRoom = 8;

void CQvVectorString::Add(const std::string& v, bool unique) {
    if (unique && IsValueInList(v)) return;
    if (m_items.empty()) m_items.reserve(kFirstVectorRoom);
    m_items.push_back(v);
}

bool CQvVectorString::IsValueInList(const std::string& v) const {
    return std::find(m_items.begin(), m_items.end(), v) != m_items.end();
}

std::string CQvVectorString::operator[](QvLong i) const {
    if (i < 0 || i >= size()) return "";
    return m_items[static_cast<std::size_t>(i)];
}

void CQvVectorLong::Add(QvLong v, bool unique) {
    if (unique && IsValueInList(v)) return;
    if (m_items.empty()) m_items.reserve(kFirstVectorRoom);
    m_items.push_back(v);
}

bool CQvVectorLong::IsValueInList(QvLong v) const {
    return std::find(m_items.begin(), m_items.end(), v) != m_items.end();
}

QvLong CQvVectorLong::operator[](QvLong i) const {
    if (i < 0 || i >= size()) return 0;
    return m_items[static_cast<std::size_t>(i)];
}

void CQvVectorDouble::Add(double v, bool unique) {
    if (unique && IsValueInList(v)) return;
    if (m_items.empty()) m_items.reserve(kFirstVectorRoom);
    m_items.push_back(v);
}

bool CQvVectorDouble::IsValueInList(double v) const {
    return std::find(m_items.begin(), m_items.end(), v) != m_items.end();
}

double CQvVectorDouble::operator[](QvLong i) const {
    if (i < 0 || i >= size()) return 0.0;
    return m_items[static_cast<std::size_t>(i)];
}

// ---- string data tables --------------------------------------------------------------------------------------

namespace QVTABLE {

const std::string& CQVTableRow::GetAt(QvLong col) const {
    static const std::string kMissing;
    if (col < 0 || col >= size()) return kMissing;
    return m_cells[static_cast<std::size_t>(col)];
}

namespace {

// The cell of a table's rows; null for a missing one. Kept out of the table's exported members so that every read
// takes it inline.
const std::string* Cell(const std::vector<CQVTableRow>& rows, QvLong col, QvLong row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || col < 0) return nullptr;
    const auto& cells = rows[static_cast<std::size_t>(row)].m_cells;
    if (static_cast<std::size_t>(col) >= cells.size()) return nullptr;
    return &cells[static_cast<std::size_t>(col)];
}

}  // namespace

std::string CQVTable::GetString(QvLong col, QvLong row, const std::string& def) const {
    const std::string* cell = Cell(m_rows, col, row);
    return cell ? *cell : def;
}

double CQVTable::GetDouble(QvLong col, QvLong row, double def, QvLong, QvLong) const {
    const std::string* cell = Cell(m_rows, col, row);
    return (cell && !cell->empty()) ? atof_QV(*cell) : def;
}

QvLong CQVTable::GetLong(QvLong col, QvLong row, QvLong def, QvLong, QvLong) const {
    const std::string* cell = Cell(m_rows, col, row);
    return (cell && !cell->empty()) ? atol_QV(*cell) : def;
}

void CQVTable::TextIndex::Note(const std::string& text, QvLong row) {
    const auto [it, added] = firstRow.emplace(text, row);
    if (!added && row < it->second) it->second = row;
}

void CQVTable::Set(QvLong col, QvLong row, const std::string& v) {
    if (col < 0 || row < 0) return;
    if (row >= GetRowCount()) m_rows.resize(static_cast<std::size_t>(row) + 1);
    auto& cells = m_rows[static_cast<std::size_t>(row)].m_cells;
    const auto before = static_cast<QvLong>(cells.size());
    // Overwriting the first cell of a text in the indexed column: where the text comes next is not known.
    if (m_textIndex && m_textIndex->column == col && col < before) {
        const auto it = m_textIndex->firstRow.find(cells[static_cast<std::size_t>(col)]);
        if (it != m_textIndex->firstRow.end() && it->second == row && it->first != v) m_textIndex.reset();
    }
    if (col >= before) {
        // Rows are mostly written cell by cell from the left: a new row takes room for as many cells as the row
        // above it holds (the first row for four) rather than growing one doubling at a time.
        const std::size_t width = static_cast<std::size_t>(col) + 1;
        if (width > cells.capacity()) {
            const std::size_t above = row > 0 ? m_rows[static_cast<std::size_t>(row) - 1].m_cells.size() : 4;
            cells.reserve(std::max({width, above, 2 * cells.capacity()}));
        }
        cells.resize(width);
    }
    cells[static_cast<std::size_t>(col)] = v;
    if (!m_textIndex) return;
    const QvLong indexed = m_textIndex->column;
    if (indexed == col || (indexed >= before && indexed < col)) {
        m_textIndex->Note(cells[static_cast<std::size_t>(indexed)], row);
    }
}

void CQVTable::Set(QvLong col, QvLong row, double v) { Set(col, row, atrivo::detail::ShortestDecimal(v)); }

void CQVTable::Set(QvLong col, QvLong row, QvLong v) { Set(col, row, Qv2String(v)); }

QvLong CQVTable::FindRow(QvLong col, const std::string& v) const {
    if (!m_textIndex || m_textIndex->column != col) {
        // Assigned whole rather than emplaced: the optional is instantiated inside the table's class, before the
        // index's member initialisers are parsed, and clang then takes the index as not default-constructible.
        m_textIndex = TextIndex{col, {}};
        for (QvLong r = 0; r < GetRowCount(); ++r) {
            const std::string* cell = Cell(m_rows, col, r);
            if (cell) m_textIndex->firstRow.emplace(*cell, r);
        }
    }
    const auto it = m_textIndex->firstRow.find(v);
    return it == m_textIndex->firstRow.end() ? -1 : it->second;
}

QvLong CQVTable::FindRow(QvLong col, double v, double tol) const {
    for (QvLong r = 0; r < GetRowCount(); ++r) {
        const std::string* cell = Cell(m_rows, col, r);
        if (cell && !cell->empty() && std::fabs(atof_QV(*cell) - v) <= tol) return r;
    }
    return -1;
}

void CQVTable::DelRow(QvLong row) {
    if (row < 0 || row >= GetRowCount()) return;
    m_rows.erase(m_rows.begin() + row);
    m_textIndex.reset();
}

CQVTableRow& CQVTable::GetRow(QvLong row) {
    m_textIndex.reset();
    if (row < 0 || row >= GetRowCount()) {
        m_missingRow.m_cells.clear();
        return m_missingRow;
    }
    return m_rows[static_cast<std::size_t>(row)];
}

bool CQVTable::ReadFile(const std::string& path, const std::string& colSep, const std::string& rowSep) {
    std::string text;
    std::string why;
    if (!atrivo::detail::PluginMayReadFile(path, CQvEnviromentInfo::PathApplicationGet()) ||
        !atrivo::detail::ReadInputFile(QXReplaceString(path, "\\", "/"), text, why)) {
        return false;
    }
    CQvVectorString lines;
    SplitString(text, rowSep, lines);
    std::vector<CQVTableRow> rows;
    for (const std::string& raw : lines.Items()) {
        std::string line = raw;
        if (rowSep == "\n" && !line.empty() && line.back() == '\r') line.pop_back();
        CQvVectorString cells;
        SplitString(line, colSep, cells);
        rows.push_back(CQVTableRow{cells.Items()});
    }
    m_rows = std::move(rows);
    m_textIndex.reset();
    return true;
}

}  // namespace QVTABLE

// ---- environment and files ---------------------------------------------------------------------------------

std::string CQvEnviromentInfo::PathApplicationGet() { return atrivo::detail::State().environment.applicationPath; }

bool CQvOsUtils::FileExists2(const std::string& path, bool) {
    if (!atrivo::detail::PluginMayReadFile(path, CQvEnviromentInfo::PathApplicationGet())) return false;
    std::error_code error;
    return std::filesystem::is_regular_file(QXReplaceString(path, "\\", "/"), error);
}

// ---- table containers ----------------------------------------------------------------------------------------

namespace {

// The room a container's key list takes at its first table: most objects that keep tables keep up to eight (their
// neighbour tables on four sides, their group and generated-line owners).
constexpr std::size_t kFirstTableRoom = 8;

template <typename Word>
Word Load(const char* at) {
    Word word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A name's key (the container's NameKey, given as Key): its size and its edge words. Kept out of the container's
// exported members, as the look-up below, so that both are taken inline.
template <typename Key>
Key KeyOfName(const std::string& name) {
    const atrivo::detail::TextEdges edges = atrivo::detail::EdgeWords(name);
    Key key;
    key.size = name.size();
    key.head = edges.head;
    key.tail = edges.tail;
    return key;
}

// Whether the characters between the first and the last eight of two names of the same size (more than 16) are
// the same, compared eight at a time; the last word may overlap the tail, which the keys already found equal.
bool SameMiddle(const char* a, const char* b, std::size_t size) {
    for (std::size_t at = 8; at < size - 8; at += 8) {
        if (Load<std::uint64_t>(a + at) != Load<std::uint64_t>(b + at)) return false;
    }
    return true;
}

// The table of that name in a container's list of Named entries, looked up with the name's key; null when the
// container has none of that name. Checked builds prove the answer against a comparison of every name.
template <typename NamedList, typename Key>
CQxStringDataTable* TableNamed(const NamedList& list, const std::string& name, const Key& key) {
    CQxStringDataTable* found = nullptr;
    for (const auto& named : list) {
        if (named.key.tail != key.tail || named.key.head != key.head || named.key.size != key.size) continue;
        if (key.size <= 16 || SameMiddle(named.name.data(), name.data(), key.size)) {
            found = named.table;
            break;
        }
    }
#ifndef NDEBUG
    const auto it = std::find_if(list.begin(), list.end(), [&name](const auto& named) { return named.name == name; });
    assert(found == (it == list.end() ? nullptr : it->table));
#endif
    return found;
}

// A new table of that name in a container, entered in its list with the name's key; the entry keeps it until the
// container's tables are walked. Kept apart from the look-up (and its key made again here), so that the look-up
// keeps everything in registers.
template <typename Key, typename NamedList>
[[gnu::noinline]] CQxStringDataTable* AddTable(NamedList& list, const std::string& name) {
    if (list.empty()) list.reserve(kFirstTableRoom);
    auto table = std::make_unique<CQxStringDataTable>();
    CQxStringDataTable* made = table.get();
    list.push_back({KeyOfName<Key>(name), name, made, std::move(table)});
    return made;
}

}  // namespace

void* CQxStringDataTable::operator new(std::size_t size) {
    return atrivo::detail::TakeBlockOf<CQxStringDataTable>(size);
}

void CQxStringDataTable::operator delete(void* block, std::size_t size) {
    atrivo::detail::GiveBlockOf<CQxStringDataTable>(block, size);
}

CQxStringDataTable* CTableContainerString::GetTablePointer(const std::string& name) {
    if (CQxStringDataTable* table = TableNamed(m_byKey, name, KeyOfName<NameKey>(name))) return table;
    return AddTable<NameKey>(m_byKey, name);
}

bool CTableContainerString::ExistsTable(const std::string& name) const {
    return TableNamed(m_byKey, name, KeyOfName<NameKey>(name)) != nullptr;
}

const CQxStringDataTable* CTableContainerString::FindTable(const std::string& name) const {
    return TableNamed(m_byKey, name, KeyOfName<NameKey>(name));
}

std::string CTableContainerString::GetTableString(const std::string& name, QvLong col, QvLong row,
                                                  const std::string& def) const {
    const CQxStringDataTable* table = TableNamed(m_byKey, name, KeyOfName<NameKey>(name));
    return table == nullptr ? def : table->GetString(col, row, def);
}

void CTableContainerString::ResetTable(const std::string& name) {
    if (CQxStringDataTable* table = TableNamed(m_byKey, name, KeyOfName<NameKey>(name))) table->Reset();
}

const std::map<std::string, std::unique_ptr<CQxStringDataTable>>& CTableContainerString::Tables() const {
    // Tables are never taken out of a container: the entries not yet in the map are the last ones made.
    for (std::size_t at = m_tables.size(); at < m_byKey.size(); ++at) {
        const Named& named = m_byKey[at];
        m_tables.emplace(named.name, std::move(named.owned));
    }
    return m_tables;
}

CQxStringDataTable* CTableContainer::GetTable(QvLong n) {
    const auto it = m_tables.find(n);
    return it == m_tables.end() ? nullptr : it->second.get();
}

CQxStringDataTable* CTableContainer::GetOrCreateTable(QvLong n) {
    auto& slot = m_tables[n];
    if (!slot) slot = std::make_unique<CQxStringDataTable>();
    return slot.get();
}
