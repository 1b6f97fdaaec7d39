// The stand-in's order side: the function-call registry the plug-ins fill, the messages and calls after a
// collection, and the position table 20002 of order production.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/FunctionCall.h"
#include "host/ObjKitDll.h"
#include "host/SimpleXML.h"
#include "support/RunProcess.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Drives the host through plain callback functions that write what they see to one shared log, and
// then compares the whole log, so that the order and the number of calls are checked along with
// their content. The fixture empties the registry and the log around each test; a test registers
// its callbacks, triggers a message, a collection or a production run, and reads the log. The XML
// writer is tested apart from this, without the fixture, by reading back the file it wrote.
constexpr QvLong kPositionTable = 20002;
constexpr char kDealerCall[] = "ModificateErpPelmarDealerCollectTablesFromManufacturer";

// The callbacks are registered as bare function pointers and cannot capture a test's state, so
// they share this static log. It outlives a test, which is why SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

QvLong Hook(QvLong message, QvLong) {
    Calls().push_back("hook " + std::to_string(message));
    return 0;
}
QvLong First(QvLong, CPO_QV*) {
    Calls().push_back("first");
    return 0;
}
QvLong Second(QvLong, CPO_QV*) {
    Calls().push_back("second");
    return 0;
}
QvLong Dealer(QvLong, CPO_QV*) {
    Calls().push_back("dealer");
    return 0;
}
// Order production records the position table as it finds it; a failing one raises afterwards.
bool g_productionFails = false;
// Runs inside ProduceOrder, the only moment at which the table can be observed. Cells are read
// column first: column 0 holds the GUID, columns 2 and 3 the parts before and after the comma, so
// "1" and "00" are logged as "1,00".
QvLong Production(QvLong, CPO_QV*) {
    const CQxStringDataTable* positions = GetVarGlobalTableContainer()->GetTable(kPositionTable);
    if (positions == nullptr) {
        Calls().push_back("no 20002");
    } else {
        for (QvLong row = 0; row < positions->GetRowCount(); ++row) {
            Calls().push_back(positions->GetString(0, row, "") + " " + positions->GetString(2, row, "") + "," +
                              positions->GetString(3, row, ""));
        }
    }
    // Thrown only after the rows are logged, so that the log proves the table was there in the
    // failing run too.
    if (g_productionFails) throw std::runtime_error("production failed");
    return 0;
}

class OrderSideTest : public StandInTest {
protected:
    void SetUp() override {
        StandInTest::SetUp();
        // The base fixture runs first, then what may be left from an earlier test goes: registered
        // calls, log entries and the failure switch.
        Host().ForgetFunctionCalls();
        Calls().clear();
        g_productionFails = false;
    }
    void TearDown() override {
        // Done before the base fixture ends, so that no pointer to these callbacks stays
        // registered for the tests that follow.
        Host().ForgetFunctionCalls();
        StandInTest::TearDown();
    }
    static CQvFunctionCall* Registry() { return CQvFunctionCallController::GetQvFunctionCallPointer(); }
    // A master of the order with the article.
    static CPO_QV* Master(const std::string& guid, const std::string& article) {
        // The GUID is given by the caller, so that the expected rows can name it literally.
        CPO_QV* master = Host().CreateObject(30012, nullptr, guid);
        master->AddString(10499, "zelvaro", true);
        master->AddString(10500, "PRG", true);
        master->AddString(10501, article, true);
        return master;
    }
};

TEST_F(OrderSideTest, ARegisteredCallIsReplacedByAnotherAndAHookIsKeptOnce) {
    Registry()->AddFunction("zelvaro", "call", &First);
    Registry()->AddFunction("zelvaro", "other", &First);
    // Same manufacturer and name as the first entry: the function is exchanged in place, so the
    // list below keeps two entries in their old order and "first" never reaches the log.
    Registry()->AddFunction("zelvaro", "call", &Second);
    Registry()->AddFunction(&Hook);
    Registry()->AddFunction(&Hook);
    EXPECT_EQ(Host().NamedCalls(), (std::vector<std::pair<std::string, std::string>>{{"zelvaro", "call"},
                                                                                     {"zelvaro", "other"}}));
    EXPECT_EQ(Host().HookCount(), 1u);
    EXPECT_TRUE(Host().CallNamed("zelvaro", "call"));
    // Names are compared with regard to case; a call that is not found returns false and logs
    // nothing.
    EXPECT_FALSE(Host().CallNamed("Zelvaro", "call"));
    Host().SendMessage(510);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"second", "hook 510"}));
}

TEST_F(OrderSideTest, EveryCollectionSendsTheHooksMessage100ThenCallsEachDealerCall) {
    Registry()->AddFunction("zelvaro", kDealerCall, &Dealer);
    // The same function under a second manufacturer is an entry of its own, hence two "dealer"
    // lines. The entry named "call" must stay silent, and the hook comes first although it is
    // registered last.
    Registry()->AddFunction("other", kDealerCall, &Dealer);
    Registry()->AddFunction("zelvaro", "call", &First);
    Registry()->AddFunction(&Hook);
    ClTools::ErpPelmarCollectAll(true, true, "", -1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hook 100", "dealer", "dealer"}));
}

TEST_F(OrderSideTest, ThePositionTableExistsOnlyWhileTheOrderIsProduced) {
    Master("{A}", "A1");
    Master("{B}", "B1");
    Registry()->AddFunction("zelvaro", "produktion_function_call", &Production);
    EXPECT_EQ(GetVarGlobalTableContainer()->GetTable(kPositionTable), nullptr);
    Host().ProduceOrder();
    // Rows follow the order in which the masters were created, numbered from 1.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"{A} 1,00", "{B} 2,00"}));
    EXPECT_EQ(GetVarGlobalTableContainer()->GetTable(kPositionTable), nullptr);
    EXPECT_TRUE(Host().OrderProduced());

    // A failing production call: the table goes all the same, and one the plan gave comes back.
    GetVarGlobalTableContainer()->GetOrCreateTable(kPositionTable)->Set(0, 0, std::string("{PLAN}"));
    g_productionFails = true;
    // Without this the rows of the first run would still stand before those of the failing one.
    Calls().clear();
    EXPECT_THROW(Host().ProduceOrder(), std::runtime_error);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"{A} 1,00", "{B} 2,00"}));
    const CQxStringDataTable* given = GetVarGlobalTableContainer()->GetTable(kPositionTable);
    ASSERT_NE(given, nullptr);
    // One row, not two or three: the plan's table is put back whole, with no position row of the
    // failed run left in it.
    EXPECT_EQ(given->GetRowCount(), 1);
    EXPECT_EQ(given->GetString(0, 0, ""), "{PLAN}");
}

TEST(SimpleXMLNodeWriter, WritesThePreTextThenOneElementALineIndentedByTabs) {
    CSimpleXMLNodeWriter root("SalesOrders", -1);
    root.SetPreText("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    CSimpleXMLNodeWriter* order = root.AddChildNode("Order");
    // The UTF-8 bytes must reach the file unchanged, while &, < and > are escaped.
    order->AddChildNode("Buyer")->SetNodeText("M\xC3\xBCller & S\xC3\xB6hne <GmbH>");
    order->AddChildNode("Empty");
    // An empty name makes no node, and the expected file below shows no trace of it.
    EXPECT_EQ(root.AddChildNode(""), nullptr);
    const atrivo::testing::TempDir dir;
    const std::string path = (dir.Path() / "order.xml").string();
    ASSERT_TRUE(root.WriteToFile(path, "\"", false));
    EXPECT_EQ(atrivo::testing::ReadFile(path), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<SalesOrders>\n"
                              "\t<Order>\n"
                              "\t\t<Buyer>M\xC3\xBCller &amp; S\xC3\xB6hne &lt;GmbH&gt;</Buyer>\n"
                              "\t\t<Empty />\n"
                              "\t</Order>\n"
                              "</SalesOrders>\n");
    // The folder does not exist and is not created; the failure is reported by the return value.
    EXPECT_FALSE(root.WriteToFile((dir.Path() / "missing" / "order.xml").string(), "\"", false));
}

}  // namespace
}  // namespace atrivo::test
