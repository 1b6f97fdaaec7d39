// End-to-end runs of the initialisation library's example and of the order side's runner options and plan events.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/runner/RunnerTest.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kInitPlan = ZELVARO_EXAMPLES_DIR "/plan-init.json";
constexpr const char* kOrderPlan = ZELVARO_EXAMPLES_DIR "/plan-order.json";
// The C++ escapes stand for single backslashes. In the registry file this text is one member name
// below the mode, not a path of nested objects.
constexpr const char* kRegistryKey = "Software\\atrivo\\zelvaro";

class InitExampleTest : public RunnerTest {
protected:
    // Files go into Scratch() and are passed to the run by their path, not by a name relative to
    // the working directory.
    fs::path Input(const std::string& name, const std::string& text) { return WriteInto(Scratch(), name, text); }
    // A plan whose only events are the given ones, without objects.
    fs::path PlanWithEvents(const json& events) {
        // An empty array gives {"events":[]}, a plan that does nothing, so a failing run must come
        // from the options under test.
        return Input("plan.json", json{{"events", events}}.dump());
    }
};

TEST_F(InitExampleTest, TheExampleStoresTheVersionsWritesTheExportFolderAndListsTheOrder) {
    const fs::path registry = Scratch() / "registry.json";
    const ProcessResult run = Run({"-q", "--catalogue", kExampleCatalogue, "--registry", registry.string(), "--date",
                                   "20260101", "--out", "-", kInitPlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    EXPECT_EQ(result.at("scene").at("strings").at("7900823"), "7.3.2");
    EXPECT_EQ(result.at("scene").at("strings").at("7900824"), "7.4.1");
    const json written = json::parse(ReadFile(registry));
    // The registry file nests mode, key and value name: "1", then kRegistryKey, then
    // ExportPath_ERP.
    EXPECT_EQ(written.at("1").at(kRegistryKey).at("ExportPath_ERP"), "C:\\export\\zelvaro");
    ASSERT_EQ(result.at("order").size(), 1u);
    const json& block = result.at("order").at(0);
    EXPECT_EQ(block.at("manufacturer"), "zelvaro");
    EXPECT_EQ(block.at("program"), "TARVO");
    // A fatal check, because the at(0) calls below would throw on an empty list and hide the plain
    // reason.
    ASSERT_FALSE(block.at("lines").empty());
    EXPECT_EQ(block.at("lines").at(0).at("article"), "TQ123");
    EXPECT_EQ(block.at("lines").at(0).at("position"), "1");

    // The same folder a second time: the registry stays as it is (not written again).
    const auto before = fs::last_write_time(registry);
    const ProcessResult again = Run({"-q", "--catalogue", kExampleCatalogue, "--registry", registry.string(),
                                     "--out", "-", kInitPlan});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // Rewriting the same content would still move the modification time, so comparing the text
    // would not reveal a needless write.
    EXPECT_EQ(fs::last_write_time(registry), before);
}

// Producing the order writes the sales-order file beside the result, lists it there and keeps an existing one.
TEST_F(InitExampleTest, TheOrderExampleWritesTheSalesOrderFileBesideTheResult) {
    const fs::path out = Scratch() / "order.result.json";
    // This file takes number 1 for the order and date, so the run has to move on to _2. The
    // temporary stream closes at the end of the statement, which puts the text on disk before the
    // run starts.
    std::ofstream(Scratch() / "4711_20261213_1.xml") << "an earlier order";
    const ProcessResult run =
        Run({"-q", "--catalogue", kExampleCatalogue, "--date", "20261213", "--out", out.string(), kOrderPlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(ReadFile(out));
    EXPECT_EQ(result.at("xmlFiles"), json::array({"4711_20261213_2.xml"}));
    EXPECT_TRUE(result.at("warnings").empty()) << result.at("warnings");
    EXPECT_EQ(ReadFile(Scratch() / "4711_20261213_1.xml"), "an earlier order");
    const std::string file = ReadFile(Scratch() / "4711_20261213_2.xml");
    // Fragments cover the layout, the escaping of & as &amp;, UTF-8 umlauts and an empty value
    // written as <OrderType />. The buyer's literal is split after \xB6 because the "be" that
    // follows are hex digits and would be read into the escape.
    const std::string expected[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SalesOrders>\n\t<Order>\n\t\t<Header>\n",
        "\t\t\t<CompanyID>4711</CompanyID>\n",
        "\t\t\t<BuyerName>M\xC3\xB6" "belhaus M\xC3\xBCller &amp; S\xC3\xB6hne</BuyerName>\n",
        "\t\t\t<OrderType />\n",
        "\t\t\t<Program>TARVO</Program>\n\t\t\t<ItemID>TQ123</ItemID>\n\t\t\t<Quantity>1</Quantity>\n"
        "\t\t\t<Price>0</Price>\n\t\t\t<ATTRIBUTE>\n\t\t\t\t<Grp>TARVO-LOWBOARD</Grp>\n\t\t\t</ATTRIBUTE>\n",
        "<ItemID>TQ180</ItemID>",
    };
    // Each fragment is searched for on its own from the start of the file, so their order relative
    // to one another is not tested.
    for (const std::string& part : expected) EXPECT_NE(file.find(part), std::string::npos) << part << "\n" << file;
}

TEST_F(InitExampleTest, ACallNoPlugInRegisteredIsRefusedNamingThePlace) {
    // The JSON library reads the inner braces, a list of pairs that start with a string, as one
    // object. The plan thus has a single event, and the error place is /events/0/name.
    const fs::path plan = PlanWithEvents(json::array({{{"do", "call"}, {"manufacturer", "zelvaro"}, {"name", "Nope"}}}));
    const ProcessResult run = Run({"-q", "--out", "-", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("plan.json: /events/0/name: no named call \"Nope\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("expected one of: \"produktion_function_call\" of \"zelvaro\""), std::string::npos)
        << run.err;
}

// Three kinds of bad input: a value of the wrong type, an unknown registry mode and an invalid
// date. Faults in a file end with exit code 1, a bad option value with 2.
TEST_F(InitExampleTest, BadRegistriesAndDatesAreRefused) {
    // In the raw string the doubled backslashes are JSON escapes, so the parsed key equals
    // kRegistryKey. The number 5 stands where a string is expected.
    const fs::path malformed = Input("registry.json", R"({"1": {"Software\\atrivo\\zelvaro": {"ExportPath_ERP": 5}}})");
    const fs::path plan = PlanWithEvents(json::array());
    ProcessResult run = Run({"-q", "--registry", malformed.string(), "--out", "-", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("registry.json: /1/Software\\atrivo\\zelvaro/ExportPath_ERP: expected"), std::string::npos)
        << run.err;

    const fs::path badMode = Input("mode.json", R"({"x": {}})");
    run = Run({"-q", "--registry", badMode.string(), "--out", "-", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("mode.json: /x: expected a registry mode"), std::string::npos) << run.err;

    // The first date has separators, the second has the right shape but names 30 February, and the
    // third is one digit short. Checking length and digits alone would let the second through.
    for (const char* date : {"2026-01-01", "20260230", "2026011"}) {
        run = Run({"-q", "--date", date, "--out", "-", plan.string()});
        EXPECT_EQ(run.exitCode, 2) << date;
        EXPECT_NE(run.err.find("--date"), std::string::npos) << run.err;
    }
}

// A registry that cannot be written fails the run and keeps the file as it was: here the registry path is a link,
// which the runner never writes through.
TEST_F(InitExampleTest, ARegistryThatCannotBeWrittenFailsTheRunAndKeepsTheOldFile) {
    // The old path differs from the C:\export\zelvaro that the example plan stores, so the run has
    // a change to write. With the same path it might skip the write and succeed.
    const std::string old = json{{"1", {{kRegistryKey, {{"ExportPath_ERP", "C:\\old"}}}}}}.dump();
    const fs::path target = Input("target.json", old);
    const fs::path link = Scratch() / "registry.json";
    fs::create_symlink(target, link);
    const ProcessResult run =
        Run({"-q", "--catalogue", kExampleCatalogue, "--registry", link.string(), "--out", "-", kInitPlan});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write the registry"), std::string::npos) << run.err;
    // Read through the target's own path: neither the link's destination nor its content may have
    // changed.
    EXPECT_EQ(ReadFile(target), old);
}

}  // namespace
}  // namespace atrivo::testing
