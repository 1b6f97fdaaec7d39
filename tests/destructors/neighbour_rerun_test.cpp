// Deleting a lowboard-type or FALVE master re-runs the neighbours its tables name, each once, never itself; the
// other classes leave their neighbours alone.
#include <stdexcept>

#include "DestructorScene.h"

namespace destructor_test {
namespace {

using atrivo::test::ScriptedMaster;

// ----- Which tables a class walks, in which order, and what the neighbours see -----------------------------------

struct FacesCase {
    const char* name;
    QvLong classId;
    std::vector<std::string> expectedRuns;
};

void PrintTo(const FacesCase& c, std::ostream* os) { *os << c.name; }

class NeighbourFacesTest : public DestructorTest, public ::testing::WithParamInterface<FacesCase> {};

TEST_P(NeighbourFacesTest, ReRunsTheNeighboursOfItsFacesInTableOrderWhileMarkedAndDetached) {
    CPO_QV* combination = Make(kCombination, "combination");
    CPO_QV* element = Make(GetParam().classId, "element", combination);
    ScriptedMaster* left = Witness("left");
    ScriptedMaster* right = Witness("right");
    ScriptedMaster* top = Witness("top");
    ScriptedMaster* bottom = Witness("bottom");
    AddRows(element, kBottom, {bottom->GetGUID()});
    AddRows(element, kTop, {top->GetGUID()});
    AddRows(element, kRight, {right->GetGUID()});
    AddRows(element, kLeft, {left->GetGUID()});
    const std::string guid = element->GetGUID();

    Delete(element);

    EXPECT_EQ(journal_, GetParam().expectedRuns);
    ASSERT_EQ(sightings_.size(), GetParam().expectedRuns.size());
    for (const Sighting& seen : sightings_) {
        EXPECT_EQ(seen.beingDeletedMark, 1) << seen.witness;
        EXPECT_FALSE(seen.foundByGuid) << seen.witness;
        EXPECT_FALSE(seen.foundBySearch) << seen.witness;
        EXPECT_FALSE(seen.inParentsChildren) << seen.witness;
        EXPECT_TRUE(seen.parentLive) << seen.witness;
    }
    EXPECT_EQ(left->RunCounterGetRunCounterThisSession(), 0) << "called directly, not dispatched by the host";
    EXPECT_FALSE(IsLive(guid));
    EXPECT_EQ(combination->GetChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Classes, NeighbourFacesTest,
    ::testing::Values(FacesCase{"LumbraLowboard", kLumbraLowboard, {"left", "right"}},
                      FacesCase{"OemLowboard", kOemLowboard, {"left", "right"}},
                      FacesCase{"FalveSideboard", kFalveSideboard, {"left", "right", "top", "bottom"}},
                      FacesCase{"FalveOpenElement", kFalveOpenElement, {"left", "right", "top", "bottom"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ----- Rows: each neighbour once at its first row; rows that name no live neighbour or the element are passed ----

struct RowsCase {
    const char* name;
    QvLong classId;
    // Per table the rows: a witness name ("A", "B", "C"), "self", "unknown", "gone" (a deleted witness) or "".
    std::vector<std::pair<std::string, std::vector<std::string>>> tables;
    std::vector<std::string> expectedRuns;
};

void PrintTo(const RowsCase& c, std::ostream* os) { *os << c.name; }

class NeighbourRowsTest : public DestructorTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(NeighbourRowsTest, RunsEachLiveNeighbourOnceInFirstAppearanceOrder) {
    CPO_QV* element = Make(GetParam().classId, "element");
    std::map<std::string, std::string> guidOf = {
        {"A", Witness("A")->GetGUID()},      {"B", Witness("B")->GetGUID()},
        {"C", Witness("C")->GetGUID()},      {"self", element->GetGUID()},
        {"unknown", "{12345678-0000-0000-0000-00000000ABCD}"}, {"", ""},
    };
    ScriptedMaster* gone = Witness("gone");
    guidOf["gone"] = gone->GetGUID();
    Host().DeleteObject(gone);
    for (const auto& [table, rows] : GetParam().tables) {
        for (const std::string& row : rows) AddRows(element, table, {guidOf.at(row)});
    }

    Delete(element);

    EXPECT_EQ(journal_, GetParam().expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, NeighbourRowsTest,
    ::testing::Values(
        RowsCase{"InBothSideTablesRunsOnceAtItsFirstRow", kLumbraLowboard,
                 {{kLeft, {"A"}}, {kRight, {"B", "A"}}}, {"A", "B"}},
        RowsCase{"TwiceInOneTableRunsOnce", kOemLowboard, {{kLeft, {"A", "B", "A"}}}, {"A", "B"}},
        RowsCase{"OwnRowsArePassedOver", kLumbraLowboard, {{kLeft, {"self", "A"}}, {kRight, {"self"}}}, {"A"}},
        RowsCase{"UnknownOrEmptyGuidIsSkippedAndTheWalkGoesOn", kLumbraLowboard,
                 {{kLeft, {"unknown", "A"}}, {kRight, {"", "B"}}}, {"A", "B"}},
        RowsCase{"DeletedNeighbourIsSkipped", kOemLowboard, {{kLeft, {"gone", "A"}}, {kRight, {"gone"}}}, {"A"}},
        RowsCase{"FalveNeighbourBesideAndAboveRunsOnce", kFalveSideboard,
                 {{kLeft, {"A"}}, {kTop, {"B", "A"}}, {kBottom, {"C", "B", "self"}}}, {"A", "B", "C"}},
        RowsCase{"EmptyTablesRunNothing", kFalveOpenElement, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestructorTest, RowsANeighbourAddsDuringItsRunAreWalkedToo) {
    CPO_QV* element = Make(kLumbraLowboard, "lowboard");
    ScriptedMaster* a = Witness("A");
    ScriptedMaster* b = Witness("B");
    a->onRun = [&](ScriptedMaster* self) {
        journal_.push_back("A");
        if (self->runs == 1) AddRows(element, kLeft, {b->GetGUID(), a->GetGUID()});
    };
    AddRows(element, kLeft, {a->GetGUID()});

    Delete(element);

    EXPECT_EQ(journal_, (std::vector<std::string>{"A", "B"}));
}

TEST_F(DestructorTest, ProductNeighboursEvaluateThroughTheirOwnRunLeftThenRight) {
    CPO_QV* lowboard = Make(kLumbraLowboard, "lowboard");
    CPO_QV* left = Make(kLumbraLowboard, "left");
    CPO_QV* right = Make(kOemLowboard, "right");
    AddRows(lowboard, kRight, {right->GetGUID()});
    AddRows(lowboard, kLeft, {left->GetGUID()});
    const std::size_t mark = Mark();

    Delete(lowboard);

    EXPECT_EQ(BaseRunsSince(mark), (std::vector<std::string>{"left", "right"}));
}

TEST_F(DestructorTest, AFailingNeighbourRunEndsTheWalkAndTheObjectIsStillFreed) {
    CPO_QV* lowboard = Make(kLumbraLowboard, "lowboard");
    ScriptedMaster* failing = Witness("failing");
    ScriptedMaster* after = Witness("after");
    failing->onRun = [this](ScriptedMaster*) {
        journal_.push_back("failing");
        throw std::runtime_error("neighbour evaluation failed");
    };
    AddRows(lowboard, kLeft, {failing->GetGUID(), after->GetGUID()});
    const std::string guid = lowboard->GetGUID();

    Delete(lowboard);

    EXPECT_EQ(journal_, (std::vector<std::string>{"failing"}));
    EXPECT_TRUE(TraceLogMentions("neighbour evaluation failed"));
    EXPECT_FALSE(IsLive(guid));
    EXPECT_EQ(Scene()->GetChildCount(), 2);
}

// ----- Classes without destructor steps ----------------------------------------------------------------------------

struct QuietCase {
    const char* name;
    QvLong classId;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class QuietDestructorTest : public DestructorTest, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(QuietDestructorTest, DeletingLeavesNeighboursAndTopmostObjectAlone) {
    ScriptedMaster* holder = Witness("holder");
    CPO_QV* element = Make(GetParam().classId, "element", holder);
    for (const std::string& table : {kLeft, kRight, kTop, kBottom}) {
        AddRows(element, table, {Witness("neighbour " + table)->GetGUID()});
    }

    Delete(element);

    EXPECT_EQ(journal_, std::vector<std::string>{});
    EXPECT_EQ(holder->GetChildCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, QuietDestructorTest,
                         ::testing::Values(QuietCase{"OpenCarcass", kOpenCarcass},
                                           QuietCase{"DisplayCabinet", kDisplayCabinet},
                                           QuietCase{"Carcass", kCarcass}, QuietCase{"VeskaLowboard", kVeskaLowboard},
                                           QuietCase{"FlapSp", kFlapSp}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destructor_test
