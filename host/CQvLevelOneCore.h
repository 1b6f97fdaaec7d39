// Host core containers: text, long and double vectors, string data tables and table containers, and the
// host's small text and number helpers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "QvBase.h"

class ATRIVO_API CQvVectorString {
public:
    void Add(const std::string& v, bool unique = false);
    bool IsValueInList(const std::string& v) const;
    QvLong size() const { return static_cast<QvLong>(m_items.size()); }
    std::string operator[](QvLong i) const;
    void clear() { m_items.clear(); }
    const std::vector<std::string>& Items() const { return m_items; }

private:
    std::vector<std::string> m_items;
};

class ATRIVO_API CQvVectorLong {
public:
    void Add(QvLong v, bool unique = false);
    bool IsValueInList(QvLong v) const;
    QvLong size() const { return static_cast<QvLong>(m_items.size()); }
    QvLong operator[](QvLong i) const;
    void clear() { m_items.clear(); }

private:
    std::vector<QvLong> m_items;
};

class ATRIVO_API CQvVectorDouble {
public:
    void Add(double v, bool unique = false);
    bool IsValueInList(double v) const;
    QvLong size() const { return static_cast<QvLong>(m_items.size()); }
    double operator[](QvLong i) const;
    void clear() { m_items.clear(); }

private:
    std::vector<double> m_items;
};

namespace QVTABLE {

// One row of a string table; the only row-first access of the host.
class ATRIVO_API CQVTableRow {
public:
    // The cell's text where the row keeps it ("" for a column beyond the row's end); valid until the table is
    // written next.
    const std::string& GetAt(QvLong col) const;
    QvLong size() const { return static_cast<QvLong>(m_cells.size()); }
    std::vector<std::string> m_cells;
};

class ATRIVO_API CQVTable {
public:
    virtual ~CQVTable() = default;

    QvLong GetRowCount() const { return static_cast<QvLong>(m_rows.size()); }
    QvLong size() const { return GetRowCount(); }

    std::string GetString(QvLong col, QvLong row, const std::string& def) const;
    double GetDouble(QvLong col, QvLong row, double def, QvLong = -1, QvLong = 0) const;
    QvLong GetLong(QvLong col, QvLong row, QvLong def, QvLong = -1, QvLong = 0) const;

    void Set(QvLong col, QvLong row, const std::string& v);
    void Set(QvLong col, QvLong row, const char* v) { Set(col, row, std::string(v)); }
    void Set(QvLong col, QvLong row, double v);
    void Set(QvLong col, QvLong row, QvLong v);
    void SetString(QvLong col, QvLong row, const std::string& v) { Set(col, row, v); }
    void SetDouble(QvLong col, QvLong row, double v) { Set(col, row, v); }
    void SetLong(QvLong col, QvLong row, QvLong v) { Set(col, row, v); }

    QvLong FindRow(QvLong col, const std::string& v) const;
    QvLong FindRow(QvLong col, double v, double tol) const;
    void DelRow(QvLong row);
    void Reset() {
        m_rows.clear();
        m_textIndex.reset();
    }
    CQVTableRow& GetRow(QvLong row);

    // Replaces the content with the rows of a text file.
    bool ReadFile(const std::string& path, const std::string& colSep, const std::string& rowSep);

    // Plain access for the stand-in and its driver.
    const std::vector<CQVTableRow>& Rows() const { return m_rows; }
    std::vector<CQVTableRow>& Rows() {
        m_textIndex.reset();
        return m_rows;
    }

private:
    // The text search's index of one column: per text, the first row that holds it.
    struct TextIndex {
        QvLong column = -1;
        std::unordered_map<std::string, QvLong> firstRow;
        void Note(const std::string& text, QvLong row);
    };

    std::vector<CQVTableRow> m_rows;
    CQVTableRow m_missingRow;  // what GetRow gives for a row beyond the end
    mutable std::optional<TextIndex> m_textIndex;
};

}  // namespace QVTABLE

class ATRIVO_API CQxStringDataTable : public QVTABLE::CQVTable {
public:
    // Objects keep tables by the thousand: their blocks come from a pool of their size.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);
};

// A search over a string table by filters: the rows whose filtered columns all equal the filter values.
class ATRIVO_API CQxStringDataTableQuery {
public:
    // Forgets the filters; the flag is the host's.
    void ResetSearch(bool flag);
    // Column col must equal value; the mode is the host's (exact comparison).
    void AddFilter(QvLong col, QvLong mode, const std::string& value);
    // rows := the matching rows of the table, ascending; the result is their number (0 for a null table). The
    // flag is the host's.
    QvLong StartSearch(const CQxStringDataTable* table, CQvVectorLong& rows, bool flag);

private:
    std::vector<std::pair<QvLong, std::string>> m_filters;
};

// Named string tables of an object (names case-sensitive).
class ATRIVO_API CTableContainerString {
public:
    // Returns the table of that name, creating a missing one; never null.
    CQxStringDataTable* GetTablePointer(const std::string& name);
    // Existence test that creates nothing.
    bool ExistsTable(const std::string& name) const;
    // The table of that name, null when there is none; creates nothing.
    const CQxStringDataTable* FindTable(const std::string& name) const;
    std::string GetTableString(const std::string& name, QvLong col, QvLong row, const std::string& def) const;
    void ResetTable(const std::string& name);

    // The tables by name, in the order of their names. Made on the first walk and brought up to date on the next:
    // most containers are never walked.
    const std::map<std::string, std::unique_ptr<CQxStringDataTable>>& Tables() const;

private:
    // What a look-up compares first: the name's size and its edge words (its first and last eight characters,
    // shorter names packed whole), read straight from the name without hashing it. Names of at most 16 characters are equal
    // exactly when their keys are; a longer name compares its middle characters only where the key matches.
    struct NameKey {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::size_t size = 0;
    };

    // Every table with its name's key, in the order they were made: a look-up compares numbers and reads a name
    // only where the key matches (the names share long prefixes). A table belongs to its entry until a walk moves
    // it into the tables by name; the entries from the map's size on are the ones made since the last walk.
    struct Named {
        NameKey key;
        std::string name;
        CQxStringDataTable* table;
        mutable std::unique_ptr<CQxStringDataTable> owned;
    };
    std::vector<Named> m_byKey;
    mutable std::map<std::string, std::unique_ptr<CQxStringDataTable>> m_tables;
};

// Numbered tables; GetTable never creates.
class ATRIVO_API CTableContainer {
public:
    CQxStringDataTable* GetTable(QvLong n);
    // Driver and stand-in side: get or create.
    CQxStringDataTable* GetOrCreateTable(QvLong n);
    void Clear() { m_tables.clear(); }
    void RemoveTable(QvLong n) { m_tables.erase(n); }
    const std::map<QvLong, std::unique_ptr<CQxStringDataTable>>& Tables() const { return m_tables; }

private:
    std::map<QvLong, std::unique_ptr<CQxStringDataTable>> m_tables;
};

// Text and number helpers of the host.
ATRIVO_API std::string Qv2String(QvLong v);
ATRIVO_API std::string Qv2String(double v);
ATRIVO_API std::string Qv2String(double v, QvLong decimals);
ATRIVO_API std::string Qv2StringFormat(const char* fmt, ...);
ATRIVO_API double atof_QV(const std::string& s);
ATRIVO_API double atof_QV(const std::string& s, QvLong line, const char* caller);
ATRIVO_API double atof_QV(const std::string& s, const char* caller, QvLong line);
ATRIVO_API QvLong atol_QV(const std::string& s);
ATRIVO_API QvLong atol_QV(const std::string& s, QvLong line, const char* caller);
ATRIVO_API std::string QVSubstr(const std::string& s, QvLong start, QvLong len, const std::string& def);
ATRIVO_API void SplitString(const std::string& s, const std::string& sep, CQvVectorString& out, bool b = false);
ATRIVO_API CQvVectorString SplitString(const std::string& s, const std::string& sep);
ATRIVO_API std::string QXReplaceString(const std::string& s, const std::string& from, const std::string& to);
ATRIVO_API bool QVIsStrInStr(const std::string& text, const std::string& part);
ATRIVO_API bool QvStringStartsWith(const std::string& s, const std::string& prefix, bool ignoreCase);
ATRIVO_API void QVStringToUpper_(std::string& s);
ATRIVO_API std::uint32_t QVCRC32(const std::string& s);
// The host's environment: its installation folder ("" when the session names none), the master folder of its
// registry keys, the internal-manufacturer switch (1 on a maker's own installation) and its debug folder.
class ATRIVO_API CQvEnviromentInfo {
public:
    static std::string PathApplicationGet();
    static std::string ApplicationInfoGetRegistryMasterFolder();
    static QvLong SwitchManufacturerInternalGet();
    static std::string PathDebugGet();
};

ATRIVO_API CQvEnviromentInfo* GetQvEnviromentInfo();

// The host's clock.
class ATRIVO_API CQvDateTime {
public:
    // Today as "YYYYMMDD".
    static std::string GetCurrentDateTime_JJJJMMDD();
};

ATRIVO_API CQvDateTime* GetQvDateTime();

// Files: whether a file exists ("\\" and "/" both separate folders); the flag is the host's.
class ATRIVO_API CQvOsUtils {
public:
    static bool FileExists2(const std::string& path, bool flag);
};

ATRIVO_API void SortStringDataTable(CQxStringDataTable* t, CQvVectorLong& order, QvLong column, QvLong mode);
