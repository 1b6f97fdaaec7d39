// Limits of the plan and catalogue readers: nesting, run counts, NUL bytes and file names taken as given.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "standin/StandIn.h"
#include "tests/support/RunProcess.h"

namespace atrivo::testing {
namespace {

// The tests share the one StandIn instance, so each starts and ends with Reset(). The plug-in is
// loaded once per suite, and since PlanRejectionTest inherits these functions, it loads and
// unloads the plug-in for itself as well.
class PlanLimitsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(StandIn::Instance().LoadPlugin(ZELVARO_DA_PATH, &why)) << why;
    }
    static void TearDownTestSuite() { StandIn::Instance().UnloadPlugins(); }
    void SetUp() override { StandIn::Instance().Reset(); }
    void TearDown() override { StandIn::Instance().Reset(); }

    // Loads a plan that must fail and hands back the error for closer checks. It also demands that
    // no object remains from the part read before the fault, which relies on the Reset() in
    // SetUp(). The checks are EXPECT ones because ASSERT cannot be used in a function that returns
    // a value.
    static LoadError Rejected(const std::string& text) {
        LoadError error;
        EXPECT_FALSE(StandIn::Instance().LoadPlanText(text, "t.json", &error));
        EXPECT_TRUE(StandIn::Instance().AllObjects().empty());
        return error;
    }
};

// A depth of 2 gives [[]]; the innermost array is empty.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Builds long places: Repeated("/0", 3) gives /0/0/0.
std::string Repeated(const std::string& token, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += token;
    return out;
}

// An object holding `depth` levels of children below it.
std::string NestedChildren(int depth) {
    // Built from the innermost object outwards. Each pass wraps the text in one more parent, so
    // depth 2 gives three objects in a single chain.
    std::string text = "{\"class\": 30012}";
    for (int i = 0; i < depth; ++i) text = "{\"class\": 30012, \"children\": [" + text + "]}";
    return "{\"objects\": [" + text + "]}";
}

// One bad plan and the error it must give. The name becomes part of the test's name, so it has to
// be unique and made of letters and digits. The text is a std::string so that it can hold a NUL
// byte.
struct Rejection {
    const char* name;
    std::string text;
    std::string place;
    std::string message;
};

// GoogleTest finds this by argument lookup and prints the short name instead of dumping the bytes
// of the struct.
void PrintTo(const Rejection& c, std::ostream* os) { *os << c.name; }

// The base already is a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlanRejectionTest : public PlanLimitsTest, public ::testing::WithParamInterface<Rejection> {};

TEST_P(PlanRejectionTest, NamesThePlaceAndWhatIsWrong) {
    const LoadError error = Rejected(GetParam().text);
    // The place must match in full, while the message need only contain the expected part.
    EXPECT_EQ(error.place, GetParam().place);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.ToString();
}

// The root object is level 1, so 256 arrays reach level 257, and the innermost lies 255 steps
// below /events. The children case fails where the object at depth 64 opens another list. An id
// written 010541 would equal 10541 as a number, so leading zeros are refused. The long member name
// has 5 << 20 = 5242880 bytes and is echoed with its first 64. The NUL text needs its length of
// 25, as a plain literal would end after the 15 characters before the NUL, which is column 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRejectionTest,
    ::testing::Values(
        Rejection{"JsonDeeperThan256", "{\"events\": " + NestedArrays(256) + "}", "/events" + Repeated("/0", 255), "nested deeper than 256 levels"},
        Rejection{"ChildrenDeeperThan64", NestedChildren(65),
                  "/objects/0" + Repeated("/children/0", 64) + "/children",
                  "nested deeper than 64 levels of \"children\""},
        Rejection{"RunCountNearTheLongLimit",
                  R"({"objects": [{"class": 7900141, "runCount": 2147483647}]})", "/objects/0/runCount",
                  "expected a run count from 0 to 1000000000"},
        Rejection{"StoredRunCounterNearTheLongLimit",
                  R"({"objects": [{"class": 7900141, "longs": {"10541": 2147483647}}]})",
                  "/objects/0/longs/10541", "expected a run count from 0 to 1000000000"},
        Rejection{"NegativeStoredRunCounter", R"({"objects": [{"class": 7900141, "longs": {"10541": -1}}]})",
                  "/objects/0/longs/10541", "expected a run count"},
        Rejection{"StoredRunCounterUnderALeadingZero",
                  R"({"objects": [{"class": 7900141, "longs": {"010541": 2147483647}}]})", "/objects/0/longs/010541",
                  "without leading zeros"},
        Rejection{"IdTwinsOneAndZeroOne", R"({"objects": [{"class": 7900141, "strings": {"1": "a", "01": "b"}}]})",
                  "/objects/0/strings/01", "without leading zeros"},
        Rejection{"UnknownMemberNameOfFiveMegabytesIsEchoedCut",
                  R"({"objects": [{"class": 7900141, ")" + std::string(5 << 20, 'x') + R"(": 1}]})",
                  "/objects/0/" + std::string(64, 'x') + "... (5242880 bytes)", "unknown member"},
        Rejection{"UnknownEventNameIsEchoedCut", R"({"events": [{"do": ")" + std::string(100, 'e') + R"("}]})",
                  "/events/0/do", "unknown event \"" + std::string(64, 'e') + "... (100 bytes)\""},
        Rejection{"NegativeZeroId", R"({"objects": [{"class": 7900141, "doubles": {"-0": 1.5}}]})",
                  "/objects/0/doubles/-0", "a sign on 0"},
        Rejection{"NulByte", std::string("{\"objects\": []}\0 trailing", 25), "", "NUL byte at line 1, column 16"},
        Rejection{"NumberBeyondADouble", "{\"objects\": [{\"class\": 7900141, \"dim\": [1e400, 1, 1]}]}", "",
                  "number overflow parsing '1e400'"}),
    [](const ::testing::TestParamInfo<Rejection>& info) { return std::string(info.param.name); });

// The accepting side of the limits: 64 levels of children and a run count of exactly 1000000000
// must load, so both bounds are inclusive.
TEST_F(PlanLimitsTest, NestingUpToTheLimitsAndTheLargestRunCountLoad) {
    LoadError error;
    EXPECT_TRUE(StandIn::Instance().LoadPlanText(NestedChildren(64), "t.json", &error)) << error.ToString();
    // The top object plus one for each of the 64 levels.
    EXPECT_EQ(StandIn::Instance().AllObjects().size(), 65u);
    EXPECT_TRUE(StandIn::Instance().LoadPlanText(
        R"({"objects": [{"class": 7900141, "runCount": 1000000000, "tables": {"T": )" + NestedArrays(2) + "}}]}",
        "t.json", &error))
        << error.ToString();
}

TEST_F(PlanLimitsTest, PathsWithBackslashesAreTakenAsGivenByBothLoaders) {
    TempDir dir;
    // On POSIX systems a backslash is an ordinary character in a file name, so this is one file in
    // the temporary folder, not a file in a folder a.
    const auto plan = dir.Path() / "a\\plan.json";
    const auto catalogue = dir.Path() / "a\\catalogue.json";
    WriteFile(plan, R"({"objects": []})");
    WriteFile(catalogue, R"({"manufacturer": "zelvaro"})");
    LoadError error;
    EXPECT_TRUE(StandIn::Instance().LoadPlanFile(plan.string(), &error)) << error.ToString();
    EXPECT_TRUE(StandIn::Instance().LoadCatalogueFile(catalogue.string(), &error)) << error.ToString();
    // Neither loader turns the backslash into a folder separator.
    std::filesystem::create_directory(dir.Path() / "a");
    // The file exists as a/other.json alone. Loading a\other.json could succeed only if a loader
    // turned the backslash into a slash.
    WriteFile(dir.Path() / "a" / "other.json", R"({"objects": []})");
    EXPECT_FALSE(StandIn::Instance().LoadPlanFile((dir.Path() / "a\\other.json").string(), &error));
    EXPECT_FALSE(StandIn::Instance().LoadCatalogueFile((dir.Path() / "a\\other.json").string(), &error));
}

}  // namespace
}  // namespace atrivo::testing
