// The toolbox's small routines, called on the library's one toolbox instance: joining and splitting texts, the
// three-way number comparison, the ERP number texts (including the saturated texts of values whose hundredfold
// leaves the host long range), the required-value check, the scene-to-element synchronisation of catalogue
// option 506 on a master made by the plug-in factory, and the two version texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "host/GrivetDLL.h"
#include "host/ObjKitDll.h"
#include "host/QvMcDLL.h"
#include "standin/StandIn.h"
#include "tests/support/ClassIds.h"
#include "tests/support/PluginAccess.h"
#include "tests/support/StandInFixture.h"

namespace {

// Both special values are fed to the comparison and the rounding. NaN makes every ordered
// comparison false, so a routine that tests only for greater and smaller falls through to its last
// result.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Dereferences the pointer without a null check. The reference leads to the one shared instance,
// not to a fresh toolbox for each test.
ZelvaroUtil& Toolbox() { return *GetZelvaroUtil(); }

// Keeps the order of the items and their empty texts, which the joining cases depend on. An empty
// list gives a vector to which nothing was added.
CQvVectorString Texts(const std::vector<std::string>& items) {
    CQvVectorString texts;
    for (const std::string& item : items) texts.Add(item);
    return texts;
}

// ----- joining ----------------------------------------------------------------------------------------------------

TEST(AddStringSeparators, JoinsTwoOrMoreTextsWithOneSeparatorBetweenNeighboursOnly) {
    struct Case {
        std::vector<std::string> items;
        char separator;
        std::string expected;
    };
    // With fewer than two texts the result is empty, so a caller cannot tell a single text from
    // none by what comes back.
    const std::vector<Case> cases = {
        {{}, ';', ""},
        {{"single"}, ';', ""},  // a single text is not returned
        {{"L", "0"}, '-', "L-0"},
        {{"a", "b", "c"}, ';', "a;b;c"},
        {{"", "x", ""}, '-', "-x-"},  // empty texts keep their place
        {{"LR", "L", "0", "R", "0", "0"}, '-', "LR-L-0-R-0-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Toolbox().AddStringSeparators(Texts(c.items), c.separator), c.expected);
    }
}

TEST(AddStringSeparators, PutsTheSeparatorBetweenEveryTwoCharactersInPlace) {
    // A text of n characters grows to 2n - 1: "LR0" has three and becomes the five of "L-R-0". A
    // single character stays as it is, whereas the overload for lists gives an empty text for a
    // single item.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""}, {"a", "a"}, {"ab", "a-b"}, {"abc", "a-b-c"}, {"LR0", "L-R-0"}};
    for (const auto& [input, expected] : cases) {
        // This overload changes its argument, so each case works on a copy and the input remains
        // available for the failure message.
        std::string text = input;
        Toolbox().AddStringSeparators(text, '-');
        EXPECT_EQ(text, expected) << "input \"" << input << "\"";
    }
}

TEST(AddStringSeparators, BothOverloadsEnterTheTracerUnderTheirQualifiedName) {
    // The exact line count below holds only if no lines of earlier tests are left in the tracer.
    atrivo::StandIn::Instance().Reset();
    Toolbox().AddStringSeparators(Texts({"a", "b"}), ';');
    std::string text = "ab";
    Toolbox().AddStringSeparators(text, '-');

    const std::vector<CQvLineTracer::Line> lines = _QVLineTracer.LastLines();
    // Stops the test on a wrong count, because lines[0] and lines[1] are read by index further
    // down.
    ASSERT_EQ(lines.size(), 2u);
    for (const CQvLineTracer::Line& line : lines) {
        EXPECT_EQ(line.name, "ZelvaroUtil::AddStringSeparators");
        EXPECT_EQ(line.level, 1);
        EXPECT_GT(line.line, 0);
    }
    EXPECT_NE(lines[0].line, lines[1].line);  // each overload opens its own guard
}

TEST(SmallRoutines, OnlyTheJoiningRoutinesAreTraced) {
    atrivo::StandIn::Instance().Reset();
    // The results of these five calls are ignored; they are made only for the lines they might
    // leave in the tracer. A guard added to one of these routines would make the final check fail.
    std::vector<std::string> parts;
    Toolbox().SplitStrToVec(parts, "a;b", ';');
    Toolbox().CompareNum(1.0, 2.0, 0.1);
    Toolbox().RoundNumVal2Prec(1.5);
    Toolbox().RoundStrNumVal2Prec("1.5");
    Toolbox().CheckIfValuesMatchingOrEmpty("a", "a");
    EXPECT_TRUE(_QVLineTracer.LastLines().empty());
}

// ----- splitting --------------------------------------------------------------------------------------------------

TEST(SplitStrToVec, GivesOneMorePartThanSeparatorsKeepingEmptyParts) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    // The number of parts is the number of separators plus one: "a;;b" has two separators and
    // gives three parts, the middle one empty. The empty text has none and still gives one empty
    // part, so the result holds at least one entry.
    const std::vector<Case> cases = {
        {"", {""}},
        {"abc", {"abc"}},
        {"a;;b", {"a", "", "b"}},
        {";a", {"", "a"}},
        {"a;", {"a", ""}},
        {";", {"", ""}},
        {"x;yy;zzz", {"x", "yy", "zzz"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> parts = {"left over"};  // the routine empties the vector first
        Toolbox().SplitStrToVec(parts, c.text, ';');
        EXPECT_EQ(parts, c.expected) << "text \"" << c.text << "\"";
    }
}

// The semicolon stays inside the first part, which shows that the separator comes from the
// argument and is not fixed in the routine.
TEST(SplitStrToVec, SplitsOnlyAtTheGivenSeparator) {
    std::vector<std::string> parts;
    Toolbox().SplitStrToVec(parts, "a;b#c", '#');
    EXPECT_EQ(parts, (std::vector<std::string>{"a;b", "c"}));
}

// ----- comparing --------------------------------------------------------------------------------------------------

TEST(CompareNum, GivesZeroWithinTheToleranceBothEndsIncludedOneWhenGreaterTwoWhenSmaller) {
    struct Case {
        double a;
        double b;
        double tolerance;
        short expected;
    };
    // In binary, 1.001 - 1.0 comes out slightly below 0.001, so the first two rows do not quite
    // reach the boundary. The row with 0.25 does: 0.5 - 0.25 is exactly the tolerance and still
    // gives 0. A NaN in any of the three positions also gives 0, so a caller cannot tell it from a
    // match.
    const std::vector<Case> cases = {
        {1.0, 1.001, 0.001, 0},   // at the tolerance
        {1.001, 1.0, 0.001, 0},
        {1.0, 1.0011, 0.001, 2},  // just beyond it
        {1.0011, 1.0, 0.001, 1},
        {5.0, 5.0, 0.0, 0},
        {-2.0, -3.0, 0.5, 1},
        {-3.0, -2.0, 0.5, 2},
        {0.25, 0.5, 0.25, 0},     // exactly representable distance equal to the tolerance
        {kNaN, 1.0, 0.001, 0},
        {1.0, kNaN, 0.001, 0},
        {1.0, 2.0, kNaN, 0},
        {kInf, 1.0, 0.001, 1},
        {-kInf, 1.0, 0.001, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Toolbox().CompareNum(c.a, c.b, c.tolerance), c.expected)
            << c.a << " vs " << c.b << " tolerance " << c.tolerance;
    }
}

// ----- ERP number texts -------------------------------------------------------------------------------------------

struct RoundCase {
    double value;
    const char* expected;
};

// The zero code and "0.00" are different results. At 0.0011 the value is outside the zero band,
// and 0.11 + 0.5 = 0.61 is cut to 0 hundredths, giving "0.00". For -0.0011 the sum is 0.39, with
// the same outcome.
TEST(RoundNumVal2Prec, GivesTheZeroCodeWithinAThousandthOfZeroBothEndsIncluded) {
    for (const RoundCase& c : std::vector<RoundCase>{
             {0.0, "E001"}, {-0.0, "E001"}, {0.001, "E001"}, {-0.001, "E001"}, {0.0005, "E001"},
             {0.0011, "0.00"}, {-0.0011, "0.00"}}) {
        EXPECT_EQ(Toolbox().RoundNumVal2Prec(c.value), c.expected) << c.value;
    }
}

TEST(RoundNumVal2Prec, CutsHundredfoldPlusHalfTowardZero) {
    for (const RoundCase& c : std::vector<RoundCase>{
             {0.125, "0.13"},     // exact half goes up
             {2.375, "2.38"},
             {1.995, "2.00"},
             {1.004, "1.00"},
             {1.005, "1.00"},     // stored just below the half, so it stays down
             {12.0, "12.00"},
             {1234.5, "1234.50"},
             {-1.226, "-1.22"},   // negative values go toward zero in the hundredths
             {-1.999, "-1.99"},
             {-1.235, "-1.23"},   // a negative half goes up, not away from zero
             {-1.125, "-1.12"},
             {-3.5, "-3.49"}}) {  // a whole negative hundredth loses one hundredth under the cut
        EXPECT_EQ(Toolbox().RoundNumVal2Prec(c.value), c.expected) << c.value;
    }
}

// The host long ends at 2147483647 and -2147483648, which read as hundredths give the two
// saturated texts. For -21474836.49 the sum is -2147483649 + 0.5 = -2147483648.5, cut to the
// lowest long; -21474836.50 gives -2147483649.5 and lies beyond it. Converting a double outside
// the target range is undefined in C++, so the limits matter before the cut. NaN gives "0.00", not
// the zero code.
TEST(RoundNumVal2Prec, SaturatesAtTheEndsOfTheHostLongRangeAndCountsNotANumberAsZero) {
    for (const RoundCase& c : std::vector<RoundCase>{
             {21474836.47, "21474836.47"},   // hundredfold plus half cuts to the highest host long
             {21474836.48, "21474836.47"},   // one hundredth more saturates
             {1e12, "21474836.47"},
             {kInf, "21474836.47"},
             {-21474836.49, "-21474836.48"},  // cuts to the lowest host long
             {-21474836.50, "-21474836.48"},  // beyond it saturates
             {-1e12, "-21474836.48"},
             {-kInf, "-21474836.48"},
             {kNaN, "0.00"}}) {
        EXPECT_EQ(Toolbox().RoundNumVal2Prec(c.value), c.expected) << c.value;
    }
}

TEST(RoundStrNumVal2Prec, ReadsTheTextWithTheHostConversionThenRoundsAsTheNumberRoutine) {
    // Leading blanks are skipped and reading stops at the first character that does not fit: "
    // 7.5mm" reads as 7.5 and "1,5" as 1. Texts without a number read as 0 and therefore give the
    // same zero code as a real zero.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"12.345", "12.35"}, {"  7.5mm", "7.50"}, {"-1.226", "-1.22"}, {"0.001", "E001"},
        {"abc", "E001"},     {"", "E001"},        {"1,5", "1.00"},     {"1e12", "21474836.47"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Toolbox().RoundStrNumVal2Prec(text), expected) << "text \"" << text << "\"";
        // Ties the text routine to the number routine, so a change to the rounding or to the
        // conversion has to reach both.
        EXPECT_EQ(Toolbox().RoundStrNumVal2Prec(text), Toolbox().RoundNumVal2Prec(atof_QV(text)));
    }
}

// ----- required values --------------------------------------------------------------------------------------------

TEST(CheckIfValuesMatchingOrEmpty, MatchesEqualTextsAndAnyTextWhenNothingIsRequired) {
    struct Case {
        const char* required;
        const char* actual;
        bool expected;
    };
    // The rule is not symmetric: an empty required text accepts whatever is there, but an empty
    // actual text does not satisfy "JA". Case and trailing blanks count.
    for (const Case& c : std::vector<Case>{{"", "", true},
                                           {"", "anything", true},
                                           {"JA", "JA", true},
                                           {"JA", "", false},
                                           {"JA", "ja", false},
                                           {"JA", "JA ", false}}) {
        EXPECT_EQ(Toolbox().CheckIfValuesMatchingOrEmpty(c.required, c.actual), c.expected)
            << "required \"" << c.required << "\" actual \"" << c.actual << "\"";
    }
}

// ----- option synchronisation and versions (with the plug-in loaded into the stand-in) ---------------------------

constexpr QvLong kOption = 506;
// Must equal the id given to option 506 in the catalogue below. The toolbox is called with the
// option number, while scene and elements store the value under this id.
constexpr QvLong kOptionId = 7950506;

// The program key must be the text that Carcass() writes, or the option is not found for the
// element. The host version here is the one the last test expects first. No test sets "SW", so a
// default taken by mistake would show up.
const char* const kCatalogue = R"({
  "manufacturer": "zelvaro",
  "environment": { "hostVersion": "7.4.1" },
  "options": { "TESTPROG": { "504": { "id": 7950504 }, "506": { "id": 7950506, "default": "SW" } } }
})";

class RoutinesWithHost : public atrivo::test::StandInTest {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the factory its elements are made with.
        ASSERT_NE(frame_test::Plugin().createInstance, nullptr);
        StandInTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // A carcass of the maker (a master class) in the test program, made through the plug-in factory.
    static CPO_QV* Carcass(CPO_QV* parent = nullptr) {
        // A failed creation is passed on as null, which the tests assert against before using the
        // element. The program text is written on the carcass itself; a component created below it
        // gets none of its own here.
        CPO_QV* carcass = Host().CreateObject(klasse::KORPUS, parent);
        if (carcass) carcass->AddString(10500, "TESTPROG", true);
        return carcass;
    }

    static std::string Memory(CPO_QV* element) {
        return element->GetTableContainer()->GetTablePointer("TempProperties")->GetString(0, 0, "<none>");
    }
};

TEST_F(RoutinesWithHost, FirstCallKeepsTheElementsOwnValueAndRemembersTheSceneValue) {
    CPO_QV* carcass = Carcass();
    ASSERT_NE(carcass, nullptr);
    // Checks first that the option number resolves to the id for this carcass; otherwise the
    // values stored below would sit under an id the toolbox does not look at.
    ASSERT_EQ(ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(carcass, kOption, false, false), kOptionId);
    Scene()->AddString(kOptionId, "WEISS", true);
    carcass->AddString(kOptionId, "SCHWARZ", true);

    Toolbox().SwitchGlobalLocalProperties(carcass, kOption);

    EXPECT_EQ(carcass->GetStringLocal(kOptionId, "<none>"), "SCHWARZ");
    EXPECT_EQ(Memory(carcass), "WEISS");
    EXPECT_EQ(Scene()->GetStringLocal(kOptionId, "<none>"), "WEISS");
}

// Three sources are kept apart: the scene holds "WEISS", the parent "EICHE", and the door nothing
// of its own. After the call the door holds "EICHE" locally, so a later change at the parent no
// longer reaches it by inheritance.
TEST_F(RoutinesWithHost, FirstCallStoresTheInheritedValueLocallyNotTheSceneValue) {
    CPO_QV* carcass = Carcass();
    ASSERT_NE(carcass, nullptr);
    CPO_QV* door = Host().CreateObject(klasse::BG_TUER, carcass);  // a component of the maker below it
    ASSERT_NE(door, nullptr);
    Scene()->AddString(kOptionId, "WEISS", true);
    carcass->AddString(kOptionId, "EICHE", true);

    Toolbox().SwitchGlobalLocalProperties(door, kOption);

    EXPECT_EQ(door->GetStringLocal(kOptionId, "<none>"), "EICHE");
    EXPECT_EQ(Memory(door), "WEISS");
    EXPECT_TRUE(door->ExistsStringLocal(kOptionId));
}

TEST_F(RoutinesWithHost, SceneChangeIsCopiedOnceAndAnElementChoiceStaysUntilTheSceneChangesAgain) {
    CPO_QV* carcass = Carcass();
    ASSERT_NE(carcass, nullptr);
    // One call per step; nullptr leaves that value as it is.
    struct Step {
        const char* setScene;
        const char* setElement;
        const char* expectedElement;
        const char* expectedMemory;
    };
    // The scene value is copied when it differs from the memory and neither is empty; the memory
    // then takes the scene value in any case. In the last three steps "" empties the memory,
    // "GELB" only refills it, and "WEISS" differs from "GELB" and is copied.
    const std::vector<Step> steps = {
        {"WEISS", "SCHWARZ", "SCHWARZ", "WEISS"},  // first call: nothing copied
        {"GRAU", nullptr, "GRAU", "GRAU"},         // scene changed: copied down
        {nullptr, nullptr, "GRAU", "GRAU"},        // nothing changed
        {nullptr, "ROT", "ROT", "GRAU"},           // element's own choice kept ...
        {nullptr, nullptr, "ROT", "GRAU"},         // ... call after call
        {"BLAU", nullptr, "BLAU", "BLAU"},         // until the scene changes again
        {"", nullptr, "BLAU", ""},                 // an emptied scene value is never copied ...
        {"GELB", nullptr, "BLAU", "GELB"},         // ... and empty memory copies nothing
        {"WEISS", nullptr, "WEISS", "WEISS"},
    };
    // The steps share one carcass and one scene, so each starts from the state the previous one
    // left. Reordering or removing a row changes what later rows should expect.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const Step& step = steps[i];
        // Tests the pointer, not the text: an empty text is still written to the scene, while
        // nullptr skips the write.
        if (step.setScene) Scene()->AddString(kOptionId, step.setScene, true);
        if (step.setElement) carcass->AddString(kOptionId, step.setElement, true);

        Toolbox().SwitchGlobalLocalProperties(carcass, kOption);

        EXPECT_EQ(carcass->GetStringLocal(kOptionId, "<none>"), step.expectedElement);
        EXPECT_EQ(Memory(carcass), step.expectedMemory);
    }
}

TEST_F(RoutinesWithHost, EachElementKeepsItsOwnMemory) {
    CPO_QV* first = Carcass();
    CPO_QV* second = Carcass();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Scene()->AddString(kOptionId, "WEISS", true);
    first->AddString(kOptionId, "A", true);
    second->AddString(kOptionId, "B", true);
    Toolbox().SwitchGlobalLocalProperties(first, kOption);  // only the first remembers "WEISS"

    Scene()->AddString(kOptionId, "GRAU", true);
    Toolbox().SwitchGlobalLocalProperties(first, kOption);
    // This is the second element's first call, made after the scene has already changed. With a
    // memory shared between elements, "WEISS" would be found there and "B" overwritten by "GRAU".
    Toolbox().SwitchGlobalLocalProperties(second, kOption);

    EXPECT_EQ(first->GetStringLocal(kOptionId, "<none>"), "GRAU");
    EXPECT_EQ(second->GetStringLocal(kOptionId, "<none>"), "B");  // its first call copies nothing
    EXPECT_EQ(Memory(second), "GRAU");
}

TEST_F(RoutinesWithHost, PlanVersionIsTheScenesVersionFeatureAndEmptyWithoutOne) {
    EXPECT_EQ(Toolbox().Get_QVP_QZVersion(), "");
    // Sets the feature between two calls on the same toolbox, so an answer kept from the first,
    // empty call would fail the next check.
    Scene()->F_SS("QV_KANTO_VERSION_INFO", "7.3.2");
    EXPECT_EQ(Toolbox().Get_QVP_QZVersion(), "7.3.2");
}

TEST_F(RoutinesWithHost, OwnVersionIsTheRunningHostsVersion) {
    EXPECT_EQ(Toolbox().Get_OWN_QZVersion(), "7.4.1");
    // Changes a copy and hands it back whole, so the other settings of the environment stay as
    // they were. The second version text shows that the host is asked on each call.
    atrivo::HostEnvironment environment = Host().Environment();
    environment.hostVersion = "8.0.0";
    Host().SetEnvironment(environment);
    EXPECT_EQ(Toolbox().Get_OWN_QZVersion(), "8.0.0");
}

}  // namespace
