// Deleting a lowboard-type or FALVE master re-runs the neighbours its tables name, each once, never itself; the
// other classes leave their neighbours alone.
#include <initializer_list>
#include <stdexcept>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Deletion.h"

namespace destructor_test {

using namespace atrivo::test;
namespace {

using atrivo::test::ScriptedMaster;

// ----- Which tables a class walks, in which order, and what the neighbours see -----------------------------------

struct FacesCase {
    const char* name;
    QvLong classId;
    // Witness names in the order of the walk: left, right, then top and bottom where the class
    // uses them.
    std::vector<std::string> expectedRuns;
};

void PrintTo(const FacesCase& c, std::ostream* os) { *os << c.name; }

class NeighbourFacesTest : public DestructorTest, public ::testing::WithParamInterface<FacesCase> {};

TEST_P(NeighbourFacesTest, ReRunsTheNeighboursOfItsFacesInTableOrderWhileMarkedAndDetached) {
    CPO_QV* combination = Make(HOST_CLASS_COMBINATION_MASTER, "combination");
    CPO_QV* element = Make(GetParam().classId, "element", combination);
    // The witnesses stand outside the combination and are tied to the element only by the table
    // rows below. When run, they leave their name in journal_ and what they saw of the element in
    // sightings_.
    ScriptedMaster* left = Witness("left");
    ScriptedMaster* right = Witness("right");
    ScriptedMaster* top = Witness("top");
    ScriptedMaster* bottom = Witness("bottom");
    // Filled in the reverse of the expected order, so a walk that followed the order of filling
    // would give bottom first and fail.
    AddRows(element, Nachbarn_unten, {bottom->GetGUID()});
    AddRows(element, Nachbarn_oben, {top->GetGUID()});
    AddRows(element, Nachbarn_rechts, {right->GetGUID()});
    AddRows(element, Nachbarn_links, {left->GetGUID()});
    const std::string guid = element->GetGUID();

    Delete(element);

    EXPECT_EQ(journal_, GetParam().expectedRuns);
    // Must stop the test on a mismatch: with no sightings the loop below would pass without having
    // checked anything.
    ASSERT_EQ(sightings_.size(), GetParam().expectedRuns.size());
    for (const Sighting& seen : sightings_) {
        // While a neighbour runs, the element already carries its mark and can no longer be
        // reached by GUID, by search or through its parent, so the neighbour evaluates as if it
        // were gone. The parent itself must still be live at that moment.
        EXPECT_EQ(seen.beingDeletedMark, 1) << seen.witness;
        EXPECT_FALSE(seen.foundByGuid) << seen.witness;
        EXPECT_FALSE(seen.foundBySearch) << seen.witness;
        EXPECT_FALSE(seen.inParentsChildren) << seen.witness;
        EXPECT_TRUE(seen.parentLive) << seen.witness;
    }
    // The host's counter stays at 0 even though the journal shows the run, which tells a direct
    // call from a host recalculation.
    EXPECT_EQ(left->RunCounterGetRunCounterThisSession(), 0) << "called directly, not dispatched by the host";
    EXPECT_FALSE(IsLive(guid));
    EXPECT_EQ(combination->GetChildCount(), 0);
}

// All four tables are filled in every case, so the two lowboards also show that rows above and
// below are ignored for them.
INSTANTIATE_TEST_SUITE_P(
    Classes, NeighbourFacesTest,
    ::testing::Values(FacesCase{"LumbraLowboard", klasse::LUMBRA_LOWBOARD, {"left", "right"}},
                      FacesCase{"OemLowboard", klasse::OEMX_PO_LOWBOARD, {"left", "right"}},
                      FacesCase{"FalveSideboard", klasse::FALVE_PO_SIDEBOARD, {"left", "right", "top", "bottom"}},
                      FacesCase{"FalveOpenElement", klasse::FALVE_PO_OFFENES_ELEMENT, {"left", "right", "top", "bottom"}}),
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

// The element has no parent here, so the journal depends on the table rows alone.
TEST_P(NeighbourRowsTest, RunsEachLiveNeighbourOnceInFirstAppearanceOrder) {
    CPO_QV* element = Make(GetParam().classId, "element");
    // Translates the words used in the case tables into GUIDs. All three witnesses exist in every
    // case, even when no row names them, and a misspelt word makes at() throw instead of quietly
    // adding an empty row.
    std::map<std::string, std::string> guidOf = {
        {"A", Witness("A")->GetGUID()},      {"B", Witness("B")->GetGUID()},
        {"C", Witness("C")->GetGUID()},      {"self", element->GetGUID()},
        {"unknown", "{12345678-0000-0000-0000-00000000ABCD}"}, {"", ""},
    };
    // Its GUID is read while it is live and used after its deletion, which gives a row that was
    // once valid, unlike "unknown".
    ScriptedMaster* gone = Witness("gone");
    guidOf["gone"] = gone->GetGUID();
    Host().DeleteObject(gone);
    for (const auto& [table, rows] : GetParam().tables) {
        // One row per call keeps the rows in the order the case lists them, on which the
        // first-appearance order rests.
        for (const std::string& row : rows) AddRows(element, table, {guidOf.at(row)});
    }

    Delete(element);

    EXPECT_EQ(journal_, GetParam().expectedRuns);
}

// In the first case the left table gives A, then the right table gives B and A again; the second A
// is passed over, leaving A, B. In the FALVE case left gives A, top adds B, and bottom adds C
// while its B and the element's own row are dropped: A, B, C.
INSTANTIATE_TEST_SUITE_P(
    Rows, NeighbourRowsTest,
    ::testing::Values(
        RowsCase{"InBothSideTablesRunsOnceAtItsFirstRow", klasse::LUMBRA_LOWBOARD,
                 {{Nachbarn_links, {"A"}}, {Nachbarn_rechts, {"B", "A"}}}, {"A", "B"}},
        RowsCase{"TwiceInOneTableRunsOnce", klasse::OEMX_PO_LOWBOARD, {{Nachbarn_links, {"A", "B", "A"}}}, {"A", "B"}},
        RowsCase{"OwnRowsArePassedOver", klasse::LUMBRA_LOWBOARD, {{Nachbarn_links, {"self", "A"}}, {Nachbarn_rechts, {"self"}}}, {"A"}},
        RowsCase{"UnknownOrEmptyGuidIsSkippedAndTheWalkGoesOn", klasse::LUMBRA_LOWBOARD,
                 {{Nachbarn_links, {"unknown", "A"}}, {Nachbarn_rechts, {"", "B"}}}, {"A", "B"}},
        RowsCase{"DeletedNeighbourIsSkipped", klasse::OEMX_PO_LOWBOARD, {{Nachbarn_links, {"gone", "A"}}, {Nachbarn_rechts, {"gone"}}}, {"A"}},
        RowsCase{"FalveNeighbourBesideAndAboveRunsOnce", klasse::FALVE_PO_SIDEBOARD,
                 {{Nachbarn_links, {"A"}}, {Nachbarn_oben, {"B", "A"}}, {Nachbarn_unten, {"C", "B", "self"}}}, {"A", "B", "C"}},
        RowsCase{"EmptyTablesRunNothing", klasse::FALVE_PO_OFFENES_ELEMENT, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A's run extends the table from {A} to {A, B, A} in the middle of the walk. B must still be
// reached, so the row count cannot be fixed at the start, and the second A must still count as
// already run.
TEST_F(DestructorTest, RowsANeighbourAddsDuringItsRunAreWalkedToo) {
    CPO_QV* element = Make(klasse::LUMBRA_LOWBOARD, "lowboard");
    ScriptedMaster* a = Witness("A");
    ScriptedMaster* b = Witness("B");
    a->onRun = [&](ScriptedMaster* self) {
        // The handler writes the journal entry itself; a witness with its own onRun has to do so
        // to be seen.
        journal_.push_back("A");
        // Adding rows on the first run only keeps the table from growing without end if A were run
        // again; the repeat would then show up as an extra journal entry.
        if (self->runs == 1) AddRows(element, Nachbarn_links, {b->GetGUID(), a->GetGUID()});
    };
    AddRows(element, Nachbarn_links, {a->GetGUID()});

    Delete(element);

    EXPECT_EQ(journal_, (std::vector<std::string>{"A", "B"}));
}

// Uses product classes as neighbours instead of witnesses, so the check goes through the base run
// list and not journal_. The right row is written first to show that the tables decide the order.
TEST_F(DestructorTest, ProductNeighboursEvaluateThroughTheirOwnRunLeftThenRight) {
    CPO_QV* lowboard = Make(klasse::LUMBRA_LOWBOARD, "lowboard");
    CPO_QV* left = Make(klasse::LUMBRA_LOWBOARD, "left");
    CPO_QV* right = Make(klasse::OEMX_PO_LOWBOARD, "right");
    AddRows(lowboard, Nachbarn_rechts, {right->GetGUID()});
    AddRows(lowboard, Nachbarn_links, {left->GetGUID()});
    const std::size_t mark = Mark();

    Delete(lowboard);

    EXPECT_EQ(BaseRunsSince(mark), (std::vector<std::string>{"left", "right"}));
}

// The exception must not leave Delete: its message goes to the trace log, the remaining rows are
// dropped, so "after" does not run, and the object is freed all the same.
TEST_F(DestructorTest, AFailingNeighbourRunEndsTheWalkAndTheObjectIsStillFreed) {
    CPO_QV* lowboard = Make(klasse::LUMBRA_LOWBOARD, "lowboard");
    ScriptedMaster* failing = Witness("failing");
    ScriptedMaster* after = Witness("after");
    failing->onRun = [this](ScriptedMaster*) {
        journal_.push_back("failing");
        throw std::runtime_error("neighbour evaluation failed");
    };
    AddRows(lowboard, Nachbarn_links, {failing->GetGUID(), after->GetGUID()});
    const std::string guid = lowboard->GetGUID();

    Delete(lowboard);

    EXPECT_EQ(journal_, (std::vector<std::string>{"failing"}));
    EXPECT_TRUE(TraceLogMentions("neighbour evaluation failed"));
    EXPECT_FALSE(IsLive(guid));
    // The two witnesses remain under the scene root; the lowboard has gone from it.
    EXPECT_EQ(Scene()->GetChildCount(), 2);
}

// ----- Classes without destructor steps ----------------------------------------------------------------------------

struct QuietCase {
    const char* name;
    QvLong classId;
};

void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

class QuietDestructorTest : public DestructorTest, public ::testing::WithParamInterface<QuietCase> {};

// The holder is itself a witness above the element, so a re-run of the topmost object would be
// journalled just like a run of a neighbour.
TEST_P(QuietDestructorTest, DeletingLeavesNeighboursAndTopmostObjectAlone) {
    ScriptedMaster* holder = Witness("holder");
    CPO_QV* element = Make(GetParam().classId, "element", holder);
    for (const std::string& table :
         std::initializer_list<std::string>{Nachbarn_links, Nachbarn_rechts, Nachbarn_oben, Nachbarn_unten}) {
        // Each of the four tables names a live neighbour, so an empty journal cannot come from a
        // lack of rows.
        AddRows(element, table, {Witness("neighbour " + table)->GetGUID()});
    }

    Delete(element);

    EXPECT_EQ(journal_, std::vector<std::string>{});
    EXPECT_EQ(holder->GetChildCount(), 0);
}

// KLAPPE_SP and VESKA_LOWBOARD belong here despite their names: unlike KLAPPE and the two
// lowboards tested above, they re-run nothing when deleted.
INSTANTIATE_TEST_SUITE_P(Classes, QuietDestructorTest,
                         ::testing::Values(QuietCase{"OpenCarcass", klasse::KORPUS_OFFEN},
                                           QuietCase{"DisplayCabinet", klasse::VITRINE},
                                           QuietCase{"Carcass", klasse::KORPUS}, QuietCase{"VeskaLowboard", klasse::VESKA_LOWBOARD},
                                           QuietCase{"FlapSp", klasse::KLAPPE_SP}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace destructor_test
