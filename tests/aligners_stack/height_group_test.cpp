// The TARVO height group: top units widened with their lowboard, the group table found from the neighbour
// tables, a height change shared between the pair members within their height limits, the marks that keep a
// changed member from sending the change back, and the top-plate correction.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

// Key under which a lowboard carries its group table. GroupOf reads it, and two tests overwrite
// single cells of it to show what the share-out does with an altered table.
const std::string kGruppe = "POTarvoAufsatzGroup";
// Holds the top plate value from before a change. The plate tests set it beside
// PID_GLASS_TOP_PLATE: different values stand for a changed plate, equal ones for no change.
const std::string kVorwert = "FN_DECKPLATTE_VORWERT_L";

using GroupRows = std::vector<std::pair<std::string, std::string>>;

// The tests work on real geometry: Build places the elements and fills their neighbour tables,
// Check runs the rule, and GroupOf reads back the table it left. A height change needs two checks,
// one to store the group and the height, and one after the change to compare with them.
class HeightGroupTest : public ContactSceneTest {
protected:
    // A lower TARVO lowboard (800 wide, 400 high) with a top unit on it (300 high) beside a tall lowboard.
    struct Pair {
        CPO_QV* lower = nullptr;
        CPO_QV* top = nullptr;
    };
    struct Scene {
        CPO_QV* tall = nullptr;
        // Stays a pair of null pointers when Build is not asked for this side, so a test may only
        // touch the pairs it requested.
        Pair left;
        Pair right;
    };

    // The tall element (600 wide, at x 0) with the pairs on the sides asked for; neighbour tables refreshed.
    static Scene Build(bool left, bool right, double tallHeight = 700.0, QvLong tallClass = klasse::TARVO_LOWBOARD) {
        Scene s;
        // The default 700 is the lower lowboard's 400 plus the top unit's 300. That sum is what
        // makes a group, so a test passes another tallHeight to break it or to allow for a top
        // plate.
        s.tall = Element(tallClass, {600, 400, tallHeight}, {0, 0, 0});
        // The pair is 800 wide, so from x -800 it ends at 0, where the tall element begins. The
        // right pair starts at 600, the tall element's right end. Without touching sides there
        // would be no neighbour rows.
        if (left) s.left = MakePair(-800.0);
        if (right) s.right = MakePair(600.0);
        for (CPO_QV* obj : {s.tall, s.left.lower, s.left.top, s.right.lower, s.right.top}) {
            // Runs only after the last element is placed, because a table written earlier would
            // miss neighbours added later. 0xF includes bit 0x4 for the elements above and 0x8 for
            // those below.
            if (obj != nullptr) Util().CheckNeighboursAndWriteToTable(obj, 0xF);
        }
        return s;
    }

    static Pair MakePair(double x) {
        Pair p;
        p.lower = Element(klasse::TARVO_LOWBOARD, {800, 400, 400}, {x, 0, 0});
        p.top = Element(klasse::TARVO_AUFSATZELEMENT, {800, 400, 300}, {x, 0, 400});
        return p;
    }

    static void Check(CPO_QV* lowboard, double previousWidth) {
        // previousWidth is the width before the pass: 0 stands for a first pass, and the current
        // width means that no widening is due.
        Util().CheckTarvoPlanungsgruppeMitAufsatz(lowboard, previousWidth);
    }

    static GroupRows GroupOf(CPO_QV* lowboard) {
        // Column 0 is the member's GUID and column 1 its role: "1" the tall lowboard, "2" the
        // lower one, "3" the top unit. The rows keep their order, so a comparison also checks that
        // the lowboard's own row comes first. An empty result means no group.
        const CQxStringDataTable* t = Table(lowboard, kGruppe);
        GroupRows rows;
        for (QvLong r = 0; r < t->GetRowCount(); ++r) rows.emplace_back(t->GetString(0, r, ""), t->GetString(1, r, ""));
        return rows;
    }

    static std::pair<std::string, std::string> Row(const CPO_QV* obj, const char* role) {
        return {obj->GetGUID(), role};
    }

    static void LoadTopPlates() {
        // The plates differ by 19 - 8 = 11 mm, the step that the plate tests expect. Those tests
        // load the catalogue once before their loop, so it has to outlast Host().ResetScene().
        LoadCatalogue(R"({"manufacturer": "zelvaro", "switchConstants": {"CTP_ZELVARO_SCHALTERKONSTANTE_D": [
            {"keys": ["DECKPLATTE_STD_DZ", ""], "value": 19.0},
            {"keys": ["DECKPLATTE_GLAS_DZ", ""], "value": 8.0}]}})");
    }
};

TEST_F(HeightGroupTest, GroupTableNamesTheLowboardItsFollowerAndTheTopUnitFromBothSides) {
    {
        SCOPED_TRACE("lower lowboard with top unit right of a tall lowboard");
        const Scene s = Build(false, true);
        // A previous width of 0 suppresses the widening but not the search for the group, so these
        // checks look at the table alone.
        Check(s.tall, 0.0);
        Check(s.right.lower, 0.0);
        EXPECT_EQ(GroupOf(s.tall), (GroupRows{Row(s.tall, "1"), Row(s.right.lower, "2"), Row(s.right.top, "3")}));
        EXPECT_EQ(GroupOf(s.right.lower),
                  (GroupRows{Row(s.right.lower, "2"), Row(s.tall, "1"), Row(s.right.top, "3")}));
    }
    {
        SCOPED_TRACE("pairs on both sides: left pair first, one row for the lowboard");
        // The second scene uses the same coordinates. Without the reset the first scene's elements
        // would stand in the same places and turn up as neighbours.
        Host().ResetScene();
        const Scene s = Build(true, true);
        Check(s.tall, 0.0);
        Check(s.left.lower, 0.0);
        EXPECT_EQ(GroupOf(s.tall), (GroupRows{Row(s.tall, "1"), Row(s.left.lower, "2"), Row(s.left.top, "3"),
                                         Row(s.right.lower, "2"), Row(s.right.top, "3")}));
        // A lower lowboard lists only its own pair: the right pair belongs to the tall lowboard's
        // table, not to this one.
        EXPECT_EQ(GroupOf(s.left.lower), (GroupRows{Row(s.left.lower, "2"), Row(s.tall, "1"), Row(s.left.top, "3")}));
    }
}

TEST_F(HeightGroupTest, NoGroupWhenTheHeightsDoNotAddUpOrTheTallElementIsNoTarvoLowboard) {
    {
        SCOPED_TRACE("tall lowboard 1 mm higher than lowboard and top unit");
        const Scene s = Build(false, true, 701.0);
        Check(s.tall, 0.0);
        Check(s.right.lower, 0.0);
        // The sum is tested from either end, so neither lowboard may list the other: 400 + 300 =
        // 700 misses 701 by 1 mm.
        EXPECT_TRUE(GroupOf(s.tall).empty());
        EXPECT_TRUE(GroupOf(s.right.lower).empty());
    }
    {
        SCOPED_TRACE("a plain carcass of the same height beside the lower lowboard");
        Host().ResetScene();
        // At 700 the heights do add up, which leaves the class of the tall element as the only
        // reason for the missing group.
        const Scene s = Build(false, true, 700.0, klasse::KORPUS);
        Check(s.right.lower, 0.0);
        EXPECT_TRUE(GroupOf(s.right.lower).empty());
    }
}

TEST_F(HeightGroupTest, GlassTopPlateOfTheTallLowboardCountsWithTheDifferenceOfThePlates) {
    LoadTopPlates();
    // Lower lowboard less its standard plate plus the top unit: 400 - 19 + 300 = 681.
    struct Case {
        double tallHeight;
        bool glass;
        bool group;
    };
    // With glass the tall lowboard must be 19 - 8 = 11 mm higher, 681 + 11 = 692. Both heights are
    // tried with both plates, so a rule that ignored the plate would fail two of the four cases.
    for (const Case& c : {Case{681.0, false, true}, Case{692.0, true, true}, Case{692.0, false, false},
                          Case{681.0, true, false}}) {
        SCOPED_TRACE(testing::Message() << "tall " << c.tallHeight << (c.glass ? " with glass" : " standard"));
        Host().ResetScene();
        const Scene s = Build(false, true, c.tallHeight);
        // Set after Build and before Check, since it is the check that reads the plate when it
        // adds up the heights.
        s.tall->AddLong(PID_GLASS_TOP_PLATE, c.glass ? 1 : 0, true);
        Check(s.tall, 0.0);
        Check(s.right.lower, 0.0);
        EXPECT_EQ(GroupOf(s.tall).size(), c.group ? 3u : 0u);
        EXPECT_EQ(GroupOf(s.right.lower).size(), c.group ? 3u : 0u);
    }
}

TEST_F(HeightGroupTest, FirstCheckWithPreviousWidthZeroChangesNothing) {
    const Scene s = Build(false, true);
    s.right.lower->SetDimX(900.0);  // wider than its top unit already at its first pass
    // Counted after the lowboard was made wider, so that only a re-run caused by the check itself
    // would show.
    const QvLong topRuns = Runs(s.right.top);
    Check(s.right.lower, 0.0);
    EXPECT_DOUBLE_EQ(s.right.top->GetDimX(), 800.0);
    EXPECT_EQ(Runs(s.right.top), topRuns);
    for (CPO_QV* obj : {s.tall, s.right.lower, s.right.top}) EXPECT_EQ(obj->ExistsLongLocal(PID_TARVO_GROUP_MARK), false);
    EXPECT_DOUBLE_EQ(s.tall->GetDimZ(), 700.0);
    EXPECT_DOUBLE_EQ(s.right.lower->GetDimZ(), 400.0);
    EXPECT_DOUBLE_EQ(s.right.top->GetPosZ(), 400.0);
    // The recorded height is the base for the next check, which finds a height change by comparing
    // with it. It is therefore written even on a pass that changes nothing else.
    EXPECT_DOUBLE_EQ(s.right.lower->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0), 400.0) << "only its height is recorded";
}

TEST_F(HeightGroupTest, WideningATarvoLowboardWidensAndReRunsTheTopUnitsOnIt) {
    struct Case {
        const char* scene;
        QvLong lowboardClass;
        double previousWidth;
        bool widened;
    };
    // The lowboard is 900 wide at every check and only previousWidth varies. A difference of
    // 0.0005 still counts as unchanged.
    const std::vector<Case> cases = {
        {"TARVO lowboard widened from 800 to 900", klasse::TARVO_LOWBOARD, 800.0, true},
        {"narrowed from 1000 to 900", klasse::TARVO_LOWBOARD, 1000.0, true},
        {"width unchanged", klasse::TARVO_LOWBOARD, 900.0, false},
        {"within the tolerance", klasse::TARVO_LOWBOARD, 900.0005, false},
        {"first pass", klasse::TARVO_LOWBOARD, 0.0, false},
        {"another class", klasse::KORPUS, 800.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* lowboard = Element(c.lowboardClass, {800, 400, 400}, {0, 0, 0});
        CPO_QV* top = Element(klasse::TARVO_AUFSATZELEMENT, {800, 400, 300}, {0, 0, 400});
        // Fills the table of elements above, from which the check finds the top unit. It is done
        // at the old width of 800, before the lowboard is widened.
        Util().CheckNeighboursAndWriteToTable(lowboard, 0x4);
        lowboard->SetDimX(900.0);
        const QvLong runs = Runs(top);
        Check(lowboard, c.previousWidth);
        // The top unit takes the lowboard's width and not the difference. In the narrowing case
        // from 1000 to 900 it goes from 800 up to 900, where applying the -100 would have given
        // 700.
        EXPECT_DOUBLE_EQ(top->GetDimX(), c.widened ? 900.0 : 800.0);
        EXPECT_EQ(Runs(top), runs + (c.widened ? 1 : 0));
    }
}

TEST_F(HeightGroupTest, OnlyTopUnitsOnTheLowboardAreWidened) {
    CPO_QV* lowboard = Element(klasse::TARVO_LOWBOARD, {800, 400, 400}, {0, 0, 0});
    CPO_QV* top = Element(klasse::TARVO_AUFSATZELEMENT, {400, 400, 300}, {0, 0, 400});
    CPO_QV* carcass = Element(klasse::KORPUS, {400, 400, 300}, {400, 0, 400});
    Util().CheckNeighboursAndWriteToTable(lowboard, 0x4);
    lowboard->SetDimX(1000.0);
    Check(lowboard, 800.0);
    // The top unit grows from 400 to the lowboard's full 1000, although a carcass stands next to
    // it. It does not just gain the 200 by which the lowboard grew.
    EXPECT_DOUBLE_EQ(top->GetDimX(), 1000.0);
    EXPECT_DOUBLE_EQ(carcass->GetDimX(), 400.0);
}

// The lowboard whose height changed, its new height, the height limits of the follower and of the top unit,
// and where the follower's height, the top unit's bottom and its height end.
struct ShareCase {
    const char* scene;
    bool onTall;  // the tall lowboard changed (mode "1"), else the lower one (mode "2")
    double newHeight;
    // Limits of the members that have to follow, not of the lowboard that changed. The mode "2"
    // cases leave the top unit's at 0, since it is only moved there.
    double followerMin, followerMax, topMin, topMax;
    double followerHeight, topZ, topHeight;
    // False means that nothing follows, not even in part: the three expected values are then the
    // starting ones.
    bool changed;
};

TEST_F(HeightGroupTest, HeightChangeIsSharedByThePairWithinTheHeightLimits) {
    // In mode "1" lower element and top unit must add up to the tall one again. Of 20 mm each
    // takes 10 if it can. A lower element with 2 mm of room takes 2 and the top unit 18 (402 + 318
    // = 720), but a top unit with 2 mm of room stays at 300 and the lower element takes the whole
    // 20 (420 + 300). In mode "2" the tall one takes the whole 30 (430 + 300 = 730).
    const std::vector<ShareCase> cases = {
        // Mode "1": the tall lowboard grows by 20 or shrinks by 20; lower lowboard 400, top unit 300 at z 400.
        {"growth of 20 split 10/10 when both have room", true, 720, 0, 500, 0, 400, 410, 410, 310, true},
        {"lower element with 2 mm room, top unit 50", true, 720, 0, 402, 0, 350, 402, 402, 318, true},
        {"top unit with 2 mm room, lower element 50", true, 720, 0, 450, 0, 302, 420, 420, 300, true},
        {"growth beyond both rooms together", true, 720, 0, 405, 0, 305, 400, 400, 300, false},
        {"shrinking by 20 split 10/10", true, 680, 300, 500, 200, 400, 390, 390, 290, true},
        {"shrinking: lower element 2 mm above its minimum", true, 680, 398, 500, 250, 400, 398, 398, 282, true},
        {"shrinking beyond both minimums", true, 680, 395, 500, 295, 400, 400, 400, 300, false},
        // Mode "2": the lower lowboard changes by 30; the tall one (700) follows, the top unit moves with it.
        {"lower lowboard grows: tall one grows, top unit rises", false, 430, 0, 800, 0, 0, 730, 430, 300, true},
        {"tall one without room for the growth", false, 430, 0, 720, 0, 0, 700, 400, 300, false},
        {"lower lowboard shrinks: tall one shrinks, top unit sinks", false, 370, 600, 800, 0, 0, 670, 370, 300, true},
        {"tall one without room to shrink", false, 370, 690, 800, 0, 0, 700, 400, 300, false},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        const Scene s = Build(false, true);
        CPO_QV* changedOne = c.onTall ? s.tall : s.right.lower;
        CPO_QV* follower = c.onTall ? s.right.lower : s.tall;
        // Passed as the previous width too, so the widening step stays out and the re-runs counted
        // below come from the height change alone.
        const double width = changedOne->GetDimX();
        // Stores the group table and the starting height. Without this check the next one would
        // have neither members to change nor a height to compare with.
        Check(changedOne, width);
        SetHeightLimits(follower, c.followerMin, c.followerMax);
        SetHeightLimits(s.right.top, c.topMin, c.topMax);
        // Both counters are read after the setup, so the expected difference of one is the single
        // re-run that follows the change.
        const QvLong followerRuns = Runs(follower);
        const QvLong topRuns = Runs(s.right.top);

        changedOne->SetDimZ(c.newHeight);
        Check(changedOne, width);

        EXPECT_DOUBLE_EQ(follower->GetDimZ(), c.followerHeight);
        EXPECT_DOUBLE_EQ(s.right.top->GetPosZ(), c.topZ);
        EXPECT_DOUBLE_EQ(s.right.top->GetDimZ(), c.topHeight);
        // Marked as changed, then its own re-run made its first check and skipped it.
        EXPECT_EQ(follower->GetLongLocal(PID_TARVO_GROUP_MARK, 0), c.changed ? 2 : 0);
        // The top unit is moved or resized without a mark; only the lowboard that follows gets
        // one.
        EXPECT_FALSE(s.right.top->ExistsLongLocal(PID_TARVO_GROUP_MARK));
        EXPECT_EQ(Runs(follower), followerRuns + (c.changed ? 1 : 0));
        EXPECT_EQ(Runs(s.right.top), topRuns + (c.changed ? 1 : 0));
        EXPECT_DOUBLE_EQ(changedOne->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0), c.newHeight)
            << "the new height is recorded whether or not the pair could follow";
    }
}

TEST_F(HeightGroupTest, BothPairsFollowAndAPairWhoseMemberIsGoneIsSkipped) {
    const Scene s = Build(true, true);
    // 600 is the tall lowboard's own width, so no top unit is widened. The table now has five
    // rows: the tall lowboard and two for each pair.
    Check(s.tall, 600.0);
    for (const Pair* p : {&s.left, &s.right}) {
        SetHeightLimits(p->lower, 0, 500);
        SetHeightLimits(p->top, 0, 400);
    }
    s.tall->SetDimZ(720.0);
    Check(s.tall, 600.0);
    for (const Pair* p : {&s.left, &s.right}) {
        EXPECT_DOUBLE_EQ(p->lower->GetDimZ(), 410.0);
        EXPECT_DOUBLE_EQ(p->top->GetPosZ(), 410.0);
    }

    // Row 1 is the left pair's lower element, and its new GUID belongs to no object. The next
    // check shares the height out from this stored table, so it meets the dead GUID.
    Table(s.tall, kGruppe)->SetString(0, 1, "{00000000-0000-0000-0000-00000000dead}");
    s.tall->SetDimZ(740.0);
    Check(s.tall, 600.0);
    EXPECT_DOUBLE_EQ(s.left.lower->GetDimZ(), 410.0) << "left pair's lower element no longer found";
    // The change is measured from the 720 recorded last, not from the original 700: 740 - 720 =
    // 20, half of it 10, so 410 becomes 420.
    EXPECT_DOUBLE_EQ(s.right.lower->GetDimZ(), 420.0);
    EXPECT_DOUBLE_EQ(s.right.top->GetPosZ(), 420.0);
}

TEST_F(HeightGroupTest, GroupTableOfFourRowsPropagatesNothing) {
    const Scene s = Build(false, true);
    Check(s.tall, 600.0);
    SetHeightLimits(s.right.lower, 0, 500);
    SetHeightLimits(s.right.top, 0, 400);
    // Rows count from 0, so this adds a fourth. One pair gives three rows and two pairs five; four
    // fits neither, and the check then leaves the members alone although their limits would allow
    // 10 mm each.
    Table(s.tall, kGruppe)->SetString(0, 3, s.right.lower->GetGUID());
    s.tall->SetDimZ(720.0);
    Check(s.tall, 600.0);
    EXPECT_DOUBLE_EQ(s.right.lower->GetDimZ(), 400.0);
    EXPECT_DOUBLE_EQ(s.right.top->GetPosZ(), 400.0);
    EXPECT_DOUBLE_EQ(s.tall->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0), 720.0);
}

TEST_F(HeightGroupTest, ChangedMemberSkipsItsNextTwoChecksAndDoesNotSendTheChangeBack) {
    // While this object lives, the follower's re-run does not make the lowboard's own checks, so
    // the test can count them itself. In the share test, without it, the mark has already reached
    // 2 when the call returns.
    const OhneLowboardablauf nurDieRegel;
    const Scene s = Build(false, true);
    Check(s.tall, 600.0);
    SetHeightLimits(s.right.lower, 0, 500);
    SetHeightLimits(s.right.top, 0, 400);
    // Gives the tall lowboard room to grow, so that a change sent back by the lower one would show
    // in its height instead of being stopped by a limit.
    SetHeightLimits(s.tall, 0, 900);
    s.tall->SetDimZ(720.0);
    Check(s.tall, 600.0);
    ASSERT_DOUBLE_EQ(s.right.lower->GetDimZ(), 410.0);
    CPO_QV* lower = s.right.lower;

    Check(lower, 800.0);
    EXPECT_EQ(lower->GetLongLocal(PID_TARVO_GROUP_MARK, 0), 2) << "first check turns the mark into 2 and stops";
    EXPECT_TRUE(GroupOf(lower).empty());
    EXPECT_FALSE(lower->ExistsDoubleLocal(PID_TARVO_GROUP_HEIGHT));

    Check(lower, 800.0);
    EXPECT_FALSE(lower->ExistsLongLocal(PID_TARVO_GROUP_MARK)) << "second check removes it";
    // The second check still builds no group but records 410. The third therefore sees no height
    // difference and has nothing to pass on.
    EXPECT_DOUBLE_EQ(lower->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0), 410.0);
    EXPECT_TRUE(GroupOf(lower).empty());

    Check(lower, 800.0);
    // The group forms again because the shared heights add up: 410 + 310 = 720.
    EXPECT_EQ(GroupOf(lower), (GroupRows{Row(lower, "2"), Row(s.tall, "1"), Row(s.right.top, "3")}))
        << "third check runs normally";
    EXPECT_DOUBLE_EQ(s.tall->GetDimZ(), 720.0) << "the change never travelled back";
}

TEST_F(HeightGroupTest, TopPlateChangeOfTheTallLowboardChangesItsHeightAndMarksIt) {
    LoadTopPlates();
    struct Case {
        const char* change;
        QvLong previous, now;
        double height;
    };
    for (const Case& c :
         {Case{"standard to glass", 0, 1, 681.0 + 11.0}, Case{"glass to standard", 1, 0, 692.0 - 11.0}}) {
        SCOPED_TRACE(c.change);
        Host().ResetScene();
        // The starting height suits the starting plate, 692 for glass and 681 for standard.
        // Otherwise there would be no group and no row to say that this is the tall element.
        const Scene s = Build(false, true, c.previous == 1 ? 692.0 : 681.0);
        s.tall->AddLong(PID_GLASS_TOP_PLATE, c.previous, true);
        Check(s.tall, 600.0);
        ASSERT_EQ(GroupOf(s.tall).size(), 3u);
        // Wide limits leave the pair free to follow, so its unchanged heights below show that the
        // correction is not shared out.
        SetHeightLimits(s.right.lower, 0, 900);
        SetHeightLimits(s.right.top, 0, 900);
        const double recorded = s.tall->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0);

        // Old value and current value now differ, which is what the check takes as a plate change.
        s.tall->F_SL(kVorwert, c.previous);
        s.tall->AddLong(PID_GLASS_TOP_PLATE, c.now, true);
        Check(s.tall, 600.0);
        EXPECT_DOUBLE_EQ(s.tall->GetDimZ(), c.height);
        EXPECT_EQ(s.tall->GetLongLocal(PID_TARVO_GROUP_MARK, 0), 2) << "the mark set by the correction advances in the same call";
        // The marked check stops before recording, so the old height stays. The pair stays too,
        // because it matches the corrected height with the new plate: for glass 400 - 19 + 300 +
        // 11 = 692.
        EXPECT_DOUBLE_EQ(s.tall->GetDoubleLocal(PID_TARVO_GROUP_HEIGHT, -1.0), recorded);
        EXPECT_DOUBLE_EQ(s.right.lower->GetDimZ(), 400.0);
        EXPECT_DOUBLE_EQ(s.right.top->GetPosZ(), 400.0);
    }
}

TEST_F(HeightGroupTest, NoTopPlateCorrectionWithoutAChangeOrForTheLowerLowboard) {
    LoadTopPlates();
    const Scene s = Build(false, true, 681.0);
    Check(s.tall, 600.0);
    Check(s.right.lower, 800.0);
    // Old and current value are both 1: glass alone is no reason for a correction, only a change
    // is.
    s.tall->F_SL(kVorwert, 1);
    s.tall->AddLong(PID_GLASS_TOP_PLATE, 1, true);
    s.right.lower->F_SL(kVorwert, 0);
    s.right.lower->AddLong(PID_GLASS_TOP_PLATE, 1, true);  // changed, but its row says it is the lower element ("2")
    Check(s.tall, 600.0);
    Check(s.right.lower, 800.0);
    EXPECT_DOUBLE_EQ(s.tall->GetDimZ(), 681.0);
    EXPECT_DOUBLE_EQ(s.right.lower->GetDimZ(), 400.0);
    EXPECT_FALSE(s.tall->ExistsLongLocal(PID_TARVO_GROUP_MARK));
    EXPECT_FALSE(s.right.lower->ExistsLongLocal(PID_TARVO_GROUP_MARK));
}

// There is nothing to compare; the test passes when the call returns without touching the null
// pointer.
TEST_F(HeightGroupTest, NullLowboardIsIgnored) { Check(nullptr, 800.0); }

}  // namespace
}  // namespace stack_test
