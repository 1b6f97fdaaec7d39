// String data tables, table containers and vectors of the host core.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "host/CQvLevelOneCore.h"

namespace {

// Checks the host core's in-memory containers: string tables, the named and numbered containers
// that hold such tables, and growable vectors. Cells are addressed column first, then row, and
// hold text; numbers become text on writing and are parsed again on reading. The table tests go
// from cell access through searching, where an index has to follow changes, to sorting, which
// yields row numbers. The container tests hand out table pointers that have to stay the same over
// later look-ups and a move. Reads outside the stored range give a default or an empty value, not
// an error.
TEST(StringTable, MissingCellGivesDefaultEmptyCellGivesDefaultOnlyForNumbers) {
    CQxStringDataTable t;
    t.Set(0, 0, "");
    t.Set(1, 0, "12.5x");
    EXPECT_EQ(t.GetString(0, 0, "def"), "");
    // Cell 0 exists, so GetString returns its empty text, but it holds no number and the numeric
    // getters fall back to their default. The text 12.5x does start with a number: it reads as
    // 12.5, and as 12 when cut to a long.
    EXPECT_EQ(t.GetLong(0, 0, 7), 7);
    EXPECT_DOUBLE_EQ(t.GetDouble(0, 0, 7.5), 7.5);
    EXPECT_DOUBLE_EQ(t.GetDouble(1, 0, 0.0), 12.5);
    EXPECT_EQ(t.GetLong(1, 0, 0), 12);
    EXPECT_EQ(t.GetString(2, 0, "def"), "def") << "column beyond the row";
    EXPECT_EQ(t.GetString(0, 1, "def"), "def") << "row beyond the table";
    EXPECT_EQ(t.GetString(-1, 0, "def"), "def");
}

TEST(StringTable, WritingBelowTheEndAppendsEmptyRowsAndPadsTheRow) {
    CQxStringDataTable t;
    t.Set(0, 0, "a");
    // Column 3 of row 2: the table grows to three rows, and row 2 to four cells, of which the
    // first three are padding.
    t.Set(3, 2, "d");
    ASSERT_EQ(t.GetRowCount(), 3);
    // Only the written row is padded. Row 1 has no cells at all, so reading it gives the caller's
    // default, whereas a padding cell of row 2 gives an empty text.
    EXPECT_EQ(t.GetRow(1).size(), 0) << "rows in between are empty";
    EXPECT_EQ(t.GetRow(2).size(), 4);
    EXPECT_EQ(t.GetString(1, 2, "def"), "") << "padding cells exist and are empty";
    EXPECT_EQ(t.GetRow(0).size(), 1) << "each row keeps its own length";
    // A negative column is dropped without growing or shifting the row.
    t.Set(-1, 0, "ignored");
    EXPECT_EQ(t.GetRow(0).size(), 1);
}

TEST(StringTable, NumbersAreStoredAsTheirShortestText) {
    CQxStringDataTable t;
    // The shortest text that reads back to the same double is stored, so 0.1 does not show its
    // binary error, and whole values such as 1260.0 carry no decimal point.
    t.Set(0, 0, 0.1);
    t.Set(1, 0, 1260.0);
    t.Set(2, 0, static_cast<QvLong>(-42));
    t.Set(3, 0, 100000.0);
    t.Set(4, 0, 1.0 / 3.0);
    EXPECT_EQ(t.GetString(0, 0, ""), "0.1");
    EXPECT_EQ(t.GetString(1, 0, ""), "1260");
    EXPECT_EQ(t.GetString(2, 0, ""), "-42");
    EXPECT_EQ(t.GetString(3, 0, ""), "100000");
    EXPECT_DOUBLE_EQ(t.GetDouble(4, 0, 0.0), 1.0 / 3.0) << "the text reads back to the same double";
}

TEST(StringTable, ANumberIsWrittenAsTheShortestFixedTextOfItsValue) {
    // Whole numbers near and beyond the bounds of a fast path, fractions, very small and very large values.
    const double values[] = {1.0,     -1.0,    600.0,  -12.0,   1e15 - 1, -(1e15 - 1), 1e15,   -1e15,
                             4503599627370496.0, 9007199254740992.0, 1e22, 0.5, -0.25, 1260.5, 1e-7, -3.0e-300,
                             1.7976931348623157e308, 123456789012.25, 2147483648.0, -2147483649.0};
    CQxStringDataTable t;
    for (const double v : values) {
        // Fixed notation can get long: the largest double has 309 digits before the point, and
        // -3.0e-300 takes 303 characters, so 400 leave room for both.
        char expected[400];
        const auto end = std::to_chars(expected, expected + sizeof expected, v, std::chars_format::fixed);
        t.Set(0, 0, v);
        // to_chars writes no terminating zero, so the expected text has to be built from the range
        // up to end.ptr.
        EXPECT_EQ(t.GetString(0, 0, ""), std::string(expected, end.ptr)) << v;
    }
    // Negative zero stands apart from the loop because to_chars would write it as -0, while the
    // table stores it without the sign.
    t.Set(0, 0, -0.0);
    EXPECT_EQ(t.GetString(0, 0, ""), "0");
}

TEST(StringTable, FindRowDelRowAndRowFirstAccess) {
    CQxStringDataTable t;
    t.Set(0, 0, "x");
    t.Set(0, 1, "y");
    t.Set(1, 1, 2.5);
    t.Set(0, 2, "y");
    // Rows 1 and 2 both hold y in column 0, and the lower one is the answer. The text search
    // respects case.
    EXPECT_EQ(t.FindRow(0, std::string("y")), 1);
    EXPECT_EQ(t.FindRow(0, std::string("Y")), -1);
    // The numeric search takes a tolerance: 2.5004 lies 0.0004 from the stored 2.5, within 0.001,
    // but 2.6 lies 0.1 away.
    EXPECT_EQ(t.FindRow(1, 2.5004, 0.001), 1);
    EXPECT_EQ(t.FindRow(1, 2.6, 0.001), -1);
    // Deleting moves the later rows up, so the former row 1 with y and 2.5 now answers as row 0.
    t.DelRow(0);
    EXPECT_EQ(t.GetRow(0).GetAt(0), "y");
    EXPECT_EQ(t.GetRow(0).GetAt(1), "2.5");
    EXPECT_EQ(t.GetRow(7).GetAt(0), "") << "a row beyond the end reads as empty";
    t.DelRow(9);
    // Three rows less one: neither the read of row 7 nor the deletion of row 9 changed the count.
    EXPECT_EQ(t.GetRowCount(), 2);
}

// The search by text keeps an index of the searched column: whatever is written, deleted or handed out for writing
// between two searches, the answer is the first row from row 0, as a walk would give it.
TEST(StringTable, FindRowByTextFollowsEveryChangeBetweenSearches) {
    // Each case starts from the column a, b, b, applies aendern and then searches for text; zeile
    // is the row expected, or -1 for none. The lambdas capture nothing, which lets them convert to
    // the plain function pointer.
    struct Fall {
        const char* name;
        void (*aendern)(CQxStringDataTable& t);
        const char* text;
        QvLong zeile;
    };
    // Some cases tell a stale index from a correct one by a single row: overwriting row 1 has to
    // move b to row 2, and writing b into column 1 must not make row 0 match. In the padded case,
    // row 3 has no cell in column 0 and is no match for the empty text, while row 4 has a padded
    // one, so the answer is 4.
    const Fall faelle[] = {
        {"a row appended", [](CQxStringDataTable& t) { t.Set(0, 3, "d"); }, "d", 3},
        {"a later row with the same text", [](CQxStringDataTable& t) { t.Set(0, 3, "b"); }, "b", 1},
        {"the first row of a text overwritten", [](CQxStringDataTable& t) { t.Set(0, 1, "z"); }, "b", 2},
        {"a text written over another", [](CQxStringDataTable& t) { t.Set(0, 0, "z"); }, "z", 0},
        {"a row deleted", [](CQxStringDataTable& t) { t.DelRow(0); }, "b", 0},
        {"another column written", [](CQxStringDataTable& t) { t.Set(1, 0, "b"); }, "b", 1},
        {"a padded cell of the column", [](CQxStringDataTable& t) { t.Set(2, 4, "x"); }, "", 4},
        {"a row handed out for writing", [](CQxStringDataTable& t) { t.GetRow(0).m_cells[0] = "b"; }, "b", 0},
        {"the rows replaced", [](CQxStringDataTable& t) { t.Rows().clear(); }, "a", -1},
        {"reset", [](CQxStringDataTable& t) { t.Reset(); }, "b", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CQxStringDataTable t;
        // The current row count is the index just past the end, so each Set appends a row.
        for (const char* text : {"a", "b", "b"}) t.Set(0, t.GetRowCount(), text);
        // This search has to come before the change, so that the table has already answered from
        // the old contents when the second search runs.
        EXPECT_EQ(t.FindRow(0, std::string("b")), 1);
        f.aendern(t);
        EXPECT_EQ(t.FindRow(0, std::string(f.text)), f.zeile);
    }
}

TEST(StringTable, SortGivesAStableAscendingOrderAndLeavesTheTable) {
    CQxStringDataTable t;
    const char* values[] = {"10", "9", "10", "2"};
    for (QvLong r = 0; r < 4; ++r) {
        t.Set(0, r, values[r]);
        t.Set(1, r, r);
    }
    CQvVectorLong numeric;
    // The result lists row numbers in sorted order. With mode 2 the cells compare as numbers, 2,
    // 9, 10, 10, giving rows 3, 1, 0, 2; with mode 0 they compare as text, 10, 10, 2, 9, giving
    // rows 0, 2, 3, 1. The two equal cells keep row 0 before row 2 both times.
    SortStringDataTable(&t, numeric, 0, 2);
    EXPECT_EQ((std::vector<QvLong>{numeric[0], numeric[1], numeric[2], numeric[3]}), (std::vector<QvLong>{3, 1, 0, 2}));
    CQvVectorLong text;
    SortStringDataTable(&t, text, 0, 0);
    EXPECT_EQ((std::vector<QvLong>{text[0], text[1], text[2], text[3]}), (std::vector<QvLong>{0, 2, 3, 1}));
    EXPECT_EQ(t.GetString(0, 0, ""), "10");
}

TEST(TableContainers, NamedTablesAreCreatedOnDemandAndNamesAreCaseSensitive) {
    CTableContainerString c;
    EXPECT_FALSE(c.ExistsTable("Nachbarn_unten"));
    EXPECT_EQ(c.GetTableString("Nachbarn_unten", 0, 0, "def"), "def");
    EXPECT_FALSE(c.ExistsTable("Nachbarn_unten")) << "reading a cell creates nothing";
    CQxStringDataTable* t = c.GetTablePointer("Nachbarn_unten");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(c.GetTablePointer("Nachbarn_unten"), t);
    EXPECT_FALSE(c.ExistsTable("Nachbarn_Unten"));
    t->Set(0, 0, "g");
    c.ResetTable("Nachbarn_unten");
    // ResetTable empties the table but keeps it, so the pointer fetched earlier still works and
    // sees no rows.
    EXPECT_EQ(t->GetRowCount(), 0);

    CTableContainer numbered;
    // In the numbered container GetTable only looks and returns null for an unknown number;
    // GetOrCreateTable is the call that adds one.
    EXPECT_EQ(numbered.GetTable(400), nullptr);
    CQxStringDataTable* erp = numbered.GetOrCreateTable(400);
    EXPECT_EQ(numbered.GetTable(400), erp);
}

TEST(TableContainers, ManyNamesSharingPrefixesEachKeepTheirTableAlsoAfterTheContainerMoves) {
    // Names that share long prefixes, differ only in case, in their last byte or in length, and the empty name.
    const std::vector<std::string> names = {"Nachbarn_links",  "Nachbarn_Links",  "Nachbarn_links_", "Nachbarn_link",
                                            "Nachbarn_rechts", "Nachbarn_oben",   "Nachbarn_unten",  "Nachbarn_vorne",
                                            "Nachbarn_hinten", "POGroup",         "",                "QV_GENLINEOWNER",
                                            "QV_GENLINE_PART_OWNER", "Nachbarn_oben_Distanz", "Nachbarn_unten_Distanz"};
    CTableContainerString c;
    std::vector<CQxStringDataTable*> made;
    for (std::size_t i = 0; i < names.size(); ++i) {
        made.push_back(c.GetTablePointer(names[i]));
        made.back()->Set(0, 0, names[i]);
        // A walk part way: the tables made after it are walked on the next one all the same.
        if (i == names.size() / 2) {
            EXPECT_EQ(c.Tables().size(), i + 1);
        }
    }
    // Moving the container must not relocate its tables: the pointers gathered in made are
    // compared with what the new container returns.
    CTableContainerString moved = std::move(c);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(moved.ExistsTable(names[i])) << names[i];
        EXPECT_EQ(moved.FindTable(names[i]), made[i]) << names[i];
        EXPECT_EQ(moved.GetTablePointer(names[i]), made[i]) << names[i];
        EXPECT_EQ(moved.GetTableString(names[i], 0, 0, "none"), names[i]);
    }
    EXPECT_FALSE(moved.ExistsTable("Nachbarn_recht"));
    EXPECT_EQ(moved.FindTable("Nachbarn_recht"), nullptr);
    EXPECT_EQ(moved.Tables().size(), names.size()) << "asking again makes no second table";
    std::vector<std::string> walked;
    for (const auto& [name, table] : moved.Tables()) {
        walked.push_back(name);
        EXPECT_EQ(table->GetString(0, 0, "none"), name) << "each name walked with its own table";
    }
    // The walk goes in ascending byte order of the names, not in order of creation, so the empty
    // name comes first and Nachbarn_Links stands before Nachbarn_hinten.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(walked, sorted);
}

// A look-up compares a name's size and its first and last characters before the whole name: names of every size
// (around 4, 8 and 16, where the comparison changes its form) that differ in one character, wherever it stands,
// each keep their own table, and a name one character away from all of them finds none.
TEST(TableContainers, NamesDifferingInOneCharacterAnywhereKeepTheirOwnTables) {
    const std::string base = "Nachbarn_oben_Distanz_Abschnitt_links_vorne";
    CTableContainerString c;
    std::vector<std::string> names;
    // The base is 43 characters long, so every size up to 40 gives a full prefix. That makes 41
    // prefixes plus one variant per position, 820 in all, or 861 names. They are all distinct
    // because the base contains no #.
    for (std::size_t size = 0; size <= 40; ++size) {
        const std::string name = base.substr(0, size);
        names.push_back(name);
        for (std::size_t at = 0; at < size; ++at) {
            std::string other = name;
            other[at] = '#';
            names.push_back(other);
        }
    }
    for (const std::string& name : names) c.GetTablePointer(name)->Set(0, 0, name);
    ASSERT_EQ(c.Tables().size(), names.size()) << "every name its own table";
    for (const std::string& name : names) {
        ASSERT_EQ(c.GetTableString(name, 0, 0, "none"), name);
        // The empty name has no character to replace, and size() - 1 would wrap around.
        if (name.empty()) continue;
        for (const std::size_t at : {std::size_t{0}, name.size() / 2, name.size() - 1}) {
            std::string missing = name;
            // No stored name contains %, so the changed name cannot be one of the others by
            // chance.
            missing[at] = '%';
            EXPECT_FALSE(c.ExistsTable(missing)) << missing;
        }
    }
    EXPECT_EQ(c.Tables().size(), names.size()) << "looking makes no table";
}

TEST(Vectors, UniqueAddKeepsTheFirstAndAccessPastTheEndIsEmpty) {
    CQvVectorString s;
    s.Add("a");
    // The second argument asks for a unique add: b is new and goes in, the second a is already
    // there and is dropped.
    s.Add("b", true);
    s.Add("a", true);
    EXPECT_EQ(s.size(), 2);
    // Reading past either end gives an empty text, or zero for the numeric vectors, and does not
    // grow the vector.
    EXPECT_EQ(s[5], "");
    EXPECT_EQ(s[-1], "");
    CQvVectorLong l;
    l.Add(3);
    l.Add(3, true);
    EXPECT_EQ(l.size(), 1);
    EXPECT_EQ(l[1], 0);
    CQvVectorDouble d;
    d.Add(1.5);
    EXPECT_TRUE(d.IsValueInList(1.5));
    EXPECT_DOUBLE_EQ(d[3], 0.0);
}

}  // namespace
