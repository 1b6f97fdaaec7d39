// Contact polygons and the host's touch queries: which objects a rectangle probe reports, with which extents, for
// which polygon ids, and how polygons of one id replace each other between dispatches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestObjects.h"
#include "host/CQvLevelOneCore.h"
#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

constexpr QvLong kBodyType = 10;

// A row of the contact table: GUID, class text, extents along the first and the second edge.
struct Row {
    std::string guid;
    std::string classText;
    double firstMin, firstMax, secondMin, secondMax;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* os) {
    *os << "{" << r.guid << ", " << r.classText << ", " << r.firstMin << ".." << r.firstMax << ", " << r.secondMin
        << ".." << r.secondMax << "}";
}

class ContactsTest : public StandInTest {
protected:
    // A box with a body polygon of the given id over its whole extent.
    static CPO_QV* Body(QvPoint3 dim, QvPoint3 pos, CPO_QV* parent = nullptr, QvLong id = kBodyType,
                        QvLong classId = 0) {
        CPO_QV* box = PlaceBox({.classId = classId, .dim = dim, .pos = pos, .parent = parent});
        CClPolygonHelper::MakeContactpolyQuader11(box, 0, 0, 0, dim.x, dim.y, dim.z, id, 63, true, false);
        return box;
    }

    // Probes the rectangle A, B, C of obj and returns the rows written into a fresh table.
    static std::vector<Row> Probe(CPO_QV* obj, QvPoint3 a, QvPoint3 b, QvPoint3 c) {
        Host().App()->TouchInfoGetRectangleInfo(obj, a, b, c, 3, nullptr, "");
        CQxStringDataTable table;
        Host().App()->TouchInfoGetRectangleContactdataToTable(&table);
        return RowsOf(table);
    }

    static std::vector<Row> RowsOf(const CQxStringDataTable& table) {
        std::vector<Row> rows;
        for (QvLong r = 0; r < table.GetRowCount(); ++r) {
            rows.push_back({table.GetString(0, r, "?"), table.GetString(1, r, "?"), table.GetDouble(2, r, -99),
                            table.GetDouble(3, r, -99), table.GetDouble(4, r, -99), table.GetDouble(5, r, -99)});
        }
        return rows;
    }

    // The right face of an 800 x 400 x 500 element: P2, P3, P6, optionally moved outward.
    static std::vector<Row> ProbeRightFace(CPO_QV* element, double shift = 0.0) {
        return Probe(element, {800 + shift, 0, 0}, {800 + shift, 400, 0}, {800 + shift, 0, 500});
    }
};

TEST_F(ContactsTest, RectangleProbeReportsTouchingBodiesWithUnclippedExtentsMeasuredFromCornerA) {
    struct Case {
        const char* scene;
        QvPoint3 dim, pos;
        double shift;
        bool found;
        double firstMin, firstMax, secondMin, secondMax;
    };
    const std::vector<Case> cases = {
        {"flush neighbour of the full face", {300, 400, 500}, {800, 0, 0}, 0.0, true, 0, 400, 0, 500},
        {"lower and shallower neighbour", {300, 250, 300}, {800, 100, 0}, 0.0, true, 100, 350, 0, 300},
        {"taller and deeper neighbour overhangs both edges", {300, 600, 700}, {800, -50, -100}, 0.0, true, -50, 550,
         -100, 600},
        {"neighbour 6 mm away, probe on the face", {300, 400, 500}, {806, 0, 0}, 0.0, false, 0, 0, 0, 0},
        {"neighbour 6 mm away, probe moved 6 mm out", {300, 400, 500}, {806, 0, 0}, 6.0, true, 0, 400, 0, 500},
        {"neighbour within the plane tolerance", {300, 400, 500}, {800.009, 0, 0}, 0.0, true, 0, 400, 0, 500},
        {"neighbour just beyond the plane tolerance", {300, 400, 500}, {800.02, 0, 0}, 0.0, false, 0, 0, 0, 0},
        {"neighbour overlapping the element by 50 mm", {300, 400, 500}, {750, 0, 0}, 0.0, true, 0, 400, 0, 500},
        {"neighbour meeting only the face's top edge", {300, 400, 500}, {800, 0, 500}, 0.0, false, 0, 0, 0, 0},
        {"neighbour overlapping the face by 0.005 mm only", {300, 400, 500}, {800, 399.995, 0}, 0.0, false, 0, 0,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
        CPO_QV* neighbour = Body(c.dim, c.pos);
        const std::vector<Row> rows = ProbeRightFace(element, c.shift);
        if (!c.found) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        const std::vector<Row> expected = {
            {neighbour->GetGUID(), "0", c.firstMin, c.firstMax, c.secondMin, c.secondMax}};
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(ContactsTest, ProbePointsAreTakenInTheProbingObjectsFrame) {
    // Turned by 90 degrees, the element's right face looks towards world +Y.
    CPO_QV* element = Body({800, 400, 500}, {1000, 0, 0});
    element->SetRotZ(90);
    CPO_QV* behind = Body({400, 300, 500}, {600, 800, 0});
    CPO_QV* besideInWorldX = Body({300, 400, 500}, {1800, 0, 0});
    const std::vector<Row> rows = ProbeRightFace(element);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].guid, behind->GetGUID());
    EXPECT_NE(rows[0].guid, besideInWorldX->GetGUID());
    // Along P2 -> P3 (world -X from x = 1000): the neighbour spans world x 600 .. 1000.
    EXPECT_NEAR(rows[0].firstMin, 0, 1e-9);
    EXPECT_NEAR(rows[0].firstMax, 400, 1e-9);
}

TEST_F(ContactsTest, RowsFollowSceneWalkOrderAndNameTheClassId) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* group = PlaceBox({.classId = 100033, .dim = {10, 10, 10}, .pos = {2000, 0, 0}});
    CPO_QV* upperInGroup = Body({300, 400, 250}, {-1200, 0, 250}, group);  // world x 800
    CPO_QV* lower = Body({300, 400, 250}, {800, 0, 0}, nullptr, kBodyType, 90013);
    const std::vector<Row> rows = ProbeRightFace(element);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].guid, upperInGroup->GetGUID()) << "the group's child comes before the later top-level box";
    EXPECT_EQ(rows[0].classText, "0");
    EXPECT_EQ(rows[0].secondMin, 250);
    EXPECT_EQ(rows[1].guid, lower->GetGUID());
    EXPECT_EQ(rows[1].classText, "90013");
    EXPECT_EQ(rows[1].secondMax, 250);
}

TEST_F(ContactsTest, TheProbingObjectAndItsDescendantsNeverCountItsAncestorsDo) {
    CPO_QV* parent = Body({2000, 400, 500}, {0, 0, 0});
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0}, parent);
    Body({300, 400, 500}, {800, 0, 0}, element);  // a child of the element beside it
    const std::vector<Row> rows = ProbeRightFace(element);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].guid, parent->GetGUID());
    EXPECT_EQ(rows[0].firstMin, 0);
    EXPECT_EQ(rows[0].firstMax, 400);
    EXPECT_TRUE(Probe(parent, {2000, 0, 0}, {2000, 400, 0}, {2000, 0, 500}).empty());
}

TEST_F(ContactsTest, FilterSelectsPolygonIdsUntilChangedAndACycleStartClearsIt) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* body = Body({300, 400, 500}, {800, 0, 0});
    CPO_QV* wall = Host().CreateWall();
    wall->SetDim(100, 400, 2500);
    wall->SetPos(800, 0, 0);
    CQvMc* app = Host().App();
    auto guids = [&] {
        std::vector<std::string> out;
        for (const Row& r : ProbeRightFace(element)) out.push_back(r.guid);
        return out;
    };
    const std::vector<std::string> both = {body->GetGUID(), wall->GetGUID()};
    EXPECT_EQ(guids(), both) << "no filter: every polygon counts";
    app->TouchInfoSetFilter(kBodyType, 0);
    EXPECT_EQ(guids(), std::vector<std::string>{body->GetGUID()});
    EXPECT_EQ(guids(), std::vector<std::string>{body->GetGUID()}) << "the filter stays in force";
    app->TouchInfoSetFilter(20);
    EXPECT_EQ(guids(), std::vector<std::string>{wall->GetGUID()});
    app->TouchInfoFilterAddFilter(kBodyType);
    EXPECT_EQ(guids(), both);
    app->TouchInfoSetFilter(20, kBodyType);
    EXPECT_EQ(guids(), both);
    app->TouchInfoSetFilter(20);
    EXPECT_EQ(guids(), std::vector<std::string>{wall->GetGUID()}) << "one id after the same id and another";
    app->TouchInfoSetFilter(kBodyType, 20);
    EXPECT_EQ(guids(), both);
    app->TouchInfoSetFilter(kBodyType, 7900766);
    EXPECT_EQ(guids(), std::vector<std::string>{body->GetGUID()}) << "the first id kept, the second changed";
    app->TouchInfoFilterReset();
    EXPECT_EQ(guids(), both);
    app->TouchInfoSetFilter(7900766);
    EXPECT_TRUE(guids().empty());
    Host().BeginCycle();
    EXPECT_EQ(guids(), both);
}

// A filtered probe finds an object by the ids of its polygons as they are now: ids beyond the small ones, or below
// zero, found exactly, and a polygon of another id laid where the object's polygons lie seen by the very next probe of
// the same face.
TEST_F(ContactsTest, FilteredProbesFindObjectsByTheIdsTheirPolygonsHoldNow) {
    struct Case {
        QvLong laid, asked;
        bool found;
    };
    const std::vector<Case> cases = {
        {kBodyType, kBodyType, true}, {20, kBodyType, false}, {62, 62, true},          {63, 63, true},
        {100, 7900766, false},        {7900766, 7900766, true}, {-3, -3, true},        {-3, 100, false},
    };
    CQvMc* app = Host().App();
    for (const Case& c : cases) {
        CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
        CPO_QV* neighbour = Body({300, 400, 500}, {800, 0, 0}, nullptr, c.laid);
        app->TouchInfoSetFilter(c.asked, 0);
        EXPECT_EQ(ProbeRightFace(element).size(), c.found ? 1u : 0u) << c.laid << " asked as " << c.asked;
        CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 400, 500, c.asked, 63, true, false);
        EXPECT_EQ(ProbeRightFace(element).size(), 1u) << c.asked << " laid beside " << c.laid;
        Host().DeleteObject(element);
        Host().DeleteObject(neighbour);
    }
    app->TouchInfoFilterReset();
}

TEST_F(ContactsTest, TheBodyBoxOfMOQuader02IsFoundByTheBodyFilterLikeABodyPolygon) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* neighbour = PlaceBox({.dim = {300, 400, 500}, .pos = {800, 0, 0}});
    CClPolygonHelper::MOQuader02(neighbour, 0, 0, 0, 300, 300, 450, true);
    Host().App()->TouchInfoSetFilter(kBodyType, 0);
    const std::vector<Row> rows = ProbeRightFace(element);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{neighbour->GetGUID(), "0", 0, 300, 0, 450})) << "the box as laid, not the object";
    const auto polys = Host().ContactPolygons(neighbour);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0], (std::pair<QvLong, std::string>{kBodyType, "MOQuader02"}));

    // It is the body box of its object: a body polygon laid later takes its place, and it takes theirs.
    CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 400, 200, kBodyType, 63, true, false);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 200);
    CClPolygonHelper::MOQuader02(neighbour, 0, 0, 0, 300, 400, 350, true);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 350);
    EXPECT_EQ(Host().ContactPolygons(neighbour).size(), 1u);

    Host().App()->TouchInfoSetFilter(0, 0);
    EXPECT_TRUE(ProbeRightFace(element).empty()) << "no polygon of id 0";
    Host().App()->TouchInfoFilterReset();
}

TEST_F(ContactsTest, ContactTableIsEmptiedBeforeTheRowsOfTheLastProbe) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    Body({300, 400, 500}, {800, 0, 0});
    CQxStringDataTable table;
    table.Set(0, 0, "stale");
    table.Set(0, 1, "stale");
    table.Set(0, 2, "stale");
    CQvMc* app = Host().App();
    EXPECT_EQ(app->TouchInfoGetRectangleInfo(element, {800, 0, 0}, {800, 400, 0}, {800, 0, 500}, 3), 1);
    app->TouchInfoGetRectangleContactdataToTable(&table);
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(app->TouchInfoGetRectangleInfo(element, {0, 0, 0}, {0, 0, 500}, {0, 400, 0}, 3), 0);
    app->TouchInfoGetRectangleContactdataToTable(&table);
    EXPECT_EQ(table.GetRowCount(), 0);
}

// The rows of a probe written over a table that held wider rows, more rows and a text index: exactly the contacts'
// six cells remain, their numbers as the table's setters write them, and a text search finds the new rows only.
TEST_F(ContactsTest, ContactRowsReplaceWiderAndMoreFormerRowsAndTheirTextSearch) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* lower = Body({300, 400.5, 250}, {800, -50.25, 0}, nullptr, kBodyType, 90013);
    CPO_QV* upper = Body({300, 400, 250}, {800, 0.125, 250}, nullptr, kBodyType, -7);
    CQxStringDataTable table;
    for (QvLong row = 0; row < 3; ++row) table.Set(7, row, "stale");
    table.Set(0, 0, "stale");
    ASSERT_EQ(table.FindRow(0, "stale"), 0);
    CQvMc* app = Host().App();
    ASSERT_EQ(app->TouchInfoGetRectangleInfo(element, {800, 0, 0}, {800, 400, 0}, {800, 0, 500}, 3), 2);
    app->TouchInfoGetRectangleContactdataToTable(&table);
    const std::vector<std::vector<std::string>> expected = {
        {lower->GetGUID(), "90013", "-50.25", "350.25", "0", "250"},
        {upper->GetGUID(), "-7", "0.125", "400.125", "250", "500"},
    };
    ASSERT_EQ(table.GetRowCount(), 2);
    for (QvLong row = 0; row < 2; ++row) {
        std::vector<std::string> cells;
        for (QvLong col = 0; col < 8; ++col) cells.push_back(table.GetString(col, row, "none"));
        std::vector<std::string> wanted = expected[static_cast<std::size_t>(row)];
        wanted.insert(wanted.end(), {"none", "none"});
        EXPECT_EQ(cells, wanted) << "row " << row;
    }
    EXPECT_EQ(table.FindRow(0, "stale"), -1);
    EXPECT_EQ(table.FindRow(0, upper->GetGUID()), 1);
    // A later probe with fewer contacts leaves fewer rows.
    ASSERT_EQ(app->TouchInfoGetRectangleInfo(element, {800, 0, 250}, {800, 400, 250}, {800, 0, 500}, 3), 1);
    app->TouchInfoGetRectangleContactdataToTable(&table);
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetString(0, 0, ""), upper->GetGUID());
    EXPECT_EQ(table.GetString(4, 0, ""), "0");
}

// A contact's class cell holds the class's digits whatever class the cell held before: the classes of the same
// table's rows change from probe to probe, in text length and sign, and the same class comes again.
TEST_F(ContactsTest, ClassCellsNameEachContactsClassWhateverTheCellHeldBefore) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    const std::vector<QvLong> classes = {90013, 7, -7, 123, 0, 90013, -2147483647 - 1, 4711};
    for (std::size_t i = 0; i < classes.size(); ++i) {
        Body({300, 40, 500}, {800, 5 + 50.0 * static_cast<double>(i), 0}, nullptr, kBodyType, classes[i]);
    }
    CQxStringDataTable table;
    CQvMc* app = Host().App();
    // The whole right face meets every body; from y 100 on the first two are left out, so each row's cell takes the
    // class of the body two places further on. Probed in turn twice.
    for (int round = 0; round < 2; ++round) {
        for (const std::size_t first : {std::size_t{0}, std::size_t{2}}) {
            const double y = 50.0 * static_cast<double>(first);
            ASSERT_EQ(app->TouchInfoGetRectangleInfo(element, {800, y, 0}, {800, 400, 0}, {800, y, 500}, 3),
                      static_cast<QvLong>(classes.size() - first));
            app->TouchInfoGetRectangleContactdataToTable(&table);
            std::vector<std::string> got, wanted;
            for (QvLong row = 0; row < table.GetRowCount(); ++row) got.push_back(table.GetString(1, row, "?"));
            for (std::size_t i = first; i < classes.size(); ++i) wanted.push_back(std::to_string(classes[i]));
            EXPECT_EQ(got, wanted) << "round " << round << ", from body " << first;
        }
    }
}

TEST_F(ContactsTest, BodiesBeingDeletedAreNotReported) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* doomedGroup = PlaceBox({.classId = 100033, .dim = {10, 10, 10}, .pos = {800, 0, 0}});
    // The first child probes from its destructor while its sibling, deleted with it, still hangs in the tree.
    auto prober = std::make_unique<ScriptedMaster>();
    std::vector<Row> seenDuringDestruction = {{"not called", "", 0, 0, 0, 0}};
    prober->onDestroy = [&](ScriptedMaster*) { seenDuringDestruction = ProbeRightFace(element); };
    Place(std::move(prober), {.parent = doomedGroup});
    Body({300, 400, 500}, {0, 0, 0}, doomedGroup);
    ASSERT_EQ(ProbeRightFace(element).size(), 1u);
    Host().DeleteObject(doomedGroup);
    EXPECT_TRUE(seenDuringDestruction.empty());
}

TEST_F(ContactsTest, PolygonsOfOneIdAddUpWithinADispatchAndReplaceThoseOfEarlierDispatches) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    auto scripted = std::make_unique<ScriptedMaster>();
    double top = 200;
    scripted->onRun = [&](ScriptedMaster* self) {
        CClPolygonHelper::PPQuader11(self, 0, 0, 0, 300, 400, 100, kBodyType, 63, false, 50010, 0);
        CClPolygonHelper::PPQuader11(self, 0, 0, top - 100, 300, 400, 100, kBodyType, 63, false, 50010, 0);
    };
    ScriptedMaster* neighbour = Place(std::move(scripted), {.dim = {300, 400, 500}, .pos = {800, 0, 0}});
    Host().RunEvent(neighbour);
    ASSERT_EQ(ProbeRightFace(element).size(), 1u);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 200) << "both boxes of the dispatch count";
    top = 400;
    Host().RunEvent(neighbour);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 400);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMin, 0);
    // Outside any dispatch a new polygon replaces those of its id.
    CClPolygonHelper::PPQuader11(neighbour, 0, 0, 300, 300, 400, 50, kBodyType, 63, false, 50010, 0);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMin, 300);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 350);
}

// A polygon laid again goes behind the object's other polygons, whether it is laid exactly as it was or elsewhere,
// and a probe measures it where it was laid last.
TEST_F(ContactsTest, APolygonLaidAgainGoesBehindTheOthersWithItsNewPlace) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    auto scripted = std::make_unique<ScriptedMaster>();
    scripted->onRun = [](ScriptedMaster* self) {
        CClPolygonHelper::MakeContactpolyQuader11(self, 0, 0, 0, 300, 400, 500, kBodyType, 63, true, false);
        CClPolygonHelper::PPQuader11(self, 20, 63, false, 0, 0);
    };
    ScriptedMaster* neighbour = Place(std::move(scripted), {.dim = {300, 400, 500}, .pos = {800, 0, 0}});
    using Polys = std::vector<std::pair<QvLong, std::string>>;
    const Polys inRunOrder = {{kBodyType, "MakeContactpolyQuader11"}, {20, "PPQuader11"}};
    for (int run = 0; run < 2; ++run) {
        Host().RunEvent(neighbour);
        EXPECT_EQ(Host().ContactPolygons(neighbour), inRunOrder) << "run " << run;
        EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 500);
    }
    const Polys bodyLast = {{20, "PPQuader11"}, {kBodyType, "MakeContactpolyQuader11"}};
    CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 400, 500, kBodyType, 63, true, false);
    EXPECT_EQ(Host().ContactPolygons(neighbour), bodyLast) << "laid exactly as it was";
    CClPolygonHelper::PPQuader11(neighbour, 20, 63, false, 0, 0);
    CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 400, 200, kBodyType, 63, true, false);
    EXPECT_EQ(Host().ContactPolygons(neighbour), bodyLast) << "laid lower";
    Host().App()->TouchInfoSetFilter(kBodyType, 0);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 200);
}

TEST_F(ContactsTest, WholeObjectBoxFollowsTheObjectsDimensions) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* neighbour = PlaceBox({.dim = {300, 400, 200}, .pos = {800, 0, 0}});
    CClPolygonHelper::PPQuader11(neighbour, kBodyType, 63, false, 50010, 0);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 200);
    neighbour->SetDimZ(450);
    EXPECT_EQ(ProbeRightFace(element)[0].secondMax, 450);
    neighbour->ResetContactPolys();
    EXPECT_TRUE(ProbeRightFace(element).empty());
}

std::vector<std::string> Guids(const std::vector<Row>& rows) {
    std::vector<std::string> guids;
    for (const Row& r : rows) guids.push_back(r.guid);
    return guids;
}

// Probes see where bodies are now: after a move of the body or of its parent, a resize, a child inserted ahead of
// earlier bodies in the walk, and a deletion; far, huge and small bodies alike.
TEST_F(ContactsTest, ProbesFollowMovesResizesInsertionsAndDeletions) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* early = PlaceBox({.classId = 100033, .dim = {10, 10, 10}, .pos = {50000, 0, 0}});
    CPO_QV* far = Body({300, 400, 500}, {90000, 0, 0});
    ASSERT_TRUE(ProbeRightFace(element).empty());

    far->SetPos(800, 0, 0);
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{far->GetGUID()});
    far->SetPos(90000, 0, 0);
    EXPECT_TRUE(ProbeRightFace(element).empty()) << "the old place is left";

    CPO_QV* carried = Body({300, 400, 500}, {0, 0, 0}, early);
    far->SetPos(800, 0, 0);
    early->SetPos(800, 0, 0);
    EXPECT_EQ(Guids(ProbeRightFace(element)), (std::vector<std::string>{carried->GetGUID(), far->GetGUID()}))
        << "moving the parent moves the child, which comes first in the walk";

    CPO_QV* huge = PlaceBox({.dim = {100000, 400, 500}, .pos = {-300000, 0, 0}});
    CClPolygonHelper::PPQuader11(huge, kBodyType, 63, true, 0, 0);  // a box that follows the dimensions
    EXPECT_EQ(ProbeRightFace(element).size(), 2u);
    huge->SetDimX(300800);  // now reaching the element's right face
    EXPECT_EQ(Guids(ProbeRightFace(element)),
              (std::vector<std::string>{carried->GetGUID(), far->GetGUID(), huge->GetGUID()}));

    Host().DeleteObject(carried);
    huge->SetDimX(100);
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{far->GetGUID()});
}

// Children appended one after another, more than the walk's gap after their parent held when each took a share of
// what was left, and a child appended below one of them later, come in walk order between the parent's neighbours.
TEST_F(ContactsTest, LongRunsOfAppendedChildrenComeInWalkOrder) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* before = Body({300, 400, 250}, {800, 0, 0});
    CPO_QV* group = PlaceBox({.classId = 100033, .dim = {10, 10, 10}, .pos = {2000, 0, 0}});
    CPO_QV* after = Body({300, 400, 250}, {800, 0, 250});
    ASSERT_EQ(ProbeRightFace(element).size(), 2u);  // the walk is numbered from here on
    std::vector<CPO_QV*> children;
    for (int i = 0; i < 2000; ++i) children.push_back(PlaceBox({.dim = {10, 10, 10}, .parent = group}));
    CPO_QV* below = Body({300, 400, 250}, {-1200, 0, 0}, children[1000]);  // world x 800
    CPO_QV* last = Body({300, 400, 250}, {-1200, 0, 250}, group);
    EXPECT_EQ(Guids(ProbeRightFace(element)),
              (std::vector<std::string>{before->GetGUID(), below->GetGUID(), last->GetGUID(), after->GetGUID()}));
}

// The faces of one element and of its neighbours probed in turn, with bodies moving, arriving and leaving between
// the probes: each probe reports what touches its face at that moment.
TEST_F(ContactsTest, FacesOfNeighboursProbedInTurnSeeEveryChangeBetweenTheProbes) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* left = Body({300, 400, 500}, {-300, 0, 0});
    CPO_QV* right = Body({300, 400, 500}, {800, 0, 0});
    const auto leftFace = [](CPO_QV* obj) { return Guids(Probe(obj, {0, 0, 0}, {0, 0, 500}, {0, 400, 0})); };
    const auto rightFace = [](CPO_QV* obj, double width) {
        return Guids(Probe(obj, {width, 0, 0}, {width, 400, 0}, {width, 0, 500}));
    };
    using Guids_ = std::vector<std::string>;
    EXPECT_EQ(rightFace(element, 800), Guids_{right->GetGUID()});
    EXPECT_EQ(leftFace(element), Guids_{left->GetGUID()});
    EXPECT_EQ(leftFace(right), Guids_{element->GetGUID()});
    EXPECT_EQ(rightFace(left, 300), Guids_{element->GetGUID()});

    right->SetPos(810, 0, 0);
    EXPECT_TRUE(rightFace(element, 800).empty());
    EXPECT_TRUE(leftFace(right).empty());
    CPO_QV* filler = Body({10, 400, 500}, {800, 0, 0});
    EXPECT_EQ(rightFace(element, 800), Guids_{filler->GetGUID()});
    EXPECT_EQ(leftFace(right), Guids_{filler->GetGUID()});
    Host().DeleteObject(left);
    EXPECT_TRUE(leftFace(element).empty());
    EXPECT_EQ(rightFace(element, 800), Guids_{filler->GetGUID()});
}

// An element and a part standing flush with its right face probe that face in turn, both within the element's
// neighbourhood: the element never counts its part, the part counts the element (its parent) before the neighbour,
// and so on as the probes alternate.
TEST_F(ContactsTest, AnElementAndItsPartProbedInTurnEachLeaveOutOnlyTheirOwnSubtree) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* part = Body({400, 400, 500}, {400, 0, 0}, element);
    CPO_QV* piece = Body({100, 400, 500}, {300, 0, 0}, part);  // world x 700 .. 800, below the part
    CPO_QV* neighbour = Body({300, 400, 500}, {800, 0, 0});
    const auto rightFace = [](CPO_QV* obj, double x) {
        return Guids(Probe(obj, {x, 0, 0}, {x, 400, 0}, {x, 0, 500}));
    };
    using Guids_ = std::vector<std::string>;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(rightFace(element, 800), Guids_{neighbour->GetGUID()});
        EXPECT_EQ(rightFace(part, 400), (Guids_{element->GetGUID(), neighbour->GetGUID()}));
        EXPECT_EQ(rightFace(piece, 100), (Guids_{element->GetGUID(), part->GetGUID(), neighbour->GetGUID()}));
    }
    // Changes between the probes: the neighbour moves away, the piece goes, a new piece arrives below the part.
    neighbour->SetPos(900, 0, 0);
    EXPECT_EQ(rightFace(part, 400), Guids_{element->GetGUID()});
    EXPECT_TRUE(rightFace(element, 800).empty());
    Host().DeleteObject(piece);
    CPO_QV* newPiece = Body({50, 400, 500}, {350, 0, 0}, part);
    EXPECT_EQ(rightFace(newPiece, 50), (Guids_{element->GetGUID(), part->GetGUID()}));
    EXPECT_EQ(rightFace(part, 400), Guids_{element->GetGUID()});
}

// The edges of a probe square to the world may run against the world's axes: the extents are measured from corner
// A along each edge as given, whichever way it runs.
TEST_F(ContactsTest, ExtentsAlongEdgesRunningAgainstTheWorldAxesAreMeasuredFromCornerA) {
    struct Case {
        const char* corners;
        QvPoint3 a, b, c;
        double firstMin, firstMax, secondMin, secondMax;
    };
    // The neighbour on the right covers y 100 .. 350 and z 0 .. 300 of the element's right face (x = 800).
    const std::vector<Case> cases = {
        {"A low front, along +y, then +z", {800, 0, 0}, {800, 400, 0}, {800, 0, 500}, 100, 350, 0, 300},
        {"A low back, along -y, then +z", {800, 400, 0}, {800, 0, 0}, {800, 400, 500}, 50, 300, 0, 300},
        {"A high front, along -z, then +y", {800, 0, 500}, {800, 0, 0}, {800, 400, 500}, 200, 500, 100, 350},
        {"A high back, along -y, then -z", {800, 400, 500}, {800, 0, 500}, {800, 400, 0}, 50, 300, 200, 500},
    };
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* neighbour = Body({300, 250, 300}, {800, 100, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners);
        const std::vector<Row> expected = {{neighbour->GetGUID(), "0", c.firstMin, c.firstMax, c.secondMin, c.secondMax}};
        EXPECT_EQ(Probe(element, c.a, c.b, c.c), expected);
    }
}

// Bodies that moved since the last probe are found where they are now, also when one that moved with them was
// deleted before the probe, and again when one moves after a probe took its move.
// Hundreds of bodies filed in many cells of the index, moved, resized and deleted in a fixed pseudo-random order, so
// that cells fill, empty and fill again: a probe along any body's left face still finds that body. (Checked builds
// also compare each probe's candidates with a test of every body.)
TEST_F(ContactsTest, CellsThatFillAndEmptyLoseNoBody) {
    std::uint32_t seed = 12345;
    const auto next = [&seed](int range) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    constexpr int kSpread = 4000000;  // about a thousand cells along X
    // A box whose contact box follows its dimensions.
    const auto placed = [&next] {
        CPO_QV* box = PlaceBox({.dim = {next(900) + 1, 300, 300}, .pos = {next(kSpread), next(3000), 0}});
        CClPolygonHelper::PPQuader11(box, kBodyType, 63, true, 0, 0);
        return box;
    };
    std::vector<CPO_QV*> bodies;
    for (int i = 0; i < 500; ++i) bodies.push_back(placed());
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 5000});
    for (int step = 0; step < 1000; ++step) {
        CPO_QV*& body = bodies[static_cast<std::size_t>(next(static_cast<int>(bodies.size())))];
        if (step % 5 == 0) {
            Host().DeleteObject(body);
            body = placed();
        } else if (step % 2 == 0) {
            body->SetPos(next(kSpread), next(3000), 0);
        } else {
            body->SetDimX(next(2500) + 1);
        }
        const CPO_QV* probed = bodies[static_cast<std::size_t>(next(static_cast<int>(bodies.size())))];
        element->SetPos(probed->GetPosX() - 800, probed->GetPosY(), 0);
        const std::vector<std::string> guids = Guids(ProbeRightFace(element));
        ASSERT_NE(std::find(guids.begin(), guids.end(), probed->GetGUID()), guids.end()) << "step " << step;
    }
}

TEST_F(ContactsTest, MovesBeforeAProbeCountPastADeletedBodyAndAgainAfterTheProbe) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* doomed = Body({300, 400, 500}, {90000, 0, 0});
    CPO_QV* neighbour = Body({300, 400, 500}, {90000, 0, 0});
    ASSERT_TRUE(ProbeRightFace(element).empty());

    doomed->SetPos(800, 0, 0);
    neighbour->SetPos(800, 0, 0);
    Host().DeleteObject(doomed);
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{neighbour->GetGUID()});
    neighbour->SetPos(90000, 0, 0);
    EXPECT_TRUE(ProbeRightFace(element).empty());
    neighbour->SetPos(800, 0, 0);
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{neighbour->GetGUID()});
}

// A body measured by one probe is measured where it is now by the next: after its parent moved along the face,
// after its polygon was laid again in the same place, after both, and after the parent turned.
TEST_F(ContactsTest, ExtentsFollowTheParentsMovesBetweenProbesAndPolygonsLaidAgain) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* carrier = PlaceBox({.dim = {10, 10, 10}, .pos = {800, 0, 0}});
    CPO_QV* neighbour = Body({300, 200, 500}, {0, 0, 0}, carrier);
    const auto firstEdge = [&] {
        const std::vector<Row> rows = ProbeRightFace(element);
        EXPECT_EQ(Guids(rows), std::vector<std::string>{neighbour->GetGUID()});
        return rows.empty() ? std::pair(-1.0, -1.0) : std::pair(rows[0].firstMin, rows[0].firstMax);
    };
    const auto layAgain = [&] {
        CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 200, 500, kBodyType, 63, true, false);
    };
    EXPECT_EQ(firstEdge(), std::pair(0.0, 200.0));
    carrier->SetPos(800, 100, 0);
    EXPECT_EQ(firstEdge(), std::pair(100.0, 300.0));
    layAgain();
    EXPECT_EQ(firstEdge(), std::pair(100.0, 300.0));
    carrier->SetPos(800, 150, 0);
    layAgain();
    EXPECT_EQ(firstEdge(), std::pair(150.0, 350.0));
    carrier->SetRot(0, 0, 90);  // the neighbour's width now runs along the face
    const auto [from, to] = firstEdge();
    EXPECT_NEAR(from, 150.0, 1e-9);
    EXPECT_NEAR(to, 450.0, 1e-9);
}

// A body's world box is found before its corners and serves the probes square to the world alone; a ray probe asks
// for the corners later. Both follow the body as it is now: after a square probe, after a move, after its polygon was
// laid again where it is, after a turn.
TEST_F(ContactsTest, CornersAskedAfterTheBoxAloneFollowTheBodyAsItIsNow) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    CPO_QV* neighbour = Body({300, 400, 500}, {800, 0, 0});
    // A ray from inside the element along +X: the distance to the first body it enters.
    const auto rayToNeighbour = [&] {
        QvPoint3 hit;
        double length = 5000;
        const CPO_QV* found =
            Host().App()->TouchInfoGetIntersectionLineWithPoly(element, {400, 200, 250}, {1, 0, 0}, hit, length, 1, "");
        EXPECT_EQ(found, neighbour);
        return length;
    };
    ASSERT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{neighbour->GetGUID()});
    EXPECT_DOUBLE_EQ(rayToNeighbour(), 400);

    neighbour->SetPos(900, 0, 0);
    EXPECT_TRUE(ProbeRightFace(element).empty());
    EXPECT_DOUBLE_EQ(rayToNeighbour(), 500);
    CClPolygonHelper::MakeContactpolyQuader11(neighbour, 0, 0, 0, 300, 400, 500, kBodyType, 63, true, false);
    EXPECT_EQ(ProbeRightFace(element, 100).size(), 1u);
    EXPECT_DOUBLE_EQ(rayToNeighbour(), 500);

    // Turned by 90 degrees about its origin, the neighbour's depth runs along -X: it spans x 500 .. 900 and reaches
    // into the element's right face.
    neighbour->SetRotZ(90);
    EXPECT_NEAR(rayToNeighbour(), 100, 1e-9) << "the ray starts 100 mm before it";
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{neighbour->GetGUID()});
}

// Bodies spanning one cell of the grid and many: each is found where it stands, no longer where it stood after a move
// or a resize, again after it came back, and not after its deletion. (Checked builds also compare each probe's
// candidates with a test of every body.)
TEST_F(ContactsTest, BodiesOverFewAndManyCellsAreFiledAndTakenOutWhole) {
    const std::vector<QvPoint3> sizes = {{300, 400, 500}, {9000, 9000, 500}, {24000, 20000, 10000}};
    for (const QvPoint3& size : sizes) {
        SCOPED_TRACE(size.x);
        Host().ResetScene();
        CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
        CPO_QV* far = Body({800, 400, 500}, {89200, 0, 0});  // its right face at x 90000
        CPO_QV* body = Body(size, {800, 0, 0});
        using Guids_ = std::vector<std::string>;
        EXPECT_EQ(Guids(ProbeRightFace(element)), Guids_{body->GetGUID()});
        EXPECT_TRUE(ProbeRightFace(far).empty());
        body->SetPos(90000, 0, 0);
        EXPECT_TRUE(ProbeRightFace(element).empty());
        EXPECT_EQ(Guids(ProbeRightFace(far)), Guids_{body->GetGUID()});
        body->SetDimX(size.x * 2);  // more cells at the new place
        CClPolygonHelper::MakeContactpolyQuader11(body, 0, 0, 0, size.x * 2, size.y, size.z, kBodyType, 63, true,
                                                  false);
        EXPECT_EQ(Guids(ProbeRightFace(far)), Guids_{body->GetGUID()});
        body->SetPos(800, 0, 0);
        EXPECT_EQ(Guids(ProbeRightFace(element)), Guids_{body->GetGUID()});
        EXPECT_TRUE(ProbeRightFace(far).empty());
        Host().DeleteObject(body);
        EXPECT_TRUE(ProbeRightFace(element).empty());
    }
}

// A dozen bodies standing side by side in one cell of the grid, more than a cell keeps inside itself: as bodies leave
// it from the front, the middle and the back of its list, or move away and come back, a probe along each place's left
// face finds exactly the body standing there, and none where a body left. (Checked builds also compare each probe's
// candidates with a test of every body.)
TEST_F(ContactsTest, ACellWithMoreBodiesThanItKeepsInsideLosesNoneAsTheyLeaveAndReturn) {
    constexpr int kBodies = 12;
    const auto x = [](int i) { return 100.0 + 60.0 * i; };
    std::vector<CPO_QV*> bodies;
    for (int i = 0; i < kBodies; ++i) bodies.push_back(Body({40, 300, 300}, {x(i), 0, 0}));
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    const auto expectStanding = [&](const std::string& after) {
        for (int i = 0; i < kBodies; ++i) {
            element->SetPos(x(i) - 800, 0, 0);
            const CPO_QV* body = bodies[static_cast<std::size_t>(i)];
            const std::vector<std::string> expected =
                body ? std::vector<std::string>{body->GetGUID()} : std::vector<std::string>{};
            EXPECT_EQ(Guids(ProbeRightFace(element)), expected) << after << ", place " << i;
        }
    };
    expectStanding("filed");
    for (const int leaving : {0, 6, 11, 3}) {
        Host().DeleteObject(bodies[static_cast<std::size_t>(leaving)]);
        bodies[static_cast<std::size_t>(leaving)] = nullptr;
        expectStanding("deleted " + std::to_string(leaving));
    }
    CPO_QV* const moving = bodies[8];
    moving->SetPos(x(8), 50000, 0);
    bodies[8] = nullptr;
    expectStanding("moved away");
    moving->SetPos(x(8), 0, 0);
    bodies[8] = moving;
    expectStanding("moved back");
}

TEST_F(ContactsTest, BodiesBeyondTheGridOrAtNoNumberStayOutOfTheCellsAndOfFarProbes) {
    CPO_QV* element = Body({800, 400, 500}, {0, 0, 0});
    Body({300, 400, 500}, {3e21, 0, 0});
    Body({300, 400, 500}, {std::nan(""), 0, 0});
    Body({300, 400, 500}, {-1e300, 0, 0});
    CPO_QV* beside = Body({300, 400, 500}, {800, 0, 0});
    EXPECT_EQ(Guids(ProbeRightFace(element)), std::vector<std::string>{beside->GetGUID()});
    CPO_QV* far = Body({800, 400, 500}, {1e300, 0, 0});
    EXPECT_TRUE(ProbeRightFace(far).empty());
}

// A probe over a wide part of the plan tests every filed body instead of visiting cells: bodies deleted first, in the
// middle and last, and one whose polygons were laid anew, leave exactly the others to it.
TEST_F(ContactsTest, AProbeOverTheWholePlanMeetsEveryBodyLeftAfterDeletions) {
    std::vector<CPO_QV*> bodies;
    for (int i = 0; i < 6; ++i) bodies.push_back(Body({300, 400, 500}, {10000.0 * i, 0, 0}));
    CPO_QV* prober = Body({100, 100, 100}, {0, 50000, 0});
    const auto wideProbe = [prober] {
        CQxStringDataTable table;
        const QvLong found = Host().App()->TouchGetVolumeInfo({-1000, -1000, 100}, {3000000, -1000, 100},
                                                              {-1000, 2000, 100}, 100, 0, &table, prober, 0, "", false);
        std::vector<std::string> guids;
        for (QvLong r = 0; r < found; ++r) guids.push_back(table.GetString(0, r, "?"));
        return guids;
    };
    ASSERT_EQ(wideProbe().size(), 6u);
    const std::string kept1 = bodies[1]->GetGUID(), kept3 = bodies[3]->GetGUID(), kept4 = bodies[4]->GetGUID();
    for (const std::size_t gone : {std::size_t{0}, std::size_t{2}, std::size_t{5}}) Host().DeleteObject(bodies[gone]);
    CClPolygonHelper::MakeContactpolyQuader11(bodies[3], 0, 0, 0, 200, 400, 500, kBodyType, 63, true, false);
    EXPECT_EQ(wideProbe(), (std::vector<std::string>{kept1, kept3, kept4}));
    bodies[4]->SetPos(0, 90000, 0);
    EXPECT_EQ(wideProbe(), (std::vector<std::string>{kept1, kept3}));
}

TEST_F(ContactsTest, HostCallsAreRecordedOnlyWhenAskedAndUpToTheBound) {
    CSearchLOList list;
    Host().RecordCalls(0);
    list.Refresh();
    EXPECT_TRUE(Host().RecordedCalls().empty());
    Host().RecordCalls(1);
    list.Refresh();
    list.Refresh();
    EXPECT_EQ(Host().RecordedCalls().size(), 1u);
}

}  // namespace
}  // namespace atrivo::test
