// Host core containers: text, long and double vectors, string data tables and table containers, and the
// host's small text and number helpers.
//
// Stand-in behaviour where the host's is open:
// - Vectors: Add with unique keeps the first occurrence; access past the end (or before the start) gives "" or 0.
// - Table cells are addressed column first (GetRow(row).GetAt(col) is the one row-first access). A missing cell
//   reads as the caller's default; an empty cell as the default for the number getters and "" for GetString;
//   other text through a number getter follows atof_QV/atol_QV. Writing row == row count appends a row, writing
//   further down appends empty rows, writing past a row's end pads it with ""; negative addresses write nothing.
//   Longs are stored in decimal, doubles in the shortest plain decimal text that reads back to the same double.
// - FindRow finds the first row from row 0 whose cell exists and equals the text (or lies within the tolerance
//   of the number), else -1; DelRow moves later rows up; a row beyond the end reads as an empty row.
// - Named tables: names are case-sensitive; GetTablePointer creates a missing table and never gives null;
//   ExistsTable, GetTableString and ResetTable create nothing. Numbered tables: GetTable never creates.
// - ReadFile accepts "\" and "/" in paths, drops one trailing empty line and a "\r" before "\n".
// - Qv2String(double): up to 6 decimals without trailing zeros, whole numbers without a point; with a count of
//   decimals: exactly that many. Both round half away from zero on the number's shortest decimal text, so 2.5
//   gives "3" and 1.005 at two decimals "1.01".
// - atof_QV/atol_QV: leading blanks skipped, then the longest number (integer) at the start, else 0; "," is not a
//   decimal point; atol_QV saturates at the ends of the host long range. The line and caller arguments are for
//   diagnostics only.
// - QVSubstr: a negative start counts from the end; len > 0 takes that many (clipped), 0 the rest, < 0 the rest
//   less |len|; a start outside the text or an empty result gives the default.
// - SplitString: the output is emptied first; middle empty parts are kept, one trailing empty part is dropped,
//   "" gives no parts, an empty separator the whole text as one part.
// - QvStringStartsWith with ignoreCase compares the upper-case forms of QVStringToUpper_, which turns ASCII
//   letters and the UTF-8 umlauts ä ö ü into capitals (ß stays).
// - QVCRC32 is the standard CRC-32 (IEEE). SortStringDataTable fills order with the row numbers in stable
//   ascending order of the column, numerically for mode 2, else by text; the table is left as it is.
#pragma once

#include <map>
#include <memory>
#include <string>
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
    std::string GetAt(QvLong col) const;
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
    void Reset() { m_rows.clear(); }
    CQVTableRow& GetRow(QvLong row);

    // Replaces the content with the rows of a text file.
    bool ReadFile(const std::string& path, const std::string& colSep, const std::string& rowSep);

    // Plain access for the stand-in and its driver.
    const std::vector<CQVTableRow>& Rows() const { return m_rows; }
    std::vector<CQVTableRow>& Rows() { return m_rows; }

private:
    const std::string* Cell(QvLong col, QvLong row) const;

    std::vector<CQVTableRow> m_rows;
    CQVTableRow m_missingRow;  // what GetRow gives for a row beyond the end
};

}  // namespace QVTABLE

class ATRIVO_API CQxStringDataTable : public QVTABLE::CQVTable {};

// Named string tables of an object (names case-sensitive).
class ATRIVO_API CTableContainerString {
public:
    // Returns the table of that name, creating a missing one; never null.
    CQxStringDataTable* GetTablePointer(const std::string& name);
    // Existence test that creates nothing.
    bool ExistsTable(const std::string& name) const;
    std::string GetTableString(const std::string& name, QvLong col, QvLong row, const std::string& def) const;
    void ResetTable(const std::string& name);

    const std::map<std::string, std::unique_ptr<CQxStringDataTable>>& Tables() const { return m_tables; }

private:
    std::map<std::string, std::unique_ptr<CQxStringDataTable>> m_tables;
};

// Numbered tables; GetTable never creates.
class ATRIVO_API CTableContainer {
public:
    CQxStringDataTable* GetTable(QvLong n);
    // Driver and stand-in side: get or create.
    CQxStringDataTable* GetOrCreateTable(QvLong n);
    void Clear() { m_tables.clear(); }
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
ATRIVO_API void SortStringDataTable(CQxStringDataTable* t, CQvVectorLong& order, QvLong column, QvLong mode);
