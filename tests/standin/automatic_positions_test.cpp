// Automatic positions of the collected order (lines no planning object carries), the removal of an order position
// with its message 510, and the planned programs of the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/FunctionCall.h"
#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

using Rows = std::vector<std::string>;

Rows& Seen() {
    static Rows seen;
    return seen;
}

CQxStringDataTable* SceneOrder() { return StandIn::Instance().Scene()->GetTableContainerNumbered()->GetTable(150); }

void Automatic(const std::string& program, const std::string& article, double quantity, const std::string& textB) {
    CQvVectorString shared;
    ClTools::ErpPelmarZubehoerMoebelprogAutomatischEintragen("zelvaro", program, program, "auto", article, quantity,
                                                             0.0, 0.0, 0.0, "", "", "", "", "", "", "", 1, "A",
                                                             textB, "", "", shared, "");
}

// After a collection the hook adds two automatic positions; before a removal it notes the row and what it holds.
QvLong Hook(QvLong message, QvLong) {
    if (message == 100) {
        Automatic("PRG", "ZU-1", 2.0, "Text B");
        Automatic("NEU", "ZU-2", 1.0, "");
    }
    if (message == 510) {
        const QvLong row = GetVarGlobalTemp()->GetLong(2000, -1);
        Seen().push_back(std::to_string(row) + " " + (SceneOrder() ? SceneOrder()->GetString(2, row, "-") : "-"));
    }
    return 0;
}

class AutomaticPositionTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        Host().ForgetFunctionCalls();
        Seen().clear();
        LoadCatalogue(R"({"manufacturer": "zelvaro",
                          "articles": {"PRG": {"ZU-1": {"prices": {"1": 12.5, "2": 99.0}}}}})");
        CQvFunctionCallController::GetQvFunctionCallPointer()->AddFunction(&Hook);
        CPO_QV* master = Host().CreateObject(30012, nullptr, "M1");
        master->AddString(10499, "zelvaro", true);
        master->AddString(10500, "PRG", true);
        master->AddString(10501, "A-1", true);
    }
    void TearDown() override {
        Host().ForgetFunctionCalls();
        StandInTest::TearDown();
    }

    // Table 150 as "program quantity article origin manufacturer".
    static Rows Table150() {
        Rows out;
        const CQxStringDataTable* order = SceneOrder();
        for (QvLong r = 0; order != nullptr && r < order->GetRowCount(); ++r) {
            out.push_back(order->GetString(0, r, "") + " " + order->GetString(1, r, "") + " " +
                          order->GetString(2, r, "") + " " + order->GetString(29, r, "") + " " +
                          order->GetString(35, r, ""));
        }
        return out;
    }
    // The collected order as "program: article quantity price texts" per line, block by block.
    static Rows Lines() {
        Rows out;
        CTableContainer* collect = CQvInfoCenter::GetErpCollectTableContainer();
        const CQxStringDataTable* blocks = collect->GetTable(0);
        for (QvLong b = 0; blocks != nullptr && b < blocks->GetRowCount(); ++b) {
            const CQxStringDataTable* lines = collect->GetTable(b + 1);
            for (QvLong l = 0; lines != nullptr && l < lines->GetRowCount(); ++l) {
                out.push_back(blocks->GetString(2, b, "") + ": " + lines->GetString(2, l, "") + " " +
                              lines->GetString(5, l, "") + " " + lines->GetString(6, l, "") + " " +
                              lines->GetString(9, l, ""));
            }
        }
        return out;
    }
};

TEST_F(AutomaticPositionTest, PositionsAddedAfterACollectionBelongToItAndGoWithTheNext) {
    for (int collection = 0; collection < 2; ++collection) {
        Host().CollectOrder();
        EXPECT_EQ(Table150(), (Rows{"PRG 1 A-1  zelvaro", "PRG 2 ZU-1 auto zelvaro", "NEU 1 ZU-2 auto zelvaro"}));
        EXPECT_EQ(Lines(), (Rows{"PRG: A-1 1 0 ", "PRG: ZU-1 2 12.5 Text B", "NEU: ZU-2 1 0 "}));
    }
}

TEST_F(AutomaticPositionTest, RemovingAPositionTellsTheHooksThenTakesItsRowAndLine) {
    Host().CollectOrder();
    Host().RemoveOrderPosition(1);
    EXPECT_EQ(Seen(), (Rows{"1 ZU-1"}));
    EXPECT_EQ(Table150(), (Rows{"PRG 1 A-1  zelvaro", "NEU 1 ZU-2 auto zelvaro"}));
    EXPECT_EQ(Lines(), (Rows{"PRG: A-1 1 0 ", "NEU: ZU-2 1 0 "}));

    Host().RemoveOrderPosition(1);
    Host().RemoveOrderPosition(5);  // out of range: the hooks are told, nothing goes
    Host().RemoveOrderPosition(-1);
    EXPECT_EQ(Seen(), (Rows{"1 ZU-1", "1 ZU-2", "5 -", "-1 -"}));
    EXPECT_EQ(Table150(), (Rows{"PRG 1 A-1  zelvaro"}));
    EXPECT_EQ(Lines(), (Rows{"PRG: A-1 1 0 "}));
}

TEST_F(AutomaticPositionTest, PlannedProgramsArePairsOfThePlanningObjectsOnce) {
    CPO_QV* first = Host().CreateObject(0, nullptr, "P1");
    first->AddString(10499, "other", true);
    first->AddString(10500, "Q", true);
    CPO_QV* second = Host().CreateObject(0, first, "P2");  // inherits (other, Q)
    CPO_QV* own = Host().CreateObject(0, second, "P4");    // its own program under inherited values: (other, R)
    own->AddString(10500, "R", true);
    Host().CreateObject(0, own, "P5");                     // inherits (other, R)
    Host().CreateObject(0, nullptr, "P3");                 // no program
    CPO_QV* again = Host().CreateObject(0, nullptr, "P6");  // (other, Q) once more, after other pairs: not listed again
    again->AddString(10499, "other", true);
    again->AddString(10500, "Q", true);
    CPO_QV* third = Host().CreateObject(0, nullptr, "P7");  // the program of the pair before it, another manufacturer
    third->AddString(10499, "third", true);
    third->AddString(10500, "Q", true);
    CQxStringDataTable table;
    table.Set(0, 0, "stale");
    CQvInfoCenter::ProgInfoGetPlannedPrograms(&table);
    Rows rows;
    for (QvLong r = 0; r < table.GetRowCount(); ++r) {
        rows.push_back(table.GetString(0, r, "") + " " + table.GetString(1, r, ""));
    }
    EXPECT_EQ(rows, (Rows{"zelvaro PRG", "other Q", "other R", "third Q"}));
    CQvInfoCenter::ProgInfoGetPlannedPrograms(nullptr);
}

}  // namespace
}  // namespace atrivo::test
