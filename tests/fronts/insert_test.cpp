// The drawer insert: booked only while active, its article by program and the carcass data of "SLEGroup".
#include <string>

#include "tests/support/Fronts.h"

namespace fronts_test {

using namespace atrivo::test;

namespace {

// Holds the front height, such as "HE05". The catalogue below gives the same id to this option in
// all three programs, so one constant serves them all.
constexpr QvLong kOption513 = 7950513;

// Insert builds a carcass, a drawer and an insert in one go. A test then changes any of the three,
// evaluates the insert and reads slot 1, 0 for the surcharge, slot 20, 11 for the graphic and the
// table "SLEGroup" for the carcass data.
class InsertTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "options": { "VELD": { "513": { "id": 7950513 } }, "KORP": { "513": { "id": 7950513 } },
                       "LUMB": { "513": { "id": 7950513 } } },
          "rangeTables": { "KORP-aufpreise": [ { "row": "SLE01", "ranges": [null, null], "value": "SLE-GRAFIK" } ] }
        })");
    }

    // An active insert in a drawer of a carcass of the program.
    CPO_QV* Insert(const std::string& program, QvLong active = 1) {
        // Each call builds a new carcass, and m_carcass and m_drawer then belong to the latest
        // insert. Properties for an insert have to be set before the next call.
        FreshCarcass({630, 400, 1260}, program);
        m_carcass->AddString(HOST_ID_ARTICLE, "MOD-1", true);
        m_drawer = Infill(klasse::SCHUBLADE, 0, 630);
        CPO_QV* insert = Place(klasse::SCHUBLADENEINSATZ, m_drawer).Dim({500, 350, 80});
        insert->AddLong(PID_DRAWER_INSERT_ACTIVE, active, true);
        insert->AddString(HOST_ID_ARTICLE_CODE, "SL-105", true);
        return insert;
    }

    // Tells a missing table, "(no table)", from a missing row, "(none)", so an inactive insert is
    // not mistaken for one with an empty table.
    static std::string Row(CPO_QV* insert, QvLong row) {
        return HasTable(insert, "SLEGroup") ? Table(insert, "SLEGroup")->GetString(0, row, "(none)") : "(no table)";
    }

    CPO_QV* m_drawer = nullptr;
};

// The start value 2 shows that a value other than 0 can still count as inactive and is then set to
// 0.
TEST_F(InsertTest, InactiveInsertIsWrittenBackToZeroAndBooksNothing) {
    CPO_QV* insert = Insert("KORP", 2);
    Evaluate(insert);
    EXPECT_EQ(insert->GetLongLocal(PID_DRAWER_INSERT_ACTIVE, -1), 0);
    EXPECT_EQ(ChildInSlot(insert, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(insert, 20, 11), nullptr);
    EXPECT_EQ(Row(insert, 0), "(no table)");
}

// The sizes are those of the insert, 500 x 350 x 80, and not those of the drawer around it. "DRTO"
// has no entry in the catalogue, so its article does not depend on a table row.
TEST_F(InsertTest, ArticleByProgramWithTheInsertsSize) {
    struct Case {
        const char* program;
        const char* article;
    } cases[] = {{"DRTO", "DRSLE01"}, {"KORP", "SLE01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        CPO_QV* insert = Insert(c.program);
        Evaluate(insert);
        EXPECT_EQ(Booked(insert, 1, 0), c.article);
        const CPO_QV* position = ChildInSlot(insert, 1, 0);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 500.0);
        EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, -1.0), 350.0);
        EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, -1.0), 80.0);
        EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, "(none)"), "(none)");
    }
    CPO_QV* insert = Insert("KORP");
    Evaluate(insert);
    // The graphic comes from the range table: article "SLE01" is the row and "SLE-GRAFIK" its
    // value.
    EXPECT_EQ(Label(insert, 20, 11), "SLE-GRAFIK");
}

// The row number is the meaning of an entry, so the order must hold: row 0 is the carcass model,
// rows 1 and 2 its width and depth, row 4 the duct, row 5 the front height and row 6 the insert's
// article code.
TEST_F(InsertTest, CarcassDataRowsInOrder) {
    CPO_QV* insert = Insert("KORP");
    m_carcass->AddLong(PID_CABLE_DUCT_SELECTED, 1, true);
    insert->AddString(kOption513, "HE06", true);
    Evaluate(insert);
    const std::string expected[] = {"MOD-1", "630", "400", "", "1", "HE06", "SL-105"};
    for (QvLong row = 0; row < 7; ++row) EXPECT_EQ(Row(insert, row), expected[row]) << row;
    EXPECT_EQ(Table(insert, "SLEGroup")->GetRowCount(), 7);
    // A second pass has to replace the rows. If it appended them, the count would be 14.
    Evaluate(insert);
    EXPECT_EQ(Table(insert, "SLEGroup")->GetRowCount(), 7);
}

// The second and third rows change one condition each, which shows that the model is replaced for
// program "LUMB" and front type "KL" together.
TEST_F(InsertTest, LumbraFlapFrontIsModelLQZ1) {
    struct Case {
        const char* program;
        const char* frontType;
        const char* model;
    } cases[] = {{"LUMB", "KL", "LQZ1"}, {"LUMB", "SL", "MOD-1"}, {"KORP", "KL", "MOD-1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.frontType);
        CPO_QV* insert = Insert(c.program);
        m_carcass->AddString(PID_FRONT_TYPE_1, c.frontType, true);
        Evaluate(insert);
        EXPECT_EQ(Row(insert, 0), c.model);
    }
}

// A VELD insert reads the front height of the drawer that holds it; without a drawer up its owner chain, its own.
TEST_F(InsertTest, VeldFrontHeightFromTheOwningDrawer) {
    CPO_QV* insert = Insert("VELD");
    m_drawer->AddString(kOption513, "HE05", true);
    insert->AddString(kOption513, "HE02", true);
    Evaluate(insert);
    EXPECT_EQ(Row(insert, 5), "HE05");

    // This insert hangs directly in the fitting. The drawer with "HE05" still exists but does not
    // hold it, so the insert's own "HE03" counts.
    CPO_QV* lose = Place(klasse::SCHUBLADENEINSATZ, m_fitting).Dim({500, 350, 80});
    lose->AddLong(PID_DRAWER_INSERT_ACTIVE, 1, true);
    lose->AddString(kOption513, "HE03", true);
    Evaluate(lose);
    EXPECT_EQ(Row(lose, 5), "HE03");

    // Same set-up as the first part with another program: here the insert's own "HE02" wins over
    // the drawer's "HE05".
    CPO_QV* korp = Insert("KORP");
    m_drawer->AddString(kOption513, "HE05", true);
    korp->AddString(kOption513, "HE02", true);
    Evaluate(korp);
    EXPECT_EQ(Row(korp, 5), "HE02");
}

}  // namespace

}  // namespace fronts_test
