// Planning groups: the rows of "POGroup" (members reached through left, right, upper and lower contacts, with
// their direction, position code and TV-holder mark) and of "POGroupUP" (the stack above an element), the classes
// that stop the walk, and the visit marks, which no object keeps after a walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace placement_test {

using namespace atrivo::test;
using PlacementTest = ContactSceneTest;
namespace {

constexpr QvLong kLowboard = klasse::TARVO_LOWBOARD;   // C_ZELVARO_TARVO_LOWBOARD
constexpr QvLong kTopUnit = klasse::TARVO_AUFSATZELEMENT;    // C_ZELVARO_TARVO_AUFSATZELEMENT
constexpr QvLong kCarcass = klasse::KORPUS;    // C_ZELVARO_KORPUS, not in the group list
constexpr QvLong kRack = klasse::TARVO_PO_GESTELL;       // C_ZELVARO_TARVO_PO_GESTELL
constexpr QvLong kTarvoHolder = klasse::TARVO_EIGENSCH_TVHALTER;
constexpr QvLong kFreeHolder = klasse::EIGENSCH_TVHALTER_FREI;

using GroupRows = std::vector<std::vector<std::string>>;

// The helpers build touching scenes, run a walk from a start element and read the result back as
// text, so that a whole table can be compared in one step.
class PlanningGroupTest : public PlacementTest {
protected:
    // The first columns of every row.
    static GroupRows Read(const CQxStringDataTable* table, int columns) {
        // A cell the table lacks reads as "<missing>" and so differs from one that exists but is
        // empty, which matters for the position and mark columns.
        GroupRows rows;
        for (QvLong r = 0; r < table->GetRowCount(); ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < columns; ++c) row.push_back(table->GetString(c, r, "<missing>"));
            rows.push_back(row);
        }
        return rows;
    }

    // Lowboards are 800 wide, so x values 800 apart put them face to face.
    static CPO_QV* Lowboard(double x, double z = 0, double height = 500) {
        return Element(kLowboard, {800, 400, height}, {x, 0, z});
    }

    // Three lowboards side by side and a top unit standing on one of them at topX, their contacts refreshed.
    struct RowOfThree {
        CPO_QV* a;
        CPO_QV* b;
        CPO_QV* c;
        CPO_QV* top;
    };
    // topX selects the lowboard that carries the top unit: 0 for a, 800 for b, 1600 for c. The
    // refresh has to come last, because a body placed after it would be absent from the contact
    // tables of the others.
    static RowOfThree RowOfThreeWithTopUnit(double topX) {
        const RowOfThree row{Lowboard(0), Lowboard(800), Lowboard(1600),
                             Element(kTopUnit, {800, 400, 300}, {topX, 0, 500})};
        RefreshSides({row.a, row.b, row.c, row.top});
        return row;
    }

    // The group is stored in the start element's own table, so walks from different members do not
    // overwrite each other. The four columns are GUID, direction, position code and TV-holder
    // mark.
    static GroupRows GeneratedGroup(CPO_QV* start) {
        Util().GeneratePOGroup(start);
        return Read(Table(start, "POGroup"), 4);
    }

    // The visit mark is the long value with id 0. It belongs to a single walk; one left behind
    // could make a later walk take the object for already visited.
    static void ExpectNoVisitMark(std::initializer_list<CPO_QV*> objects) {
        for (CPO_QV* obj : objects) EXPECT_FALSE(obj->ExistsLongLocal(0)) << obj->GetGUID();
    }
};

// The walk takes left, right and then up from each member, and the position code counts steps in
// the member's own direction. From a, element c is the second step to the right and gets R2, while
// the top unit on b gets U1, because the step to the right does not count towards up.
TEST_F(PlanningGroupTest, RowOfThreeWithATopUnitGivesDirectionsAndPositionsAlongTheWalk) {
    const auto [a, b, c, top] = RowOfThreeWithTopUnit(800);
    {
        SCOPED_TRACE("started in the middle");
        const GroupRows expected = {{b->GetGUID(), "SELF", "", ""},
                               {a->GetGUID(), "LEFT", "L1", ""},
                               {c->GetGUID(), "RIGHT", "R1", ""},
                               {top->GetGUID(), "UP", "U1", ""}};
        EXPECT_EQ(GeneratedGroup(b), expected);
    }
    {
        SCOPED_TRACE("started at the left end: the third element is reached from the second");
        const GroupRows expected = {{a->GetGUID(), "SELF", "", ""},
                               {b->GetGUID(), "RIGHT", "R1", ""},
                               {c->GetGUID(), "RIGHT", "R2", ""},
                               {top->GetGUID(), "UP", "U1", ""}};
        EXPECT_EQ(GeneratedGroup(a), expected);
        EXPECT_EQ(GeneratedGroup(a), expected) << "a second call rebuilds the same table";
    }
    ExpectNoVisitMark({a, b, c, top});
}

// The former contents are chosen to leave traces: six rows against a group of four and a stack of
// two, and rows of six or two cells against widths of four and three. Both fills must remove
// surplus rows and cells and add missing ones.
TEST_F(PlanningGroupTest, FillLeavesExactlyItsOwnRowsWhateverTheTablesHeldBefore) {
    const auto [a, b, c, top] = RowOfThreeWithTopUnit(800);
    const GroupRows group = {{b->GetGUID(), "SELF", "", ""},
                             {a->GetGUID(), "LEFT", "L1", ""},
                             {c->GetGUID(), "RIGHT", "R1", ""},
                             {top->GetGUID(), "UP", "U1", ""}};
    CQvVectorLong accepted;
    for (QvLong id : {kLowboard, kTopUnit}) accepted.Add(id, false);
    const GroupRows stack = {{b->GetGUID(), "", ""}, {top->GetGUID(), "", ""}};

    struct Case {
        const char* before;
        int rows;
        int cells;
    };
    const std::vector<Case> cases = {
        {"no rows", 0, 0},
        {"more rows than the group has members", 6, 4},
        {"a row wider than the fill's rows, as a plan may bring it", 1, 6},
        {"rows narrower than the fill's rows", 5, 2},
    };
    for (const Case& former : cases) {
        SCOPED_TRACE(former.before);
        for (const char* name : {"POGroup", "POGroupUP"}) {
            CQxStringDataTable* table = Table(b, name);
            table->Reset();
            for (int r = 0; r < former.rows; ++r) {
                for (int col = 0; col < former.cells; ++col) {
                    // The text names its cell, so a leftover can be traced: "former 12" was row 1,
                    // column 2.
                    table->Set(col, r, "former " + std::to_string(r * 10 + col));
                }
            }
        }
        EXPECT_EQ(GeneratedGroup(b), group);
        const CQxStringDataTable* up = Util().GetPOGroupUP(b, accepted);
        EXPECT_EQ(Read(up, 3), stack);
        // Read looks at the leading columns alone and would miss a surplus cell behind them, so
        // the row widths are checked separately.
        for (const auto& [name, width] : {std::pair{"POGroup", 4}, std::pair{"POGroupUP", 3}}) {
            CQxStringDataTable* table = Table(b, name);
            for (QvLong r = 0; r < table->GetRowCount(); ++r) EXPECT_EQ(table->GetRow(r).size(), width) << name;
        }
    }
    ExpectNoVisitMark({a, b, c, top});
}

// The walk goes depth first: the left neighbour's whole branch, including the unit on top of it,
// is finished before the right side of the start begins. Row order is part of the result and would
// change if the walk went level by level.
TEST_F(PlanningGroupTest, MembersOfALeftNeighbourComeBeforeTheRightChainAndCountFromTheirOwnPath) {
    const auto [a, b, c, topOnLeft] = RowOfThreeWithTopUnit(0);
    const GroupRows expected = {{b->GetGUID(), "SELF", "", ""},
                           {a->GetGUID(), "LEFT", "L1", ""},
                           {topOnLeft->GetGUID(), "UP", "U1", ""},
                           {c->GetGUID(), "RIGHT", "R1", ""}};
    EXPECT_EQ(GeneratedGroup(b), expected);
}

// The small element occupies x 800..1200 and z 300..500, so it touches the tall one's right face
// as well as the low one's top. The low element's branch is followed first, so the small one
// becomes UP U1 and is not listed again as a right neighbour of the tall one.
TEST_F(PlanningGroupTest, ElementReachableByTwoPathsIsListedOnceWithTheFirstPathInWalkOrder) {
    // The small element stands on the low one and also touches the tall one's right face.
    CPO_QV* tall = Lowboard(0);
    CPO_QV* low = Lowboard(800, 0, 300);
    CPO_QV* small = Element(kLowboard, {400, 400, 200}, {800, 0, 300});
    RefreshSides({tall, low, small});
    const GroupRows expected = {{tall->GetGUID(), "SELF", "", ""},
                           {low->GetGUID(), "RIGHT", "R1", ""},
                           {small->GetGUID(), "UP", "U1", ""}};
    EXPECT_EQ(GeneratedGroup(tall), expected);
}

// The carcass at 800..1600 is the sole link between a and c, so refusing its class also cuts off
// c, although c is a lowboard. The second call uses a narrower list on the same table, and the top
// unit listed by the first call must disappear.
TEST_F(PlanningGroupTest, ClassesTheCallerDoesNotAcceptAreNeitherListedNorCrossed) {
    CPO_QV* a = Lowboard(0);
    CPO_QV* carcass = Element(kCarcass, {800, 400, 500}, {800, 0, 0});
    CPO_QV* c = Lowboard(1600);
    CPO_QV* top = Element(kTopUnit, {800, 400, 300}, {0, 0, 500});
    RefreshSides({a, carcass, c, top});
    EXPECT_EQ(GeneratedGroup(a), (GroupRows{{a->GetGUID(), "SELF", "", ""}, {top->GetGUID(), "UP", "U1", ""}}));

    CQvVectorLong lowboardsOnly;
    lowboardsOnly.Add(kLowboard, false);
    const CQxStringDataTable* group = Util().GetPOGroup(a, lowboardsOnly);
    ASSERT_EQ(group, Table(a, "POGroup"));
    EXPECT_EQ(Read(group, 4), (GroupRows{{a->GetGUID(), "SELF", "", ""}}));
    // The refused carcass is included because an object that was looked at but not accepted must
    // not keep a mark either.
    ExpectNoVisitMark({a, carcass, c, top});
}

TEST_F(PlanningGroupTest, SingleElementHasOneSelfRowWithAnEmptyPositionCell) {
    CPO_QV* alone = Lowboard(0);
    RefreshSides({alone});
    EXPECT_EQ(GeneratedGroup(alone), (GroupRows{{alone->GetGUID(), "SELF", "", ""}}));
    // The start row has full width: the position and holder cells exist and are empty, so readers
    // can address all four columns in each row.
    EXPECT_EQ(Table(alone, "POGroup")->GetRow(0).size(), 4);
    EXPECT_EQ(Util().GetPOGroup(nullptr, CQvVectorLong()), nullptr);
    EXPECT_EQ(Util().GetPOGroupUP(nullptr, CQvVectorLong()), nullptr);
}

// Which holder counts depends on the member's program string: "VELD" looks for a free holder
// machined with "BEARB_1", while "TARV" looks for a TARVO holder whose state is exactly 1. State 2
// gives no mark, so testing for a value other than zero would be wrong.
TEST_F(PlanningGroupTest, MemberWhoseTopmostObjectCarriesAPlacedTvHolderIsMarkedJa) {
    struct Case {
        const char* holder;
        const char* program;
        QvLong holderClass;
        QvLong state;            // TARVO holder
        const char* machining;   // free-standing holder
        const char* mark;
    };
    const std::vector<Case> cases = {
        {"TARVO holder placed", "TARV", kTarvoHolder, 1, "", "JA"},
        {"TARVO holder in cable-opening mode", "TARV", kTarvoHolder, 2, "", ""},
        {"TARVO holder not placed", "TARV", kTarvoHolder, 0, "", ""},
        {"VELD member, free holder machined for a placed holder", "VELD", kFreeHolder, 0, "BEARB_1", "JA"},
        {"VELD member, free holder with another machining", "VELD", kFreeHolder, 0, "BEARB_2", ""},
        {"VELD member with a placed TARVO holder only", "VELD", kTarvoHolder, 1, "", ""},
        {"other member with a free holder machined for a placed holder", "TARV", kFreeHolder, 0, "BEARB_1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        Host().ResetScene();
        CPO_QV* start = Lowboard(0);
        CPO_QV* member = Lowboard(800);
        member->AddString(10500, c.program, true);
        CPO_QV* holder = Host().CreateObject(c.holderClass, member);
        ASSERT_NE(holder, nullptr);
        // State and machining are set on either holder class; the case decides which of them
        // should matter, so a test of the wrong property shows up as a wrong mark.
        holder->AddLong(7900606, c.state, true);
        holder->F_SS(FN_ZELVARO_BEARBEITUNG_ID_S, c.machining);
        RefreshSides({start, member});
        const GroupRows expected = {{start->GetGUID(), "SELF", "", ""}, {member->GetGUID(), "RIGHT", "R1", c.mark}};
        EXPECT_EQ(GeneratedGroup(start), expected);
        // The start element's own row carries the mark the same way.
        EXPECT_EQ(GeneratedGroup(member)[0][3], c.mark);
    }
}

// The part and the holder are siblings under the lowboard, so the holder is found only by climbing
// from the part to the topmost object and searching from there. The state is read afresh on each
// call: absent gives false, 1 true and 2 false again.
TEST_F(PlanningGroupTest, TvHolderTestLooksUnderTheTopmostPlanningObject) {
    CPO_QV* lowboard = Lowboard(0);
    CPO_QV* holder = Host().CreateObject(kTarvoHolder, lowboard);
    CPO_QV* part = PlaceBox({.classId = 30000, .parent = lowboard});
    EXPECT_FALSE(Util().HatTVHalter(part));
    holder->AddLong(7900606, 1, true);
    EXPECT_TRUE(Util().HatTVHalter(part));
    EXPECT_TRUE(Util().HatTVHalter(lowboard));
    holder->AddLong(7900606, 2, true);
    EXPECT_FALSE(Util().HatTVHalter(lowboard));
}

// The stack is rack 0..200, lowboard 200..700 and carcass 700..1000. The start may be of an
// unlisted class: it gets no row but the walk still goes up from it. The lowboard beside the stack
// has an accepted class and stays out because the walk does not go sideways.
TEST_F(PlanningGroupTest, StackAboveAnElementListsAcceptedMembersWithTheirArticleAndLeavesNoVisitMark) {
    CPO_QV* rack = Element(kRack, {800, 400, 200}, {0, 0, 0});
    CPO_QV* lowboard = Element(kLowboard, {800, 400, 500}, {0, 0, 200});
    CPO_QV* carcass = Element(kCarcass, {800, 400, 300}, {0, 0, 700});
    CPO_QV* beside = Lowboard(800, 200);  // beside the lowboard: not above anything of the stack
    lowboard->AddString(10501, "TL-160", true);
    carcass->AddString(10501, "K-80", true);
    CPO_QV* holder = Host().CreateObject(kTarvoHolder, carcass);
    holder->AddLong(7900606, 1, true);
    // Mask 0x4 refreshes the top faces alone, which is enough for a walk that goes upwards.
    for (CPO_QV* obj : {rack, lowboard, carcass, beside}) Util().CheckNeighboursAndWriteToTable(obj, 0x4);

    CQvVectorLong rackList;
    for (QvLong id : {kLowboard, klasse::VESKA_LOWBOARD, klasse::BLENDENKORPUS, kCarcass}) rackList.Add(id, false);
    const CQxStringDataTable* stack = Util().GetPOGroupUP(rack, rackList);
    ASSERT_EQ(stack, Table(rack, "POGroupUP"));
    const GroupRows expected = {{lowboard->GetGUID(), "TL-160", ""}, {carcass->GetGUID(), "K-80", "JA"}};
    EXPECT_EQ(Read(stack, 3), expected) << "the rack itself is not of a listed class";
    ExpectNoVisitMark({rack, lowboard, carcass, beside});

    // The rows are the same as from the rack, but here the first one is the start itself, whose
    // class is on the list.
    const GroupRows fromLowboard = {{lowboard->GetGUID(), "TL-160", ""}, {carcass->GetGUID(), "K-80", "JA"}};
    EXPECT_EQ(Read(Util().GetPOGroupUP(lowboard, rackList), 3), fromLowboard);
    ExpectNoVisitMark({rack, lowboard, carcass});
}

}  // namespace
}  // namespace placement_test
