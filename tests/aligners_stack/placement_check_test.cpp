// The placement check of a top unit: hint "30" when the elements below do not carry exactly its width (the union
// of their contacts, clipped to the top unit), not while it is still being dropped; for a LIRVAN top unit also
// "30" for a stand that is not flush or does not carry the visible side, and "36" on an unsuitable element.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "host/LogTrail.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

using Hinweise = std::vector<std::string>;

// A carrier below the top unit: x from its left end, width and depth half (0 whole depth, 1 front, 2 back).
struct Carrier {
    // May be negative: a carrier at -100 sticks out 100 mm beyond the top unit's left end.
    double x;
    double width;
    int depthHalf = 0;
};

class PlacementCheckTest : public ContactSceneTest {
protected:
    // A top unit 1000 wide standing at height 500 on the carriers; its bottom table refreshed.
    static CPO_QV* TopUnitOn(const std::vector<Carrier>& carriers, std::vector<CPO_QV*>* made = nullptr) {
        for (const Carrier& c : carriers) {
            // Front and back carriers are 200 deep, at y 0 and y 200, so they can overlap in x
            // without sharing space. All carriers are 500 high and so reach the top unit's
            // underside.
            const double depth = c.depthHalf == 0 ? 400.0 : 200.0;
            const double y = c.depthHalf == 2 ? 200.0 : 0.0;
            CPO_QV* carrier = Element(klasse::TARVO_LOWBOARD, {c.width, depth, 500}, {c.x, y, 0});
            // Keeps the order of the carriers, so a test can pick one by index to delete or flag
            // it.
            if (made != nullptr) made->push_back(carrier);
        }
        CPO_QV* top = Element(klasse::TARVO_AUFSATZELEMENT, {1000, 400, 300}, {0, 0, 500});
        // Comes last because the check reads the contacts from this table: a carrier placed
        // afterwards would not count.
        Util().CheckNeighboursAndWriteToTable(top, 0x8);
        return top;
    }

    static Hinweise CheckHints(CPO_QV* top) {
        Util().CheckPlatzierungAufsatzelement(top);
        return HintsOf(top);
    }
};

TEST_F(PlacementCheckTest, TopUnitMustBeCarriedOverExactlyItsWidth) {
    struct Case {
        const char* scene;
        std::vector<Carrier> carriers;
        Hinweise hints;
    };
    // Contacts are merged, not added up. In the case with the hidden gap 0-500 and 300-600 join to
    // 0-600, and with 800-1000 that makes 800 of 1000 mm, though the widths sum to 1000. The
    // lowboard from -100 to 1100 is cut to 0-1000 and carries exactly the width.
    const std::vector<Case> cases = {
        {"two lowboards of 600 and 400 under its 1000 mm", {{0, 600}, {600, 400}}, {}},
        {"a gap of 1 mm between them", {{0, 600}, {601, 399}}, {"30"}},
        {"one lowboard reaching 100 mm beyond each end", {{-100, 1200}}, {}},
        {"front and back carriers overlapping by 200 mm count that stretch once", {{0, 600, 1}, {400, 600, 2}}, {}},
        {"overlapping carriers do not hide a gap (their widths add up to 1000)",
         {{0, 500, 1}, {300, 300, 2}, {800, 200}},
         {"30"}},
        {"standing on nothing", {}, {"30"}},
        {"carried over 999 mm", {{0, 999}}, {"30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        EXPECT_EQ(CheckHints(TopUnitOn(c.carriers)), c.hints);
    }
}

TEST_F(PlacementCheckTest, RowOfAnElementThatNoLongerExistsCarriesNothing) {
    std::vector<CPO_QV*> carriers;
    CPO_QV* top = TopUnitOn({{0, 600}, {600, 400}}, &carriers);
    // Deleted after the table was written, so its row is still there but its GUID finds no object.
    // That leaves 600 of the 1000 mm carried.
    Host().DeleteObject(carriers[1]);
    EXPECT_EQ(CheckHints(top), Hinweise{"30"});
}

// A top unit whose drop handler runs the check while the host is dropping it.
class CheckingWhileDropped : public CPO_MASTERPO {
public:
    // Host().Drop calls this in the middle of the drop, which lets the test run the check at a
    // moment it could not reach from outside.
    bool SetAlignByDrop(QvLong, double[4][4]) override {
        GetZelvaroUtil()->CheckPlatzierungAufsatzelement(this);
        return true;
    }
};

TEST_F(PlacementCheckTest, NoHintWhileTheHostIsStillDroppingTheTopUnit) {
    // Carries only 600 of the 1000 mm, so the missing hint during the drop is due to the drop and
    // not to a good stand.
    CPO_QV* below = Element(klasse::TARVO_LOWBOARD, {600, 400, 500}, {0, 0, 0});
    CPO_QV* top = Place(std::make_unique<CheckingWhileDropped>(), {.dim = {1000, 400, 300}, .pos = {0, 0, 500}});
    GiveBodyBox(top);
    Util().CheckNeighboursAndWriteToTable(top, 0x8);
    ASSERT_TRUE(Host().Drop(top, below, kDropOben, {300, 200, 500}));
    EXPECT_TRUE(HintsOf(top).empty());
    Util().CheckPlatzierungAufsatzelement(top);
    EXPECT_EQ(HintsOf(top), Hinweise{"30"}) << "the same stand outside the drop";
}

TEST_F(PlacementCheckTest, LirvanTopUnitNeedsAFlushStandAndItsVisibleSideCarried) {
    struct Case {
        const char* scene;
        std::string visibleSides;
        std::vector<Carrier> carriers;
        Hinweise hints;
    };
    // The visible side needs at least 600 mm from the lowboard at that end. The width test still
    // runs as well, so a gap together with 599 mm gives two hints. The stand from -100 carries the
    // full width, which leaves the missing flushness as the only cause of its "30".
    const std::vector<Case> cases = {
        {"R#: right-hand lowboard carries 600 mm", "R#", {{0, 400}, {400, 600}}, {}},
        {"R#: right-hand lowboard carries 599 mm", "R#", {{0, 401}, {401, 599}}, {"30"}},
        {"L#: left-hand lowboard carries 600 mm", "L#", {{0, 600}, {600, 400}}, {}},
        {"L#: left-hand lowboard carries 599 mm", "L#", {{0, 599}, {599, 401}}, {"30"}},
        {"L#R#: judged by the left side", "L#R#", {{0, 401}, {401, 599}}, {"30"}},
        {"L#: left 600 but not flush on the right", "L#", {{0, 600}, {600, 500}}, {"30"}},
        {"no visible side, flush on both ends", "", {{0, 300}, {300, 700}}, {}},
        {"no visible side, overhanging on the left", "", {{-100, 600}, {500, 500}}, {"30"}},
        {"gap and short visible side: one hint from each test", "R#", {{0, 400}, {401, 599}}, {"30", "30"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* top = TopUnitOn(c.carriers);
        top->AddLong(PID_LIRVAN_696, 1, true);
        top->F_SS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, c.visibleSides);
        EXPECT_EQ(CheckHints(top), c.hints);
    }
}

TEST_F(PlacementCheckTest, LeftVisibleSideLogsItsCoverAndTheFault) {
    CPO_QV* top = TopUnitOn({{0, 599}, {599, 401}});
    top->AddLong(PID_LIRVAN_696, 1, true);
    top->F_SS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, "L#");
    // Drops the lines logged while the scene was built, so the list below holds only those of this
    // check.
    LogStamps_Clear();
    Util().CheckPlatzierungAufsatzelement(top);
    std::vector<std::string> lines;
    for (const LogStamp& s : LogStamps()) {
        EXPECT_EQ(s.level, 0);
        EXPECT_EQ(s.caller, "ZelvaroUtil::CheckPlatzierungAufsatzelement");
        lines.push_back(s.text);
    }
    // The order matters: first the cover measured on the left, 599 and thus 1 mm short, then the
    // fault that follows from it.
    EXPECT_EQ(lines, (std::vector<std::string>{"abdeckung_L: [599.000000]", "bConnectivityFehler"}));
}

TEST_F(PlacementCheckTest, LirvanTopUnitOnAnUnsuitableElementGets36) {
    struct Case {
        const char* scene;
        bool lirvan;
        Hinweise hints;
    };
    for (const Case& c : {Case{"LIRVAN top unit", true, {"36"}}, Case{"other top unit", false, {}}}) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        std::vector<CPO_QV*> carriers;
        // Flush on both ends and without a gap or a visible side, so no "30" can mix with the hint
        // under test.
        CPO_QV* top = TopUnitOn({{0, 400}, {400, 600}}, &carriers);
        // Flagging one of the two carriers is enough for the hint.
        carriers[0]->F_SL(FN_ZELVARO_LIRVAN_UNGUELTIG_L, 1);
        top->AddLong(PID_LIRVAN_696, c.lirvan ? 1 : 0, true);
        EXPECT_EQ(CheckHints(top), c.hints);
    }
}

}  // namespace
}  // namespace stack_test
