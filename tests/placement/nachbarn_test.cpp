// Neighbour detection: which tables a mask refreshes, what rows each face gets in small scenes, the refresh marks
// that keep a face from being probed twice in one evaluation, the reusable face probe, the carcass routine and the
// start, end and ground predicates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace placement_test {

using namespace atrivo::test;
using PlacementTest = ContactSceneTest;
namespace {

using Flaeche = ZelvaroUtil::Flaeche;

// The ten tables in mask-bit order with their refresh marks.
struct TableInfo {
    // Keys are held by address, so filling the static list below does not depend on the strings
    // already being constructed, and an expected row can be matched to its table by comparing
    // pointers.
    const std::string* name;
    QvLong bit;
    QvLong mark;
};
// The bits run on without a gap but the marks do not: 0x20 goes with 7900619 and 0x40 with
// 7900627. A mark therefore cannot be computed from its bit, and each pair has to be written out.
const std::vector<TableInfo> kTables = {
    {&Nachbarn_links, 0x1, 7900614},     {&Nachbarn_rechts, 0x2, 7900615},   {&Nachbarn_oben, 0x4, 7900616},
    {&Nachbarn_unten, 0x8, 7900617},     {&Nachbarn_vorne, 0x10, 7900618},   {&Nachbarn_hinten, 0x20, 7900619},
    {&Nachbarn_SB_links, 0x40, 7900627}, {&Nachbarn_SB_rechts, 0x80, 7900628}, {&Nachbarn_SB_oben, 0x100, 7900629},
    {&Nachbarn_SB_unten, 0x200, 7900630},
};

// Without a position the element's faces lie at x 0 and 800, y 0 and 400, z 0 and 500, and the
// neighbour coordinates in the tests are chosen against these planes. Changing the size here
// shifts the expected rows throughout the fixture.
class NeighbourTablesTest : public PlacementTest {
protected:
    // The element of every scene: 800 wide, 400 deep, 500 high.
    static CPO_QV* TheElement(QvPoint3 pos = {0, 0, 0}) { return Box({800, 400, 500}, pos); }
};

// The extents are the neighbour's own and are not cut to the element: the 1000 wide box at x -100
// is listed as -100..900 although the top face ends at 800. The order of the two edges depends on
// the face: left and back give height first, right and bottom depth first, top and front width
// first.
TEST_F(NeighbourTablesTest, EachFaceListsTheBodiesTouchingItWithTheirExtentsAlongTheFacesEdges) {
    struct Neighbour {
        QvPoint3 dim, pos;
    };
    struct Expected {
        const std::string* table;
        int neighbour;  // index into the scene's neighbours
        double firstMin, firstMax, secondMin, secondMax;
    };
    struct Case {
        const char* scene;
        QvPoint3 elementPos;
        std::vector<Neighbour> neighbours;
        QvLong mask;
        std::vector<Expected> rows;  // every other table stays empty
    };
    // 0x3CF is 0xF for the four touching sides plus 0x3C0 for the four side-panel tables, without
    // front (0x10) and back (0x20). In the third scene the left box ends at -606 + 600 = -6, so
    // the plain left table must stay empty while the side-panel table gets the row.
    const std::vector<Case> cases = {
        {"two boxes side by side: left height 0..500 then depth, right depth then height 0..450",
         {0, 0, 0},
         {{{600, 400, 500}, {-600, 0, 0}}, {{300, 400, 450}, {800, 0, 0}}},
         0xF,
         {{&Nachbarn_links, 0, 0, 500, 0, 400}, {&Nachbarn_rechts, 1, 0, 400, 0, 450}}},
        {"raised on a narrower box, a wider box on top overhanging on both sides",
         {0, 0, 300},
         {{{400, 400, 300}, {200, 0, 0}}, {{1000, 300, 200}, {-100, 50, 800}}},
         0xC,
         {{&Nachbarn_oben, 1, -100, 900, 50, 350}, {&Nachbarn_unten, 0, 0, 400, 200, 600}}},
        {"6 mm apart across side panels: only the side-panel tables see them",
         {0, 0, 0},
         {{{600, 400, 500}, {-606, 0, 0}}, {{300, 400, 500}, {806, 0, 0}}, {{800, 400, 200}, {0, 0, 506}}},
         0x3CF,
         {{&Nachbarn_SB_links, 0, 0, 500, 0, 400},
          {&Nachbarn_SB_rechts, 1, 0, 400, 0, 500},
          {&Nachbarn_SB_oben, 2, 0, 800, 0, 400}}},
        {"partly overlapping: a box reaching 50 mm into the element, two top boxes beyond its ends",
         {0, 0, 0},
         {{{300, 400, 300}, {750, 0, 100}}, {{600, 400, 100}, {500, 0, 500}}, {{300, 400, 100}, {-200, 0, 500}}},
         0xF,
         {{&Nachbarn_rechts, 0, 0, 400, 100, 400},
          {&Nachbarn_oben, 1, 500, 1100, 0, 400},
          {&Nachbarn_oben, 2, -200, 100, 0, 400}}},
        {"front and back faces when the mask asks for them",
         {0, 0, 0},
         {{{800, 300, 500}, {0, -300, 0}}, {{400, 200, 300}, {200, 400, 0}}},
         0x30,
         {{&Nachbarn_vorne, 0, 0, 800, 0, 500}, {&Nachbarn_hinten, 1, 0, 300, 200, 600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // All cases run in one test body, so boxes of the previous case would otherwise still
        // stand at the faces and add rows.
        Host().ResetScene();
        CPO_QV* element = TheElement(c.elementPos);
        std::vector<CPO_QV*> neighbours;
        // Boxes are created in list order, which is what the neighbour index of an expected row
        // refers to.
        for (const Neighbour& n : c.neighbours) neighbours.push_back(Box(n.dim, n.pos));
        Util().CheckNeighboursAndWriteToTable(element, c.mask);
        // All ten tables are checked, also those outside the mask, so a contact that lands in the
        // wrong table fails here even if the right one is correct.
        for (const TableInfo& t : kTables) {
            SCOPED_TRACE(*t.name);
            std::vector<ContactRow> expected;
            for (const Expected& e : c.rows) {
                if (e.table != t.name) continue;
                expected.push_back(
                    {neighbours[static_cast<std::size_t>(e.neighbour)]->GetGUID(), e.firstMin, e.firstMax,
                     e.secondMin, e.secondMax});
            }
            // Ordered lists are compared: the two top boxes of the fourth scene must appear in the
            // order 1, 2, and a surplus row fails just as a missing one does.
            EXPECT_EQ(Rows(element, *t.name), expected);
        }
    }
}

// The scenes hold the element alone, so what is checked is the selection itself: a selected face
// gets its table and mark even though it has no contact, and an unselected one gets neither.
TEST_F(NeighbourTablesTest, MaskSelectsTheTablesAndMarksEachRefreshedFaceWithATemporaryLong) {
    struct Case {
        QvLong mask;
        std::vector<QvLong> refreshed;  // bits
    };
    const std::vector<Case> cases = {
        {0x3CF, {0x1, 0x2, 0x4, 0x8, 0x40, 0x80, 0x100, 0x200}},
        {0xF, {0x1, 0x2, 0x4, 0x8}},
        {0xC, {0x4, 0x8}},
        {0xB, {0x1, 0x2, 0x8}},
        {0x4, {0x4}},
        {0x3, {0x1, 0x2}},
        {0x3F, {0x1, 0x2, 0x4, 0x8, 0x10, 0x20}},
        {0x400 | 0x800 | 0x10000, {}},  // bits above 512 are ignored
        {0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Host().ResetScene();
        CPO_QV* element = TheElement();
        Util().CheckNeighboursAndWriteToTable(element, c.mask);
        for (const TableInfo& t : kTables) {
            SCOPED_TRACE(*t.name);
            const bool expected = std::find(c.refreshed.begin(), c.refreshed.end(), t.bit) != c.refreshed.end();
            EXPECT_EQ(element->GetTableContainer()->ExistsTable(*t.name), expected);
            EXPECT_EQ(element->ExistsLongLocal(t.mark), expected);
            // The default 0 stands for an absent mark, so the line also proves that a mark which
            // exists holds 1.
            EXPECT_EQ(element->GetLongLocalTemp(t.mark, 0), expected ? 1 : 0);
        }
    }
}

// There is nothing to assert; the test passes when the three entry points return normally. The
// face probe gets a null table along with the null element.
TEST_F(NeighbourTablesTest, NullElementIsIgnored) {
    Util().CheckNeighboursAndWriteToTable(nullptr, 0x3CF);
    Util().SetzeNachbarInformationen(nullptr);
    Util().SchreibeFlaechenkontakte(nullptr, Flaeche::Links, 6.0, kKontaktTypKorper, nullptr);
}

// The mark is a temporary value that ends with the evaluation. Code that moves a body and
// refreshes again within the same evaluation still reads the old rows; the new position shows only
// after the next cycle has begun.
TEST_F(NeighbourTablesTest, RefreshedFaceKeepsItsRowsWithinTheEvaluationAndIsProbedAgainInTheNextOne) {
    CPO_QV* element = TheElement();
    CPO_QV* right = Box({300, 400, 500}, {800, 0, 0});
    Util().CheckNeighboursAndWriteToTable(element, 0x2);
    const std::vector<ContactRow> before = {{right->GetGUID(), 0, 400, 0, 500}};
    ASSERT_EQ(Rows(element, Nachbarn_rechts), before);

    right->SetPos(1500, 0, 0);  // gone from the right face
    Util().CheckNeighboursAndWriteToTable(element, 0x2);
    EXPECT_EQ(Rows(element, Nachbarn_rechts), before) << "same evaluation: the mark keeps the old rows";

    // Starting a cycle drops the temporary mark, which is what lets the third call probe the face
    // again.
    Host().BeginCycle();
    EXPECT_FALSE(element->ExistsLongLocal(7900615));
    Util().CheckNeighboursAndWriteToTable(element, 0x2);
    EXPECT_TRUE(Rows(element, Nachbarn_rechts).empty());
    // The mark is set although the probe found nothing, so an empty result also counts as
    // refreshed for the rest of the evaluation.
    EXPECT_TRUE(element->ExistsLongLocal(7900615));
}

// The stale rows are written straight into the table, so no mark exists and the face is probed.
// Two rows go in and one must come out, which shows that the refresh does not append and leaves no
// surplus row behind.
TEST_F(NeighbourTablesTest, RefreshReplacesEveryEarlierRowOfTheFace) {
    CPO_QV* element = TheElement();
    CPO_QV* left = Box({300, 400, 500}, {-300, 0, 0});
    WriteRow(element, Nachbarn_links, {"{stale-1}", 0, 1, 2, 3});
    WriteRow(element, Nachbarn_links, {"{stale-2}", 0, 1, 2, 3});
    Util().CheckNeighboursAndWriteToTable(element, 0x1);
    const std::vector<ContactRow> expected = {{left->GetGUID(), 0, 500, 0, 400}};
    EXPECT_EQ(Rows(element, Nachbarn_links), expected);
}

// Each old value has as many characters as its replacement: 9 and 0, 999 and 400, 4321.375 and
// 1234.125, and a GUID of equal length. A write that took equal size for equal content would leave
// the old cells standing.
TEST_F(NeighbourTablesTest, RefreshWritesOverEarlierCellsOfTheSameSizes) {
    CPO_QV* element = TheElement();
    CPO_QV* right = Box({300, 400, 1234.125}, {800, 0, 0});
    const std::string guid = right->GetGUID();
    WriteRow(element, Nachbarn_rechts, {std::string(guid.size(), '7'), 9, 999, 9, 4321.375});
    Util().CheckNeighboursAndWriteToTable(element, 0x2);
    EXPECT_EQ(Rows(element, Nachbarn_rechts), (std::vector<ContactRow>{{guid, 0, 400, 0, 1234.125}}));
}

// The bodies on each side share the height without overlapping, so the extents tell which one was
// listed. On the left the carcass covers 0..200, the part being deleted 200..350 and the ordinary
// part 350..500; the last must be missing, as must the part at 250..500 on the right.
TEST_F(NeighbourTablesTest, PartsOfOtherElementsAreNoNeighboursUnlessMarkedForDeletion) {
    CPO_QV* element = TheElement();
    CPO_QV* right = Box({600, 400, 250}, {800, 0, 0});
    Element(klasse::SEITENBLENDE, {19, 400, 250}, {800, 0, 250});
    CPO_QV* carcass = Element(klasse::BLENDENKORPUS, {600, 400, 200}, {-600, 0, 0});
    CPO_QV* leaving = Element(klasse::SEITENBLENDE, {19, 400, 150}, {-19, 0, 200});
    leaving->AddLong(PID_BEING_DELETED, 1, true);
    Element(klasse::SEITENBLENDE, {19, 400, 150}, {-19, 0, 350});
    Util().CheckNeighboursAndWriteToTable(element, 0x3);
    EXPECT_EQ(Rows(element, Nachbarn_rechts), (std::vector<ContactRow>{{right->GetGUID(), 0, 400, 0, 250}}));
    const std::vector<ContactRow> left = {{carcass->GetGUID(), 0, 200, 0, 400}, {leaving->GetGUID(), 200, 350, 0, 400}};
    EXPECT_EQ(Rows(element, Nachbarn_links), left) << "a part being deleted stays for the readers to skip";
}

// The filter is set to 20 beforehand, the type under which the face probe test below finds a wall.
// If the refresh kept that filter, the wall ending at x 0 would turn up on the left and the box on
// top would be lost.
TEST_F(NeighbourTablesTest, OnlyBodiesOfContactTypeTenCountWhateverFilterWasSetBefore) {
    CPO_QV* element = TheElement();
    CPO_QV* lighting = PlaceBox({.dim = {300, 400, 500}, .pos = {800, 0, 0}});
    CClPolygonHelper::PPQuader11(lighting, 7900766, 63, false, 50010, 0);
    CPO_QV* wall = Host().CreateWall();
    wall->SetDim(100, 400, 2500);
    wall->SetPos(-100, 0, 0);
    CPO_QV* top = Box({800, 400, 100}, {0, 0, 500});
    Host().App()->TouchInfoSetFilter(20);
    Util().CheckNeighboursAndWriteToTable(element, 0xF);
    EXPECT_TRUE(Rows(element, Nachbarn_rechts).empty());
    EXPECT_TRUE(Rows(element, Nachbarn_links).empty());
    const std::vector<ContactRow> onTop = {{top->GetGUID(), 0, 800, 0, 400}};
    EXPECT_EQ(Rows(element, Nachbarn_oben), onTop);
}

// The probe lies the given distance outside the face. At 12 it meets the box that ends at -312 +
// 300 = -12; at 6 it misses that box, and the row from the first probe must be gone. The third box
// spans the probe's x but starts at z 600, above the element's 500.
TEST_F(NeighbourTablesTest, FaceProbeTakesTheOutwardDistanceAndTheContactTypeAsParameters) {
    CPO_QV* element = TheElement();
    CPO_QV* left12 = Box({300, 400, 500}, {-312, 0, 0});
    CPO_QV* right12 = Box({300, 400, 500}, {812, 0, 0});
    Box({300, 400, 500}, {-300, 0, 600});  // touching the left face's plane above the element: no contact
    CQxStringDataTable* left = Table(element, Nachbarn_SB_links);
    CQxStringDataTable* right = Table(element, Nachbarn_SB_rechts);

    Util().SchreibeFlaechenkontakte(element, Flaeche::Links, 12.0, kKontaktTypKorper, left);
    Util().SchreibeFlaechenkontakte(element, Flaeche::Rechts, 12.0, kKontaktTypKorper, right);
    EXPECT_EQ(Rows(element, Nachbarn_SB_links), (std::vector<ContactRow>{{left12->GetGUID(), 0, 500, 0, 400}}));
    EXPECT_EQ(Rows(element, Nachbarn_SB_rechts), (std::vector<ContactRow>{{right12->GetGUID(), 0, 400, 0, 500}}));
    EXPECT_FALSE(element->ExistsLongLocal(7900627)) << "the probe itself sets no refresh mark";

    Util().SchreibeFlaechenkontakte(element, Flaeche::Links, 6.0, kKontaktTypKorper, left);
    EXPECT_TRUE(Rows(element, Nachbarn_SB_links).empty()) << "afterwards the table holds that probe's contacts";

    CPO_QV* wall = Host().CreateWall();
    wall->SetDim(800, 100, 2500);
    wall->SetPos(0, 400, 0);
    // Table and type are the caller's choice, so walls can go to a table that has no mask bit. The
    // back face gives height before width: 0..2500, then 0..800.
    Util().SchreibeFlaechenkontakte(element, Flaeche::Hinten, 0.0, 20, Table(element, "Nachbarn_hinten_WAND"));
    EXPECT_EQ(Rows(element, "Nachbarn_hinten_WAND"), (std::vector<ContactRow>{{wall->GetGUID(), 0, 2500, 0, 800}}));
}

// The probe for the top face lies at 500 + 6 = 506. One box ends at 505.98 and one starts at
// 506.02, and neither may be listed, so the contact tolerance has to stay below 0.02 mm. The flat
// box shows up in the plain top table instead.
TEST_F(NeighbourTablesTest, SidePanelProbeLiesSixMillimetresOutsideTheFace) {
    CPO_QV* element = TheElement();
    CPO_QV* flatOnTop = Box({200, 400, 5.98}, {0, 0, 500});  // ends 0.02 mm below the probe
    CPO_QV* sixAbove = Box({200, 400, 100}, {200, 0, 506});
    Box({200, 400, 100}, {400, 0, 506.02});  // 0.02 mm beyond the probe
    Util().CheckNeighboursAndWriteToTable(element, 0x4 | 0x100);
    EXPECT_EQ(Rows(element, Nachbarn_oben), (std::vector<ContactRow>{{flatOnTop->GetGUID(), 0, 200, 0, 400}}));
    EXPECT_EQ(Rows(element, Nachbarn_SB_oben), (std::vector<ContactRow>{{sixAbove->GetGUID(), 200, 400, 0, 400}}));
}

TEST_F(NeighbourTablesTest, CarcassRoutineSetsTheCoverBoardPreferenceByClassAndRefreshesEightTables) {
    struct Case {
        QvLong classId;
        double preference;
    };
    for (const Case c : {Case{klasse::BLENDENKORPUS, 28.0}, Case{klasse::KORPUS_METALL, 0.0}, Case{klasse::KORPUS, 0.0}}) {
        SCOPED_TRACE(c.classId);
        Host().ResetScene();
        CPO_QV* carcass = Element(c.classId, {800, 400, 500}, {0, 0, 0});
        CPO_QV* right = Box({300, 400, 500}, {806, 0, 0});
        Util().SetzeNachbarInformationen(carcass);
        // The default -1 separates a preference written as 0 from one that was not written at all.
        EXPECT_DOUBLE_EQ(carcass->F_GD(FN_ZELVARO_VORZUG_DECKBLATT_D, -1.0), c.preference);
        for (const TableInfo& t : kTables) {
            EXPECT_EQ(carcass->ExistsLongLocal(t.mark), (t.bit & 0x3CF) != 0) << *t.name;
        }
        EXPECT_EQ(Rows(carcass, Nachbarn_SB_rechts), (std::vector<ContactRow>{{right->GetGUID(), 0, 400, 0, 500}}));
    }
}

// The predicates go by whether the table has a row, not by geometry or by whether the GUID still
// resolves. A dead GUID therefore still counts as a neighbour, and a table that was not refreshed
// reads as having none, so callers need to refresh first.
TEST_F(NeighbourTablesTest, StartEndAndGroundElementsHaveNoRowOnThatSideAsTheTablesStand) {
    struct Case {
        const char* situation;
        const char* rowGuid;  // null: no row; "live": the GUID of a live neighbour
        bool expected;
    };
    const std::vector<Case> cases = {
        {"table never refreshed", nullptr, true},
        {"row of a live neighbour", "live", false},
        {"row whose GUID no longer resolves", "{00000000-0000-0000-0000-0000000000FF}", false},
    };
    const std::vector<std::pair<const std::string*, bool (ZelvaroUtil::*)(CPO_QV*)>> predicates = {
        {&Nachbarn_links, &ZelvaroUtil::IsStartElement},
        {&Nachbarn_rechts, &ZelvaroUtil::IsEndElement},
        {&Nachbarn_unten, &ZelvaroUtil::IsGroundElement},
    };
    for (const auto& [table, predicate] : predicates) {
        for (const Case& c : cases) {
            SCOPED_TRACE(*table + ": " + c.situation);
            Host().ResetScene();
            CPO_QV* element = TheElement();
            // At x 2000 this box touches nothing; it merely lends a live GUID to the row written
            // by hand.
            CPO_QV* neighbour = Box({100, 100, 100}, {2000, 0, 0});
            if (c.rowGuid) {
                const std::string guid = std::string(c.rowGuid) == "live" ? neighbour->GetGUID() : c.rowGuid;
                WriteRow(element, *table, {guid, 0, 10, 0, 10});
            }
            EXPECT_EQ((Util().*predicate)(element), c.expected);
        }
        EXPECT_TRUE((Util().*predicate)(nullptr)) << *table << ": no object, no table, no neighbour";
    }
}

// Left and middle meet at x 0 and the top box rests on the middle one at z 500. All three exist
// before the refresh, so each contact is entered from both sides: the left element's right table
// and the middle element's left table.
TEST_F(NeighbourTablesTest, PredicatesFollowARefreshedScene) {
    CPO_QV* left = TheElement({-800, 0, 0});
    CPO_QV* middle = TheElement();
    CPO_QV* top = Box({800, 400, 200}, {0, 0, 500});
    RefreshSides({left, middle, top});
    EXPECT_TRUE(Util().IsStartElement(left));
    EXPECT_FALSE(Util().IsEndElement(left));
    EXPECT_FALSE(Util().IsStartElement(middle));
    EXPECT_TRUE(Util().IsEndElement(middle));
    EXPECT_TRUE(Util().IsGroundElement(middle));
    EXPECT_FALSE(Util().IsGroundElement(top));
}

}  // namespace
}  // namespace placement_test
