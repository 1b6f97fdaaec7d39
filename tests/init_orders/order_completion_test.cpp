// The completion of a collected order by the order hook (message 100): the electric-drawer kit, flexible-size
// articles, program information articles, fitting cartons, country add-ons and special-size surcharges; and the
// memory of removed recommendations (message 510).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/FunctionCall.h"
#include "host/QvMcDLL.h"
#include "tests/init_orders/OrderHookFixture.h"

namespace atrivo::test {
namespace {

using Positions = std::vector<std::string>;

// This must equal the id that kOrderCatalogue gives option 523 of the programs, or the hook would
// not see the region set on an object.
constexpr QvLong kOptionRegion = 7950523;
constexpr char kRemovedTable[] = "ZELVARO_REMOVED_ADDITIONALPOSITIONS";

class OrderCompletionTest : public OrderHookTest {
protected:
    // A drawer of the maker with its function and its region option.
    static CPO_QV* Drawer(const std::string& program, const std::string& function, const std::string& region) {
        // The class key makes the object a drawer, and the function text decides about the kit:
        // "J" counts as electric, "N" does not.
        CPO_QV* drawer = MakerObject(program);
        drawer->AddKey(CLASS_SCHUBLADE);
        drawer->AddString(PID_DRAWER_FUNCTION_ID, function, true);
        drawer->AddString(kOptionRegion, region, true);
        return drawer;
    }
};

TEST_F(OrderCompletionTest, ElectricDrawersGiveOneKitWithTheLaterDrawersData) {
    struct Case {
        const char* laterRegion;
        const char* text;
    };
    // The text is made of maker, program, the version text and the region text. REGION_DE has a
    // catalogue text; REGION_XX has none and falls back to "EU"; REGION_AUTO takes the pricing
    // region of the installation, "uk", and so the text of REGION_UK.
    const Case cases[] = {
        {"REGION_DE", "zelvaro VESK: Version 2: Deutschland"},
        {"REGION_XX", "zelvaro VESK: Version 2: EU"},
        {"REGION_AUTO", "zelvaro VESK: Version 2: Vereinigtes Koenigreich"},
    };
    for (const Case& c : cases) {
        // The catalogue is loaded again after the reset, while the hook stays registered from
        // SetUp and is not added a second time.
        Host().Reset();
        LoadCatalogue(kOrderCatalogue);
        Drawer("VELD", "J", "REGION_DE");
        Drawer("VESK", "J", c.laterRegion);
        // The FALVE drawer is planned last but is not electric, so the kit must still take its
        // program and region from the VESK drawer before it.
        Drawer("FALVE", "N", "REGION_DE");
        Collected();
        const Positions added = AutomaticPositions();
        EXPECT_EQ(std::count_if(added.begin(), added.end(),
                                [](const std::string& p) { return p.find("ZU1840") != std::string::npos; }),
                  1)
            << c.laterRegion;
        EXPECT_EQ(OrderLine("ZU1840"), c.text) << c.laterRegion;
    }
}

TEST_F(OrderCompletionTest, NoElectricDrawerGivesNoKitAndAnEmptyPlanNothing) {
    Drawer("VELD", "N", "REGION_DE");
    Collected();
    // OrderRow gives -1 when the article has no line in the order.
    EXPECT_EQ(OrderRow("ZU1840"), -1);
    // After the reset the plan holds no objects, so the second collection runs over nothing.
    Host().Reset();
    Collected();
    EXPECT_TRUE(AutomaticPositions().empty());
}

// The flex search stops per line: a FALVE element with the second flex key does not keep a later VESKA element
// from giving its article.
TEST_F(OrderCompletionTest, FlexArticlesAreFoundPerLine) {
    // The planning order carries this test. The first FALVE element has both keys and gives the
    // article of the second one, which ends the search for FALVE. For VESK the second key comes
    // first too, so its later element with the first key is not reached and VQ-FLEX01 stays out.
    CPO_QV* falve = MakerObject("FALVE");
    falve->AddKey(PID_FLEX_SURCHARGE_1);
    falve->AddKey(PID_FLEX_SURCHARGE_2);
    MakerObject("VESK")->AddKey(PID_FLEX_SURCHARGE_2);
    MakerObject("FALVE")->AddKey(PID_FLEX_SURCHARGE_1);  // after the second key: not looked at
    MakerObject("VESK")->AddKey(PID_FLEX_SURCHARGE_1);
    Collected();
    const Positions added = AutomaticPositions();
    // The articles are counted singly because the same collection also adds the information
    // articles of both programs.
    EXPECT_EQ(std::count(added.begin(), added.end(), "FALVE FQ-FLEX02 1"), 1);
    EXPECT_EQ(std::count(added.begin(), added.end(), "VESK VQ-FLEX02 1"), 1);
    EXPECT_EQ(OrderRow("FQ-FLEX01"), -1);
    EXPECT_EQ(OrderRow("VQ-FLEX01"), -1);
}

TEST_F(OrderCompletionTest, InformationArticlesPerPlannedProgram) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, QvLong>> objects;  // program, projector feature (-1: none)
        Positions expected;
    };
    // The whole list is compared, so an extra position or another order fails. A TARVO element
    // with feature 0 gives TQ9999 and one with feature 1 gives TXL9999; a plan with projectors
    // only must not bring the plain article along.
    const Case cases[] = {
        {"LUM1 shares LUMB's article", {{"LUM1", -1}}, {"LUM1 LQ9999 1"}},
        {"TARVO plain and projector", {{"TARVO", 0}, {"TARVO", 1}}, {"TARVO TQ9999 1", "TARVO TXL9999 1"}},
        {"TARVO projector only", {{"TARVO", 1}}, {"TARVO TXL9999 1"}},
        {"two programs in plan order", {{"VESK", -1}, {"FALVE", -1}}, {"VESK VQ9999 1", "FALVE FQ9999 1"}},
        {"a program without an article", {{"ZZZZ", -1}}, {}},
    };
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(kOrderCatalogue);
        for (const auto& [program, projector] : c.objects) {
            CPO_QV* obj = MakerObject(program);
            // With -1 the feature is not written at all, which is a different state from a written
            // 0.
            if (projector >= 0) obj->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, projector);
        }
        Collected();
        EXPECT_EQ(AutomaticPositions(), c.expected) << c.name;
    }
}

TEST_F(OrderCompletionTest, ADorskGroupGetsNoInformationArticle) {
    CPO_QV* first = Place(CLASS_TARVO_PO_GESTELL).Program("VESK").Maker("zelvaro");
    // A VESK element normally brings VQ9999, as the table above shows; this feature on the element
    // is what holds the article back.
    first->F_SL(FN_ZELVARO_DORSK_L, 1);
    Collected();
    EXPECT_EQ(OrderRow("VQ9999"), -1);
}

TEST_F(OrderCompletionTest, FittingCartonsOfOemxElementsComeOnce) {
    MakerObject("OEMX")->AddString(HOST_ID_ARTICLE, "OX-1", true);
    MakerObject("OEMX")->AddString(HOST_ID_ARTICLE, "OX-2", true);
    MakerObject("OEMX")->AddString(HOST_ID_ARTICLE, "OX-3", true);
    MakerObject("OEMX")->AddString(HOST_ID_ARTICLE, "OX-UNBEKANNT", true);
    Collected();
    // OX-1 and OX-2 share the carton BK-7, which comes once with quantity 1 and is not summed to
    // 2. OX-3 gives BK-9, and the article without a switch constant adds nothing.
    EXPECT_EQ(AutomaticPositions(), (Positions{"OEMX BK-7 1", "OEMX BK-9 1"}));
}

TEST_F(OrderCompletionTest, SpecialSizeSurchargesOncePerProgramInByteOrder) {
    MakerObject("VESK")->AddKey(PID_SPECIAL_SIZE_FLEX);
    MakerObject("VESK")->AddKey(PID_SPECIAL_SIZE_FLEX);
    MakerObject("FALVE")->AddKey(PID_SPECIAL_SIZE_FLEX);
    MakerObject("GRENT")->AddKey(PID_SPECIAL_SIZE_FLEX);  // no surcharge article
    Collected();
    const Positions added = AutomaticPositions();
    // The surcharges are the last positions added, behind the information articles, so only the
    // tail is compared. VESK was planned first, yet FALVE leads because of the byte order. An
    // article for GRENT would sort between the two and push FALVE out of this tail.
    const Positions surcharges(added.end() - 2, added.end());
    EXPECT_EQ(surcharges, (Positions{"FALVE FQ-SM 1", "VESK VQ-SM 1"}));
}

// Country add-ons run once per message: each add-on once, booked under the program of its source; an add-on of an
// add-on comes too, and a cycle in the add-on table ends.
TEST_F(OrderCompletionTest, CountryAddOnsComeOnceUnderTheirSourcesProgram) {
    CPO_QV* vesk = MakerObject("VESK");
    vesk->AddString(kOptionRegion, "REGION_UK", true);
    CPO_QV* lumbra = MakerObject("LUM1");
    // SUR-1 and CYC-A are surcharge positions below their element, not order lines the hook added,
    // so they test the second kind of source for an add-on.
    for (const auto& [parent, article] : {std::pair{vesk, "SUR-1"}, std::pair{lumbra, "CYC-A"}}) {
        CPO_QV* position = Host().CreateObject(HOST_KIND_SURCHARGE_POSITION, parent);
        position->AddStringTemp(HOST_ID_SURCHARGE_ARTICLE, article);
    }
    Collected();
    // The two information articles come first, then the add-ons of the surcharge positions, then
    // those of the information articles. CYC-A leads to CYC-B, whose own add-on is CYC-A again,
    // and there the chain ends. LQ9999 gives ADD-L, and ADD-L gives ADD-L2; both stay under LUM1.
    EXPECT_EQ(AutomaticPositions(), (Positions{"VESK VQ9999 1", "LUM1 LQ9999 1", "VESK ADD-S 1", "LUM1 CYC-B 1",
                                               "VESK ADD-V 1", "LUM1 ADD-L 1", "LUM1 ADD-L2 1"}));
}

TEST_F(OrderCompletionTest, OutsideTheUkNoCountryAddOns) {
    // The installation's pricing region is "uk" in this catalogue, so it is the region option of
    // the planned object that keeps ADD-V away.
    MakerObject("VESK")->AddString(kOptionRegion, "REGION_DE", true);
    Collected();
    EXPECT_EQ(AutomaticPositions(), (Positions{"VESK VQ9999 1"}));
}

TEST_F(OrderCompletionTest, AnyOtherMessageAndAHookWithoutApplicationDoNothing) {
    MakerObject("VESK");
    Host().SendMessage(101, 0);
    EXPECT_TRUE(AutomaticPositions().empty());
    // Without an application the hook must leave even message 100 alone, although the VESK element
    // would give VQ9999.
    zelvaro_init::SetzeAnwendung(nullptr);
    Collected();
    EXPECT_TRUE(AutomaticPositions().empty());
}

// While order production runs on the maker's own installation, the collection derives the ERP attributes too.
TEST_F(OrderCompletionTest, TheDerivationRunsOnlyDuringProductionOnTheMakersInstallation) {
    struct Case {
        bool production;
        int internalSwitch;
        bool derived;
    };
    // Both conditions have to hold: each of the last two cases takes one of them away, and the
    // derivation must then stay off.
    const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(R"({"manufacturer": "zelvaro", "environment": {"manufacturerInternal": )" +
                      std::to_string(c.internalSwitch) + R"(},
            "tables": {"VELD-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["ZU1933", "G"]]},
                       "VELD-ERP-ATTRIBUTES": [["G", "MODEL", "V_MODEL", "0"]]}})");
        CPO_QV* accessory = MakerObject("VELD");
        accessory->AddString(HOST_ID_ARTICLE, "ZU1933", true);
        // The flag must be set before the message, since the hook reads it while it handles the
        // message. It is taken back before the check because the fixture's TearDown does not reset
        // it and a later test would inherit it.
        zelvaro_init::SetzeProduktionLaeuft(c.production);
        Message100();
        zelvaro_init::SetzeProduktionLaeuft(false);
        const CQxStringDataTable* variables = accessory->GetTableContainerNumbered()->GetTable(400);
        // The derived model is the element's program, "VELD". A missing table 400 counts as not
        // derived, as the null test comes first.
        EXPECT_EQ(variables != nullptr && variables->GetString(1, 0, "") == "VELD", c.derived)
            << c.production << " " << c.internalSwitch;
    }
}

// During order production the hook completes the collection the export reads: the information article it adds is
// an item of the program's sales-order file.
TEST_F(OrderCompletionTest, APositionTheHookAddsDuringProductionIsExported) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal that follows clears what an earlier process with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("zelvaro_completion_export_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The environment is read, changed in two fields and set back, so its other settings stay as
    // they were.
    atrivo::HostEnvironment env = Host().Environment();
    env.debugPath = folder.string();
    env.date = "20261213";
    Host().SetEnvironment(env);
    // SetUp registers only the collecting hook; the export is done by this second function and
    // needs its own registration before ProduceOrder.
    CQvFunctionCallController::GetQvFunctionCallPointer()->AddFunction("zelvaro", "produktion_function_call",
                                                                       &zelvaro_init::ProduktionFunctionCall);
    GetVarGlobalTemp()->SetString(PID_ORDER_COMPANY_ID, "4711");
    MakerObject("VESK")->AddString(HOST_ID_ARTICLE, "V-1", true);
    Host().ProduceOrder();
    // The name is made of the company id set above, the environment's date and a running number. A
    // file that does not exist leaves the string empty, and both expectations then fail.
    std::ifstream in(folder / "4711_20261213_1.xml");
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove_all(folder);
    EXPECT_NE(file.find("<ItemID>V-1</ItemID>"), std::string::npos) << file;
    // The match includes the line break and the tabs, so the article has to follow its program
    // within the same item; a change to the indentation of the export breaks it.
    EXPECT_NE(file.find("<Program>VESK</Program>\n\t\t\t<ItemID>VQ9999</ItemID>"), std::string::npos) << file;
}

// Message 510: the row of table 150 the host is about to remove (global long 2000).
class RemovedPositionTest : public OrderHookTest {
protected:
    static void Row(const std::string& manufacturer, const std::string& origin, const std::string& article) {
        CQxStringDataTable* order = Scene()->GetTableContainerNumbered()->GetOrCreateTable(150);
        // The row number is read once before the first Set, so the three cells land in one new row
        // behind the existing ones.
        const QvLong r = order->GetRowCount();
        order->Set(2, r, article);
        order->Set(29, r, origin);
        order->Set(35, r, manufacturer);
    }
    static void Removed(QvLong row) {
        // The row has to be in the global long before the message goes out, since the message
        // itself carries only 0.
        GetVarGlobalTemp()->SetLong(2000, row);
        Host().SendMessage(510, 0);
    }
    static std::vector<std::string> RemovedRows() {
        std::vector<std::string> out;
        // The table need not exist before the first remembered removal; a missing one reads as an
        // empty list.
        if (!Scene()->GetTableContainer()->ExistsTable(kRemovedTable)) return out;
        const CQxStringDataTable* table = Scene()->GetTableContainer()->GetTablePointer(kRemovedTable);
        for (QvLong r = 0; r < table->GetRowCount(); ++r) {
            out.push_back(table->GetString(0, r, "") + "=" + table->GetString(1, r, ""));
        }
        return out;
    }
};

TEST_F(RemovedPositionTest, OnlyTheMakersRecommendationsAreRemembered) {
    // The calls number the rows 0 to 4 in this order, and the cases below refer to those numbers.
    Row("zelvaro", "zelvaro_init_function_call_#RECOMMENDATION", "ZU2189");
    Row("other", "zelvaro_init_function_call_#RECOMMENDATION", "ZU2231");
    Row("zelvaro", "zelvaro_init_function_call", "VQ9999");
    Row("zelvaro", "", "TQ123");
    Row("zelvaro", "x#RECOMMENDATIONx", "ZU1864");
    struct Case {
        QvLong row;
        std::vector<std::string> removed;
    };
    // The cases build on each other, as nothing is reset between them. The first five leave the
    // memory empty, the two removals of row 0 bring ZU2189 to 1 and then 2, and row 4 adds ZU1864
    // behind it. Row 5 is the first number past the end. Reordering the cases changes the expected
    // lists.
    const Case cases[] = {
        {1, {}},                               // another manufacturer
        {2, {}},                               // no recommendation
        {3, {}},                               // a collected line
        {-1, {}},                              // no row
        {5, {}},                               // out of range
        {0, {"ZU2189=1"}},                     // the first removal
        {0, {"ZU2189=2"}},                     // the second counts in the same row
        {4, {"ZU2189=2", "ZU1864=1"}},         // the tag anywhere in the origin
    };
    for (const Case& c : cases) {
        Removed(c.row);
        EXPECT_EQ(RemovedRows(), c.removed) << "row " << c.row;
    }
}

TEST_F(RemovedPositionTest, WithoutTheOrderTableNothingIsRemembered) {
    // No Row call came before, so table 150 does not exist and even row 0 points to nothing.
    Removed(0);
    EXPECT_TRUE(RemovedRows().empty());
}

}  // namespace
}  // namespace atrivo::test
