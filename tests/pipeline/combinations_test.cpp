// Pre-configured combinations: the combination master's height limits and initial height from the article table,
// the dissolution of the host's planning groups around an element outside any combination, and the saving and
// restoring of an element's world height.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/GrivetDLL.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
namespace {

// Each article covers one mix of the two height values, and VZ-NONE is a known article without
// either, unlike a code that the catalogue lacks altogether. The restore switch is set for TARVO
// alone, so an element of another program counts as switched off.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "programSettings": { "TARVO": { "PROGINFO_ZELVARO_USE_VZ_RESTORE_L": 1 } },
  "articles": { "TARVO": {
    "VZ-BOTH": { "values": { "FN_ZELVARO_INITHOEHE_VZ_D": 1400.0, "FN_ZELVARO_MINDESTHOEHE_VZ_D": 1200.0 } },
    "VZ-INIT": { "values": { "FN_ZELVARO_INITHOEHE_VZ_D": 1400.0 } },
    "VZ-MIN":  { "values": { "FN_ZELVARO_MINDESTHOEHE_VZ_D": 1200.0 } },
    "VZ-NONE": { "values": {} } } }
})";

constexpr QvLong kLimitMode = 10779;
constexpr QvLong kLowerLimit = 10700;
constexpr QvLong kUpperLimit = 10701;
constexpr QvLong kNoWorldZSave = 10530;

class CombinationsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // A combination master of the article at the world height given, holding one TARVO wall unit.
    static CPO_QV* Combination(const std::string& article, double z = 0.0) {
        // The program stays empty although the articles above lie under TARVO; the tests that read
        // them add a TARVO element with Element(combination).
        CPO_QV* combination = Programmed(HOST_CLASS_COMBINATION_MASTER, nullptr, "", {1260, 380, 315});
        combination->AddString(10501, article);
        combination->SetPosZ(z);
        return combination;
    }
    // Without an argument the element stands alone in the scene, outside any combination; with one
    // it becomes the combination's child, and its position counts in the combination's frame.
    static CPO_QV* Element(CPO_QV* combination = nullptr) {
        return Programmed(klasse::TARVO_HAENGEELEMENT, combination, "TARVO", {1260, 380, 315});
    }
    // A host planning group (or another object under the management object) with the member count given (default:
    // the number of members) and the members in the strings 2000 + j.
    static CPO_QV* Group(const std::vector<std::string>& members, QvLong classId = HOST_CLASS_PLANNING_GROUP, QvLong count = -1) {
        CPO_QV* group = Programmed(classId, Host().Management());
        // Long 2000 holds the count and string 2000 the first member, so one number carries both.
        // A count below the list length leaves the tail uncounted: {other, guid} with count 1
        // stores guid at 2001, past the counted members.
        group->AddLong(2000, count < 0 ? static_cast<QvLong>(members.size()) : count);
        for (std::size_t j = 0; j < members.size(); ++j) group->AddString(2000 + static_cast<QvLong>(j), members[j]);
        return group;
    }
};

// ----- height limits and initial height ---------------------------------------------------------------------------

struct LimitCase {
    const char* article;
    bool modeWritten;
    double lower;
    double upper;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.article; }

// WithParamInterface is mixed in rather than TestWithParam, because the fixture already derives
// from testing::Test and a second Test base would make it ambiguous.
class HeightLimitTest : public CombinationsTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(HeightLimitTest, CombinationGetsItsHeightLimitsFromTheArticleTable) {
    CPO_QV* combination = Combination(GetParam().article, 2000.0);
    Util().SetzeKombinationsEigenschaften(Element(combination));

    EXPECT_EQ(combination->ExistsLongLocal(kLimitMode), GetParam().modeWritten);
    EXPECT_EQ(combination->GetLongLocal(kLimitMode, 0), GetParam().modeWritten ? 3 : 0);
    // The default of -1 tells a limit stored as 0 from a missing one: for VZ-NONE both limits are
    // expected as 0 although the mode is not written.
    EXPECT_DOUBLE_EQ(combination->GetDoubleLocal(kLowerLimit, -1.0), GetParam().lower);
    EXPECT_DOUBLE_EQ(combination->GetDoubleLocal(kUpperLimit, -1.0), GetParam().upper);
}

// Either height is enough to switch the limits on. VZ-INIT has no minimum, so its lower limit is 0
// rather than the initial 1400, and the upper limit is 3000 in all three written cases. An unknown
// article behaves like an empty one.
INSTANTIATE_TEST_SUITE_P(Articles, HeightLimitTest,
                         testing::Values(LimitCase{"VZ-BOTH", true, 1200.0, 3000.0},
                                         LimitCase{"VZ-INIT", true, 0.0, 3000.0},
                                         LimitCase{"VZ-MIN", true, 1200.0, 3000.0},
                                         LimitCase{"VZ-NONE", false, 0.0, 0.0},
                                         LimitCase{"NOT-IN-CATALOGUE", false, 0.0, 0.0}),
                         [](const auto& info) {
                             std::string name = info.param.article;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so VZ-BOTH becomes VZBOTH.
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(CombinationsTest, AnElementOutsideACombinationWritesNoLimits) {
    CPO_QV* element = Element();
    Util().SetzeKombinationsEigenschaften(element);
    // The scene is the parent here, so a call that wrote to the parent without checking what it is
    // would show up on it.
    EXPECT_FALSE(Scene()->ExistsDoubleLocal(kLowerLimit));
    EXPECT_FALSE(element->ExistsDoubleLocal(kLowerLimit));
}

TEST_F(CombinationsTest, InitialHeightIsAppliedUntilTheRunCounterPassesThreeThenFrozen) {
    CPO_QV* combination = Combination("VZ-INIT");
    Element(combination);
    // Pass 4 is the turning point: it still applies 1400 and sets the mark in the same run, so
    // pass 5 is the first to leave the 100 alone.
    struct Pass {
        double heightAfter;
        bool frozenAfter;
    };
    // The planner lifts the combination to 100 before every pass; the host counts its runs.
    const Pass passes[] = {{1400.0, false}, {1400.0, false}, {1400.0, false}, {1400.0, true}, {100.0, true}};
    for (std::size_t i = 0; i < std::size(passes); ++i) {
        SCOPED_TRACE(testing::Message() << "pass " << i + 1);
        // Put back before each run; otherwise the 1400 left by the previous pass would hide
        // whether this one applied it.
        combination->SetPosZ(100.0);
        Host().RunEvent(combination);
        EXPECT_DOUBLE_EQ(combination->GetPosZ(), passes[i].heightAfter);
        EXPECT_EQ(combination->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), passes[i].frozenAfter ? 1 : 0);
    }
}

TEST_F(CombinationsTest, MinimumHeightLiftsTheCombinationAtEveryPassAlsoWhenFrozen) {
    CPO_QV* combination = Combination("VZ-BOTH");
    // The mark is set beforehand so that the article's initial height of 1400 stays out of play
    // and only the minimum of 1200 can move the combination.
    combination->AddLong(PID_INITIAL_PLACEMENT_DONE, 1);
    Element(combination);
    struct Pass {
        double heightBefore;
        double heightAfter;
    };
    // The minimum is a floor, not a target: 500 and 1199 are raised to 1200, while 1300 stays as
    // it is.
    const Pass passes[] = {{500.0, 1200.0}, {1300.0, 1300.0}, {1199.0, 1200.0}};
    for (const Pass& pass : passes) {
        combination->SetPosZ(pass.heightBefore);
        Host().RunEvent(combination);
        EXPECT_DOUBLE_EQ(combination->GetPosZ(), pass.heightAfter) << "from " << pass.heightBefore;
    }
}

// ----- planning groups --------------------------------------------------------------------------------------------

// The element is the first to seventh object of the cycle to dissolve its groups: the first walks the groups and
// keeps their members, the next four compare with what was kept, the sixth indexes it, the seventh uses the index.
class PlanningGroupFlagTest : public CombinationsTest, public testing::WithParamInterface<int> {};

TEST_P(PlanningGroupFlagTest, EveryHostPlanningGroupListingTheElementIsFlaggedInOnePass) {
    CPO_QV* element = Element();
    const std::string guid = element->GetGUID();
    // This element never has its own groups dissolved in the test, so a group that lists it alone
    // must survive.
    const std::string other = Element()->GetGUID();
    CPO_QV* first = Group({guid});
    CPO_QV* unrelated = Group({other});
    CPO_QV* second = Group({other, "{00000000-0000-0000-0000-00000000FFFF}", guid});
    CPO_QV* beyondCount = Group({other, guid}, HOST_CLASS_PLANNING_GROUP, 1);
    CPO_QV* notAGroup = Group({guid}, 100033);
    const std::size_t tracedBefore = _QVLineTracer.LastLines().size();

    // Each call gets a fresh element, whose GUID is in no group; these calls only advance the
    // lookup to the step the parameter asks for. With 0 the element under test is the first of the
    // cycle.
    for (int i = 0; i < GetParam(); ++i) Util().AufloesungPlanungsgruppe(Element());
    EXPECT_FALSE(Host().IsFlaggedForDeletion(first)) << "an element listed nowhere flags no group";
    Util().AufloesungPlanungsgruppe(element);

    EXPECT_TRUE(Host().IsFlaggedForDeletion(first));
    EXPECT_TRUE(Host().IsFlaggedForDeletion(second));
    EXPECT_FALSE(Host().IsFlaggedForDeletion(unrelated));
    EXPECT_FALSE(Host().IsFlaggedForDeletion(beyondCount)) << "only the counted members are compared";
    EXPECT_FALSE(Host().IsFlaggedForDeletion(notAGroup));
    // One mark per element, however many groups the management object holds.
    const auto lines = _QVLineTracer.LastLines();
    // With parameter 6 that makes seven new lines: six for the elements ahead and one for the
    // element itself.
    ASSERT_EQ(lines.size(), tracedBefore + static_cast<std::size_t>(GetParam()) + 1);
    for (std::size_t i = tracedBefore; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].name, "ZelvaroUtil::AufloesungPlanungsgruppe");
        EXPECT_EQ(lines[i].level, 3);
    }
}

// The end of Range is exclusive: 0 to 6 elements go ahead, which puts the tested one first to
// seventh.
INSTANTIATE_TEST_SUITE_P(PositionInTheCycle, PlanningGroupFlagTest, testing::Range(0, 7));

TEST_F(CombinationsTest, AnElementInsideACombinationNeverFlagsAPlanningGroup) {
    CPO_QV* element = Element(Combination("VZ-NONE"));
    CPO_QV* group = Group({element->GetGUID()});
    Host().RunEvent(element);
    EXPECT_FALSE(Host().IsFlaggedForDeletion(group));
    // The child count backs up the flag check, since flagged groups are removed at the end of the
    // cycle.
    EXPECT_EQ(Host().Management()->GetChildCount(), 1);
}

TEST_F(CombinationsTest, GroupsFlaggedByTheBaseRunAreGoneAfterTheCycle) {
    CPO_QV* element = Element();
    Group({element->GetGUID()});
    Group({element->GetGUID()});
    Host().RunEvent(element);
    EXPECT_EQ(Host().Management()->GetChildCount(), 0);
}

TEST_F(CombinationsTest, EachCycleReadsThePlanningGroupsAnew) {
    CPO_QV* element = Element();
    CPO_QV* other = Element();
    CPO_QV* group = Group({other->GetGUID()});
    Host().RunEvent(element);
    EXPECT_FALSE(Host().IsFlaggedForDeletion(group));
    // Same number of children under the management object, another member list.
    group->AddString(2000, element->GetGUID());
    Host().RunEvent(element);
    // Checked through the count and not the pointer, because a flagged group no longer exists once
    // RunEvent returns.
    EXPECT_EQ(Host().Management()->GetChildCount(), 0);
}

TEST_F(CombinationsTest, ALookupReadInOneCycleServesNoLaterCycle) {
    std::vector<CPO_QV*> elements;
    // Six elements are needed because the member lookup is indexed at the sixth call of a cycle;
    // fewer would stay with the direct comparison.
    for (int i = 0; i < 6; ++i) elements.push_back(Element());
    CPO_QV* group = Group({"{00000000-0000-0000-0000-00000000FFFF}"});
    // The lambda leaves the cycle open: the flag has to be read before EndCycle removes the group,
    // so the test closes the cycle itself after each check.
    const auto cycle = [&elements]() {
        Host().BeginCycle();
        for (CPO_QV* element : elements) Util().AufloesungPlanungsgruppe(element);
    };
    cycle();
    EXPECT_FALSE(Host().IsFlaggedForDeletion(group));
    Host().EndCycle();
    // The same groups under the management object, another member list: the last element, which reads the index,
    // finds itself.
    group->AddString(2000, elements.back()->GetGUID());
    cycle();
    EXPECT_TRUE(Host().IsFlaggedForDeletion(group));
    Host().EndCycle();
    EXPECT_EQ(Host().Management()->GetChildCount(), 0);
}

// ----- saving and restoring the world height ----------------------------------------------------------------------

struct SaveCase {
    const char* name;
    const char* program;
    const char* noSaveMark;  // local string 10530
    bool inCombination;
    bool saved;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class SaveWorldHeightTest : public CombinationsTest, public testing::WithParamInterface<SaveCase> {};

TEST_P(SaveWorldHeightTest, WorldHeightIsSavedOnlyOutsideACombinationWhenSwitchedOn) {
    // Inside the combination the 300 set below is relative to a parent at 200; for an element on
    // its own it is the world height.
    CPO_QV* parent = GetParam().inCombination ? Combination("VZ-NONE", 200.0) : nullptr;
    CPO_QV* element = Programmed(klasse::TARVO_HAENGEELEMENT, parent, GetParam().program);
    element->SetPosZ(300.0);
    // The string is written only when it has text, so the unmarked cases test a missing mark and
    // not an empty one.
    if (*GetParam().noSaveMark) element->AddString(kNoWorldZSave, GetParam().noSaveMark);

    Util().SetVzRestoreInformation(element);

    EXPECT_EQ(element->ExistsDoubleLocal(PID_PRESET_WORLD_Z), GetParam().saved);
    EXPECT_DOUBLE_EQ(element->GetDoubleLocal(PID_PRESET_WORLD_Z, -1.0), GetParam().saved ? 300.0 : -1.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveWorldHeightTest,
                         testing::Values(SaveCase{"OnItsOwn", "TARVO", "", false, true},
                                         SaveCase{"SwitchedOff", "OTHER", "", false, false},
                                         SaveCase{"MarkedNotToSave", "TARVO", "x", false, false},
                                         SaveCase{"InsideACombination", "TARVO", "", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RestoreCase {
    const char* name;
    bool hasSaved;
    double saved;
    double heightAfter;  // in the combination's frame
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreWorldHeightTest : public CombinationsTest, public testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreWorldHeightTest, SavedWorldHeightLessTheInitialHeightIsRestoredInsideACombination) {
    // The combination stands at its article's initial height of 1400, so subtracting that height
    // turns the saved world height into one in the combination's frame.
    CPO_QV* element = Element(Combination("VZ-INIT", 1400.0));
    // A height that no restore in the table yields, so finding 35 afterwards means that nothing
    // was written.
    element->SetPosZ(35.0);
    if (GetParam().hasSaved) element->AddDouble(PID_PRESET_WORLD_Z, GetParam().saved);

    Util().VzRestoreInformation(element);

    EXPECT_DOUBLE_EQ(element->GetPosZ(), GetParam().heightAfter);
}

// 1500 - 1400 = 100 and 0 - 1400 = -1400. Zero counts as a saved height; the limit lies just below
// it, as -0.5 is already refused.
INSTANTIATE_TEST_SUITE_P(Cases, RestoreWorldHeightTest,
                         testing::Values(RestoreCase{"SavedHeight", true, 1500.0, 100.0},
                                         RestoreCase{"SavedZeroIsRestored", true, 0.0, -1400.0},
                                         RestoreCase{"DefaultMinusOneIsNot", false, 0.0, 35.0},
                                         RestoreCase{"NegativeIsNot", true, -0.5, 35.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombinationsTest, OutsideACombinationNothingIsRestored) {
    CPO_QV* element = Element();
    element->SetPosZ(35.0);
    element->AddDouble(PID_PRESET_WORLD_Z, 1500.0);
    Util().VzRestoreInformation(element);
    EXPECT_DOUBLE_EQ(element->GetPosZ(), 35.0);
}

TEST_F(CombinationsTest, InsideACombinationTheBaseRunRestoresTheHeightSavedOnItsOwnAtEveryPass) {
    CPO_QV* combination = Combination("VZ-INIT", 1400.0);
    combination->AddLong(PID_INITIAL_PLACEMENT_DONE, 1);
    CPO_QV* element = Element(combination);
    // 1435 - 1400 = 35, the height expected after both passes.
    element->AddDouble(PID_PRESET_WORLD_Z, 1435.0);
    for (int pass = 1; pass <= 2; ++pass) {
        element->SetPosZ(0.0);
        Host().RunEvent(element);
        EXPECT_DOUBLE_EQ(element->GetPosZ(), 35.0) << "pass " << pass;
        EXPECT_DOUBLE_EQ(element->GetDoubleLocal(PID_PRESET_WORLD_Z), 1435.0) << "the saved height stays";
    }
}

}  // namespace
}  // namespace pipeline_test
