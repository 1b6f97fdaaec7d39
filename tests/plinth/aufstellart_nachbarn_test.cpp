// Mounting type and plinth colour across neighbours: what a dropped element takes from the element it was dropped
// onto, the standard type and the wall-hung height of a run, the stacked element on the floor, and how a master
// passes its type and colour to its group and side neighbours, re-running only the members it changed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

// DropOnto stores it with 1. Without it the two takeover rules leave the element alone, even when
// the scene already names a hit object.
constexpr QvLong kBeingDropped = 21220;
// The tests write this value by hand instead of running an element several times. With 3 the
// mounting height is forced but not yet settled, with 4 it is forced once more and then settled.
constexpr QvLong kRunCounter = 10541;
// Must stay equal to the id that the catalogue below gives option 506 of FALV, since the tests
// read and write the plinth execution directly under this number.
constexpr QvLong k506 = 7950506;
// Plain host objects stand for the elements of a row whose own evaluation does not matter here.
constexpr QvLong kElementKind = 5001;
// Repeats the catalogue's value for WH. Change both together, or the height checks compare against
// a stale number.
constexpr double kWallHeight = 1200.0;

// Holds just what these rules look up: EDGEFUSS as the type for an element that has none, and one
// height per type. The 60 for EDGEFUSS shows that a height entry alone moves nothing, because a
// standing element at 30 is expected to stay at 30.
const char* const kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "506": { "id": 7950506 } } },
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["SYSTEM", ""], "value": "EDGEFUSS" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["WH", "AUFSTELLART"], "value": 1200.0 },
                                         { "keys": ["EDGEFUSS", "AUFSTELLART"], "value": 60.0 } ]
  }
})";

// The part of a FALVE master's run that these rules play: default type and height, then the push.
class Reihenelement : public CPO_MASTERPO {
public:
    // Carries the same class id as the plain hosts, so the two kinds of row element differ in what
    // their run does and not in how they are classified.
    Reihenelement() { m_lClassID = kElementKind; }
    void Run() override {
        // The order matters: the standard type has to be stored before the push, because an
        // element without a type pushes nothing to its neighbours.
        GetZelvaroUtil()->SetFalveKorpusMountingMethodPosition(this);
        GetZelvaroUtil()->UpdateMountingTypeForNeighbour(this);
    }
};

// Every test gets a fresh scene with the small catalogue. Elements come either from Element, whose
// run is merely counted, or from Reihe, whose run executes the two rules above and can therefore
// spread further.
class AufstellartNachbarnTest : public atrivo::test::SceneTest {
protected:
    // The base set-up comes first because the catalogue is loaded into the scene it prepares.
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // An element of the row with its mounting type and plinth execution (nullopt = none stored).
    static CPO_QV* Element(std::optional<std::string> type, const std::string& execution, CPO_QV* parent = nullptr) {
        CPO_QV* e = Place(kElementKind, parent).String(10499, "zelvaro").Program("FALV");
        Setze(e, type, execution);
        return e;
    }
    // Use this instead of Element when a re-run must have real consequences, as in the wall-hung
    // push, where the neighbour's own run changes its height again.
    static CPO_QV* Reihe(std::optional<std::string> type, const std::string& execution) {
        CPO_QV* e = Place(std::make_unique<Reihenelement>(), {.dim = {600, 400, 500}});
        e->AddString(10499, "zelvaro");
        e->AddString(10500, "FALV");
        Setze(e, type, execution);
        return e;
    }
    // Absent and empty are kept apart: nullopt and an empty execution store nothing at all. A test
    // that needs a stored empty execution has to write it itself, as the plinth colour test does.
    static void Setze(CPO_QV* e, std::optional<std::string> type, const std::string& execution) {
        if (type) e->AddString(PID_MOUNTING_TYPE, *type);
        if (!execution.empty()) e->AddString(k506, execution);
    }

    // Reads the element's own value, so nothing held by a parent can hide a missing type. The
    // marker text makes an absent type look different from an empty one.
    static std::string Type(const CPO_QV* e) { return e->GetStringLocal(PID_MOUNTING_TYPE, "<none>"); }
    static std::string Execution(const CPO_QV* e) { return e->GetStringLocal(k506, ""); }

    // A drop needs two things, the flag on the dropped element and the hit object with its side in
    // the scene. The case "not being dropped" sets only the second to prove that the flag decides.
    static void DropOnto(CPO_QV* dropped, CPO_QV* hit, QvLong side) {
        dropped->AddLong(kBeingDropped, 1);
        SetDrop(hit, side, {0, 0, 0});
    }

    // The row count is read again for each member, so the GUIDs fill column 0 from row 0 upwards.
    // Five members occupy rows 0 to 4, and the next free row is 5.
    static void WriteTable(CPO_QV* owner, const std::string& name, const std::vector<const CPO_QV*>& members) {
        CQxStringDataTable* table = Table(owner, name);
        table->Reset();
        for (const CPO_QV* m : members) table->Set(0, table->GetRowCount(), m->GetGUID());
    }
};

// Type and execution travel together or not at all. ST blocks the takeover in two ways: on the hit
// it blocks any drop, on the dropped element only a drop on top.
TEST_F(AufstellartNachbarnTest, DroppedElementTakesTypeAndExecutionFromTheHit) {
    using atrivo::test::kDropOben;
    using atrivo::test::kDropRechts;
    struct Case {
        const char* name;
        std::optional<std::string> ownType;
        std::optional<std::string> hitType;
        std::string hitExecution;
        QvLong side;
        bool dropping;
        std::string expectedType;
        std::string expectedExecution;
    };
    // Each row differs from a successful takeover in one condition. In the first, ST meets a drop
    // on top and both own values stay; in the second the same pair meets at the side and both are
    // replaced by EDGEFUSS and AM_ALU.
    const Case cases[] = {
        {"stacked element dropped on top keeps ST", "ST", "EDGEFUSS", "AM_ALU", kDropOben, true, "ST", "AM_SW"},
        {"stacked element dropped beside takes the type", "ST", "EDGEFUSS", "AM_ALU", kDropRechts, true, "EDGEFUSS",
         "AM_ALU"},
        {"dropped on top without ST takes the type", "SOCKEL", "EDGEFUSS", "AM_ALU", kDropOben, true, "EDGEFUSS",
         "AM_ALU"},
        {"a stacked hit passes nothing", "EDGEFUSS", "ST", "AM_ALU", kDropRechts, true, "EDGEFUSS", "AM_SW"},
        {"a hit without type passes nothing", "EDGEFUSS", std::nullopt, "AM_ALU", kDropRechts, true, "EDGEFUSS",
         "AM_SW"},
        {"an empty execution on the hit keeps the own", std::nullopt, "SOCKEL", "", kDropRechts, true, "SOCKEL",
         "AM_SW"},
        {"not being dropped", "EDGEFUSS", "SOCKEL", "AM_ALU", kDropRechts, false, "EDGEFUSS", "AM_SW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the elements and the drop of the previous case, which would otherwise still be in
        // the scene when the next one is evaluated.
        Host().ResetScene();
        CPO_QV* hit = Element(c.hitType, c.hitExecution);
        CPO_QV* dropped = Element(c.ownType, "AM_SW");
        if (c.dropping) {
            DropOnto(dropped, hit, c.side);
        } else {
            SetDrop(hit, c.side, {0, 0, 0});
        }
        Util().GetMountingTypeFromNeighbour(dropped);
        EXPECT_EQ(Type(dropped), c.expectedType);
        EXPECT_EQ(Execution(dropped), c.expectedExecution);
        // None of the cases takes over WH, so none may mark its height as settled. The next test
        // covers the one type that does.
        EXPECT_EQ(dropped->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 0);
    }
}

TEST_F(AufstellartNachbarnTest, WallHungElementDroppedBesideAnotherTakesItsHeightAndIsLeftThere) {
    CPO_QV* hit = Element("WH", "AM_ALU");
    // Deliberately different from the catalogue's 1200, so the check can tell a height copied from
    // the hit from one looked up for the type.
    hit->SetPosZ(950);
    CPO_QV* dropped = Reihe("EDGEFUSS", "AM_SW");
    DropOnto(dropped, hit, atrivo::test::kDropRechts);
    Util().GetMountingTypeFromNeighbour(dropped);
    EXPECT_EQ(Type(dropped), "WH");
    EXPECT_DOUBLE_EQ(dropped->GetPosZ(), 950);
    EXPECT_EQ(dropped->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 1);

    // Its next run no longer forces the catalogue's mounting height.
    Util().SetFalveKorpusMountingMethodPosition(dropped);
    // The settled mark stored by the takeover is what protects the 950. An unmarked WH element
    // would be put back to 1200 here.
    EXPECT_DOUBLE_EQ(dropped->GetPosZ(), 950);
}

// Unlike the takeover of the type, this rule ignores what the hit stands on: a hit with ST passes
// its execution too, and the type of the dropped element is not touched.
TEST_F(AufstellartNachbarnTest, DroppedElementTakesThePlinthColourAlone) {
    CPO_QV* hit = Element("ST", "AM_ALU");
    CPO_QV* dropped = Element("EDGEFUSS", "AM_SW");
    Util().GetSockelColorFromNeighbour(dropped);
    EXPECT_EQ(Execution(dropped), "AM_SW") << "not being dropped";

    DropOnto(dropped, hit, atrivo::test::kDropOben);
    Util().GetSockelColorFromNeighbour(dropped);
    EXPECT_EQ(Execution(dropped), "AM_ALU") << "even from a stacked hit";
    EXPECT_EQ(Type(dropped), "EDGEFUSS");

    // Stores an empty execution on the hit. The dropped element holds AM_ALU by now, so an
    // unguarded copy would show up as a lost value.
    hit->AddString(k506, "");
    Util().GetSockelColorFromNeighbour(dropped);
    EXPECT_EQ(Execution(dropped), "AM_ALU");
}

TEST_F(AufstellartNachbarnTest, StackedElementFallsBackToTheStandardOnlyExactlyOnTheFloor) {
    struct Case {
        const char* type;
        double z;
        const char* expected;
    };
    // The fall-back compares with zero without a tolerance that would cover half a thousandth: ST
    // at 0.0 becomes EDGEFUSS, ST at 0.0005 stays. WH at 0.0 shows that height alone is not enough
    // and the type has to be ST.
    const Case cases[] = {{"ST", 0.0, "EDGEFUSS"}, {"ST", 0.0005, "ST"}, {"ST", 420.0, "ST"}, {"WH", 0.0, "WH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.z));
        CPO_QV* e = Element(c.type, "");
        e->SetPosZ(c.z);
        Util().ResetStapelAufstellartBeiBodenkontakt(e);
        EXPECT_EQ(Type(e), c.expected);
    }
}

TEST_F(AufstellartNachbarnTest, RunStoresTheStandardAndHoldsAWallHungElementAtItsHeightForItsFirstRuns) {
    CPO_QV* standing = Element(std::nullopt, "");
    standing->SetPosZ(30);
    Util().SetFalveKorpusMountingMethodPosition(standing);
    EXPECT_EQ(Type(standing), "EDGEFUSS");
    EXPECT_DOUBLE_EQ(standing->GetPosZ(), 30) << "only a wall-hung element is moved";

    CPO_QV* wall = Element("WH", "");
    // One below the count that settles the height, so this run forces 1200 and leaves the mark
    // unset.
    wall->AddLong(kRunCounter, 3);
    Util().SetFalveKorpusMountingMethodPosition(wall);
    EXPECT_DOUBLE_EQ(wall->GetPosZ(), kWallHeight);
    EXPECT_EQ(wall->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 0) << "three runs do not settle the height";

    // Moved away on purpose: the run with count 4 must still pull it from 700 back to 1200 before
    // it sets the mark. Marking first and then skipping the height would fail here.
    wall->SetPosZ(700);
    wall->AddLong(kRunCounter, 4);
    Util().SetFalveKorpusMountingMethodPosition(wall);
    EXPECT_DOUBLE_EQ(wall->GetPosZ(), kWallHeight);
    EXPECT_EQ(wall->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 1);

    wall->SetPosZ(700);
    Util().SetFalveKorpusMountingMethodPosition(wall);
    EXPECT_DOUBLE_EQ(wall->GetPosZ(), 700) << "a settled height is the planner's";
}

// The members cover the combinations the push tells apart: type and execution differ, nothing
// differs, ST, execution only, and type missing. Each is judged on its own, and a re-run follows
// only from a changed value.
TEST_F(AufstellartNachbarnTest, PushReachesGroupAndSideNeighboursOnceAndReRunsOnlyChangedMembers) {
    CPO_QV* e = Element("SOCKEL", "AM_ALU");
    CPO_QV* differs = Element("EDGEFUSS", "AM_SW");
    CPO_QV* alike = Element("SOCKEL", "AM_ALU");
    CPO_QV* stacked = Element("ST", "AM_SW");
    CPO_QV* colourOnly = Element("SOCKEL", "AM_SW");
    CPO_QV* left = Element(std::nullopt, "AM_ALU");
    // The pusher is listed in its own group, as in a real row, and must not re-run itself.
    WriteTable(e, "POGroup", {e, differs, alike, stacked, colourOnly});
    // Row 5 follows the five members just written and names an object that does not exist. The
    // push has to pass over it and still reach the side neighbours.
    Table(e, "POGroup")->Set(0, 5, std::string("{GONE}"));
    // One member appears in both tables. After the group pass it already matches, so its second
    // appearance must not cause a second run.
    WriteTable(e, "Nachbarn_links", {left, differs});

    Util().UpdateMountingTypeForNeighbour(e);
    EXPECT_EQ(Type(differs), "SOCKEL");
    EXPECT_EQ(Execution(differs), "AM_ALU");
    EXPECT_EQ(Type(stacked), "ST") << "a stacked member keeps its type";
    EXPECT_EQ(Execution(stacked), "AM_ALU") << "but takes the execution";
    EXPECT_EQ(Execution(colourOnly), "AM_ALU");
    EXPECT_EQ(Type(left), "SOCKEL");
    const std::vector<QvLong> runs = {Runs(e), Runs(differs), Runs(alike), Runs(stacked), Runs(colourOnly), Runs(left)};
    // In order: the pusher 0, the differing member 1 despite two entries, the alike one 0, the
    // stacked one 1 for its execution, the colour-only one 1, the left neighbour 1 for its type.
    EXPECT_EQ(runs, (std::vector<QvLong>{0, 1, 0, 1, 1, 1}));

    Util().UpdateMountingTypeForNeighbour(e);
    EXPECT_EQ(Runs(differs), 1) << "an alike group is left alone";
}

// Two objects take part in one lookup: the element's own table decides whether a list is used at
// all, while the members are read from the highest object above it.
TEST_F(AufstellartNachbarnTest, PushNeedsATypeAndTheElementsOwnTableButReadsTheHighestObjects) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {1800, 400, 500}});
    CPO_QV* e = Element("SOCKEL", "AM_ALU", combination);
    CPO_QV* ownRow = Element("EDGEFUSS", "AM_SW");
    CPO_QV* topRow = Element("EDGEFUSS", "AM_SW");
    // This table only opens the way for the group. Its member must stay unchanged, because the
    // list that counts is the combination's.
    WriteTable(e, "POGroup", {ownRow});
    WriteTable(combination, "POGroup", {topRow});
    // The reverse case: the combination has a right table, the element has none, so the member
    // listed here is not reached.
    WriteTable(combination, "Nachbarn_rechts", {ownRow});

    Util().UpdateMountingTypeForNeighbour(e);
    EXPECT_EQ(Type(topRow), "SOCKEL");
    EXPECT_EQ(Type(ownRow), "EDGEFUSS") << "the element has no right table of its own";

    // Has no parent, so its own table is the one read. Its execution differs from the member's,
    // which means only the missing type can hold the push back.
    CPO_QV* untyped = Element(std::nullopt, "AM_ALU");
    WriteTable(untyped, "POGroup", {ownRow});
    Util().UpdateMountingTypeForNeighbour(untyped);
    EXPECT_EQ(Execution(ownRow), "AM_SW") << "an element without type pushes nothing";
}

// ST describes standing on another element and would be wrong for a neighbour, so the type is held
// back while the execution still goes out and causes one re-run.
TEST_F(AufstellartNachbarnTest, StackedElementPushesOnlyItsExecution) {
    CPO_QV* e = Element("ST", "AM_ALU");
    CPO_QV* member = Element("EDGEFUSS", "AM_SW");
    WriteTable(e, "POGroup", {member});
    Util().UpdateMountingTypeForNeighbour(e);
    EXPECT_EQ(Type(member), "EDGEFUSS");
    EXPECT_EQ(Execution(member), "AM_ALU");
    EXPECT_EQ(Runs(member), 1);
}

TEST_F(AufstellartNachbarnTest, WallHungPushMovesTheNeighbourWhoseOwnRunThenAppliesItsMountingHeight) {
    CPO_QV* pusher = Reihe("WH", "AM_ALU");
    pusher->SetPosZ(900);
    // Without the mark the pusher's own run would set it to 1200 first, and the 900 could not be
    // checked afterwards.
    pusher->AddLong(PID_INITIAL_PLACEMENT_DONE, 1);
    CPO_QV* neighbour = Reihe("EDGEFUSS", "AM_ALU");
    WriteTable(pusher, "POGroup", {pusher, neighbour});
    // The neighbour needs the group as well, otherwise its run would have nothing to push to and
    // the end of the spreading would not be tested.
    WriteTable(neighbour, "POGroup", {pusher, neighbour});

    // The pusher's run gives the neighbour WH and re-runs it. That run finds no settled mark,
    // forces 1200, and pushes back to the pusher, which already has WH and AM_ALU and is therefore
    // not run again.
    pusher->HSRun(0);
    EXPECT_EQ(Type(neighbour), "WH");
    EXPECT_EQ(pusher->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 1) << "the pusher is marked, as the rule has it";
    EXPECT_EQ(neighbour->GetLongLocal(PID_INITIAL_PLACEMENT_DONE, 0), 0);
    EXPECT_DOUBLE_EQ(neighbour->GetPosZ(), kWallHeight) << "its own run forces its mounting height again";
    EXPECT_DOUBLE_EQ(pusher->GetPosZ(), 900);
    EXPECT_EQ(Runs(pusher), 1) << "the neighbour finds the pusher alike and the spreading ends";
    EXPECT_EQ(Runs(neighbour), 1);
}

TEST_F(AufstellartNachbarnTest, PlinthColourGoesToTheGroupOnly) {
    CPO_QV* e = Element("SOCKEL", "AM_ALU");
    CPO_QV* member = Element("EDGEFUSS", "AM_SW");
    CPO_QV* alike = Element("EDGEFUSS", "AM_ALU");
    CPO_QV* right = Element("EDGEFUSS", "AM_SW");
    WriteTable(e, "POGroup", {e, member, alike});
    // A side neighbour with a different execution, there to show that this rule does not follow
    // the side tables as the push of the type does.
    WriteTable(e, "Nachbarn_rechts", {right});

    Util().UpdateSockelColorForNeighbour(e);
    EXPECT_EQ(Execution(member), "AM_ALU");
    EXPECT_EQ(Type(member), "EDGEFUSS");
    EXPECT_EQ(Execution(right), "AM_SW");
    EXPECT_EQ(Runs(member), 1);
    EXPECT_EQ(Runs(alike), 0);
    EXPECT_EQ(Runs(e), 0);

    CPO_QV* lonely = Element("SOCKEL", "AM_ALU");
    Util().UpdateSockelColorForNeighbour(lonely);
    // Looking for the group must not leave an empty table behind on an element that had none.
    EXPECT_FALSE(lonely->GetTableContainer()->ExistsTable("POGroup"));
}

}  // namespace
