// Stack position and neighbour compatibility: the stack-position code, the ZORELL contact check, the wall-hanger
// stacking check and the FALVE neighbour check, each on small scenes whose neighbour tables were refreshed first.
// Covered widths count the union of the contacts of live neighbours only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "host/GrivetDLL.h"
#include "tests/support/Scene.h"

namespace placement_test {

using namespace atrivo::test;
using PlacementTest = ContactSceneTest;
namespace {

constexpr QvLong kCarcass = klasse::KORPUS;
constexpr QvLong kPanelCarcass = klasse::BLENDENKORPUS;
constexpr QvLong kRack = klasse::TARVO_PO_GESTELL;
constexpr QvLong kSideboard = klasse::FALVE_PO_SIDEBOARD;
constexpr QvLong kOpenElement = klasse::FALVE_PO_OFFENES_ELEMENT;
// Property id of option 651 (stack position) in the test catalogue.
constexpr QvLong kStackCodeId = 7950651;

using Hints = std::vector<std::string>;

// A box given by its size and its lower corner, with width, depth and height along x, y and z. A
// box 300 high at z 0 therefore touches an element standing at z 300, which is how the scenes make
// or avoid a contact.
struct Placed {
    QvPoint3 dim, pos;
};

class StackingTest : public PlacementTest {
protected:
    void SetUp() override {
        PlacementTest::SetUp();
        // The id has to equal kStackCodeId and the program name the one Falve writes under 10500,
        // or the tests would read a property that the catalogue does not tie to option 651.
        LoadCatalogue(R"({"manufacturer": "zelvaro", "options": {"FALV": {"651": {"id": 7950651}}}})");
    }

    // A FALVE-programme element with construction type and mounting type.
    static CPO_QV* Falve(QvLong classId, QvPoint3 dim, QvPoint3 pos, const char* constructionType = "KORPUS",
                         const char* mounting = "") {
        CPO_QV* obj = Element(classId, dim, pos);
        obj->AddString(10500, "FALV", true);
        obj->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, constructionType);
        // An empty mounting type is not written at all, so such an element lacks the property
        // instead of holding an empty text.
        if (*mounting) obj->AddString(7900861, mounting, true);
        return obj;
    }

    // The checks work on the neighbour tables, so this has to run after the last element is
    // placed. 0xF asks for all four sides; further down 0xC limits the refresh to below and above,
    // and 0x8 to below.
    static void RefreshAll() {
        for (CPO_QV* obj : Host().AllObjects()) Util().CheckNeighboursAndWriteToTable(obj, 0xF);
    }

    // Keeps two states apart: an absent key gives an empty text, while a key without a string
    // gives "<no string>", so a half-written property cannot pass for a removed one.
    static std::string StackCode(CPO_QV* obj) {
        return obj->IfIsKey(kStackCodeId) ? obj->GetStringLocal(kStackCodeId, "<no string>") : "";
    }
};

// ----- stack position -----------------------------------------------------------------------------------------------

TEST_F(StackingTest, StackOfWallHungAndTwoStackedElementsIsBottomMiddleTop) {
    CPO_QV* lowest = Falve(kSideboard, {800, 400, 500}, {0, 0, 0}, "KORPUS", "WH");
    CPO_QV* middle = Falve(kSideboard, {800, 400, 300}, {0, 0, 500}, "KORPUS", "ST");
    // The heights add up without a gap: the lowest ends at 500, the middle one reaches from 500 to
    // 800 and this one starts at 800. Only the middle one thus has contacts on both sides.
    CPO_QV* top = Falve(kSideboard, {800, 400, 300}, {0, 0, 800}, "KORPUS", "ST");
    RefreshAll();
    for (CPO_QV* obj : {lowest, middle, top}) Util().SetStapelPositionMerkmal(obj);
    EXPECT_EQ(StackCode(lowest), "U");
    EXPECT_EQ(StackCode(middle), "M");
    EXPECT_EQ(StackCode(top), "O");
}

TEST_F(StackingTest, StackPositionIsRemovedWhereNoRuleGivesOne) {
    struct Case {
        const char* situation;
        const char* ownMounting;
        const char* aboveMounting;  // null: nothing above
        bool below;
    };
    const std::vector<Case> cases = {
        {"single stacked element with nothing below", "ST", nullptr, false},
        {"element under a wall-hung element", "WH", "WH", false},
        {"element without mounting type and nothing around", "", nullptr, false},
        {"stacked element with something above but nothing below", "ST", "ST", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        Host().ResetScene();
        // The element fills z 300 to 800, so the optional one at z 800 rests directly on it, while
        // the space under z 300 stays empty.
        CPO_QV* element = Falve(kSideboard, {800, 400, 500}, {0, 0, 300}, "KORPUS", c.ownMounting);
        if (c.aboveMounting) Falve(kSideboard, {800, 400, 300}, {0, 0, 800}, "KORPUS", c.aboveMounting);
        // A stale "U" is planted first, so the expectations prove that the call removes an old
        // code and not merely that it writes none.
        element->AddKey(kStackCodeId);
        element->AddString(kStackCodeId, "U", true);
        RefreshAll();
        Util().SetStapelPositionMerkmal(element);
        EXPECT_FALSE(element->IfIsKey(kStackCodeId));
        EXPECT_FALSE(element->ExistsStringLocal(kStackCodeId));
    }
}

// ----- ZORELL contact -----------------------------------------------------------------------------------------------

TEST_F(StackingTest, RaisedZorellCarcassNeedsFullWidthContactBelowOrAbove) {
    struct Case {
        const char* scene;
        double z;
        double height;
        std::vector<Placed> below;
        std::vector<Placed> above;
        Hints hints;
    };
    // What counts is the covered stretch, not the sum of lengths. Boxes above at 0 to 600 and 200
    // to 600 add up to 1000 mm, but their union ends at 600 and leaves 600 to 800 open, so hint 33
    // comes. Full cover on one side is enough, even with half cover on the other. The last case
    // has no contact either and still gets no hint, because its carcass is 300 high instead of
    // 200.
    const std::vector<Case> cases = {
        {"on the floor without neighbours", 0, 200, {}, {}, {}},
        {"within 0.001 mm of the floor", 0.0005, 200, {}, {}, {}},
        {"raised without neighbours", 300, 200, {}, {}, {"33"}},
        {"raised, carried below over half its width", 300, 200, {{{400, 400, 300}, {0, 0, 0}}}, {}, {"33"}},
        {"raised, half below, full width above",
         300,
         200,
         {{{400, 400, 300}, {0, 0, 0}}},
         {{{800, 400, 100}, {0, 0, 500}}},
         {}},
        {"raised, two boxes below covering 400 mm each",
         300,
         200,
         {{{400, 400, 300}, {0, 0, 0}}, {{400, 400, 300}, {400, 0, 0}}},
         {},
         {}},
        {"raised, one box below overhanging both ends", 300, 200, {{{1000, 400, 300}, {-100, 0, 0}}}, {}, {}},
        {"raised, two boxes below in the same place covering the left half twice",
         300,
         200,
         {{{400, 400, 300}, {0, 0, 0}}, {{400, 400, 300}, {0, 0, 0}}},
         {},
         {"33"}},
        {"raised, two overlapping boxes above whose lengths add up to more than the width but leave a gap",
         300,
         200,
         {},
         {{{600, 400, 100}, {0, 0, 500}}, {{400, 400, 100}, {200, 0, 500}}},
         {"33"}},
        {"raised 300 mm high carcass", 300, 300, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* element = Element(kCarcass, {800, 400, c.height}, {0, 0, c.z});
        // Boxes below are 300 high from the floor and end at the element's underside; those above
        // start at z 500, which is 300 plus the element's height of 200.
        for (const Placed& p : c.below) Box(p.dim, p.pos);
        for (const Placed& p : c.above) Box(p.dim, p.pos);
        Util().CheckNeighboursAndWriteToTable(element, 0xC);
        Util().KontaktPruefungZorell_SK(element);
        // The whole list is compared, so a hint raised twice or an additional one fails the case
        // too.
        EXPECT_EQ(Host().Hints(element), c.hints);
    }
}

TEST_F(StackingTest, ZorellContactOfANeighbourThatNoLongerExistsCountsForNothing) {
    CPO_QV* element = Element(kCarcass, {800, 400, 200}, {0, 0, 300});
    CPO_QV* support = Box({800, 400, 300}, {0, 0, 0});
    Util().CheckNeighboursAndWriteToTable(element, 0xC);
    // Makes sure the support was recorded as a contact before it is deleted; otherwise hint 33
    // would also appear if the refresh had simply missed it.
    ASSERT_EQ(Rows(element, Nachbarn_unten).size(), 1u);
    // The table is deliberately not refreshed after this, so the check itself has to notice that
    // the neighbour is gone.
    Host().DeleteObject(support);
    Util().KontaktPruefungZorell_SK(element);
    EXPECT_EQ(Host().Hints(element), (Hints{"33"}));
}

// ----- wall-hung stacking -------------------------------------------------------------------------------------------

TEST_F(StackingTest, WallHungElementIsNotCarriedUnlessItsWidthIsCoveredOrARackCarriesIt) {
    struct Support {
        QvLong classId;
        Placed box;
        bool wallHanger = false;
    };
    struct Case {
        const char* scene;
        QvLong elementClass;
        std::vector<Support> below;
        // The expected return value of the check: true means the element is not carried, so a
        // sufficient support shows as false.
        bool notCarried;
    };
    const Placed left{{400, 400, 300}, {0, 0, 0}};
    const Placed right{{400, 400, 300}, {400, 0, 0}};
    const Placed full{{800, 400, 300}, {0, 0, 0}};
    // The element is 800 wide. Two carcasses of 400 side by side cover it, one of 600 does not,
    // and two in the same place cover only 0 to 400 although their lengths add up to 800. Class
    // decides before width in some cases: a rack carries with half the width, while a panel
    // carcass on a plain carcass is refused despite full cover.
    const std::vector<Case> cases = {
        {"nothing below", kCarcass, {}, true},
        {"two carcasses covering 400 mm each", kCarcass, {{kCarcass, left}, {kCarcass, right}}, false},
        {"one carcass covering 600 mm", kCarcass, {{kCarcass, {{600, 400, 300}, {0, 0, 0}}}}, true},
        {"a rack covering half: carried at once", kCarcass, {{kRack, left}}, false},
        {"a host box covering the width", kCarcass, {{0, full}}, false},
        {"panel carcass on a plain carcass: at once", kPanelCarcass, {{kCarcass, full}}, true},
        {"panel carcass on a panel carcass", kPanelCarcass, {{kPanelCarcass, full}}, false},
        {"on a wall-hung panel carcass", kCarcass, {{kPanelCarcass, full, true}}, true},
        {"panel carcass on a rack", kPanelCarcass, {{kRack, full}}, false},
        {"two carcasses in the same place covering the left half twice",
         kCarcass,
         {{kCarcass, left}, {kCarcass, left}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* element = Element(c.elementClass, {800, 400, 500}, {0, 0, 300});
        for (const Support& s : c.below) {
            CPO_QV* support = Element(s.classId, s.box.dim, s.box.pos);
            // The mark is set only on supports that are wall-hung themselves. It turns a panel
            // carcass covering the full width into one that does not carry.
            if (s.wallHanger) support->AddLong(7900668, 1, true);
        }
        Util().CheckNeighboursAndWriteToTable(element, 0x8);
        EXPECT_EQ(Util().PruefeWandhaengerStapelsituation(element), c.notCarried);
    }
}

TEST_F(StackingTest, WallHungCoverFromANeighbourThatNoLongerExistsCountsForNothing) {
    CPO_QV* element = Element(kCarcass, {800, 400, 500}, {0, 0, 300});
    Element(kCarcass, {400, 400, 300}, {0, 0, 0});
    CPO_QV* rightSupport = Element(kCarcass, {400, 400, 300}, {400, 0, 0});
    Util().CheckNeighboursAndWriteToTable(element, 0x8);
    // With both supports alive 400 + 400 covers the 800 mm, so the later change of result can only
    // come from the deletion.
    ASSERT_FALSE(Util().PruefeWandhaengerStapelsituation(element));
    Host().DeleteObject(rightSupport);
    ASSERT_EQ(Rows(element, Nachbarn_unten).size(), 2u) << "the table still holds the deleted support's row";
    // Two rows remain but only the left support is alive, so 400 of 800 mm count and the element
    // is no longer carried.
    EXPECT_TRUE(Util().PruefeWandhaengerStapelsituation(element));
}

// ----- FALVE neighbours ---------------------------------------------------------------------------------------------

TEST_F(StackingTest, SideboardBetweenMatchingOpenElementsRaisesNothing) {
    CPO_QV* sideboard = Falve(kSideboard, {800, 400, 500}, {0, 0, 0});
    Falve(kOpenElement, {400, 400, 500}, {-400, 0, 0});
    // The sideboard spans x 0 to 800. The left element ends at 0 and this one starts at 800, so
    // both touch it, with the same height and construction type.
    Falve(kOpenElement, {400, 400, 500}, {800, 0, 0});
    RefreshAll();
    Util().CheckFalveNeighbourModelType(sideboard);
    EXPECT_TRUE(Host().Hints(sideboard).empty());
}

TEST_F(StackingTest, SideboardCarryingATopUnitIsComparedByTheHeightOfItsStack) {
    CPO_QV* sideboard = Falve(kSideboard, {800, 400, 500}, {0, 0, 0});
    // This unit raises the stack to 800, the height of the left open element. Compared by its own
    // 500 the sideboard would not match.
    Falve(kSideboard, {800, 400, 300}, {0, 0, 500}, "KORPUS", "ST");
    Falve(kOpenElement, {400, 400, 800}, {-400, 0, 0});
    RefreshAll();
    Util().CheckFalveNeighbourModelType(sideboard);
    EXPECT_TRUE(Host().Hints(sideboard).empty()) << "stack 500 + 300 matches the open element";

    Falve(kOpenElement, {400, 400, 500}, {800, 0, 0});
    Host().BeginCycle();
    // The right element was added after the first refresh, so without a second one the sideboard's
    // table would hold no row for it and no 88 could be raised.
    RefreshAll();
    Util().CheckFalveNeighbourModelType(sideboard);
    EXPECT_EQ(Host().Hints(sideboard), (Hints{"88"})) << "the stack is taller than the right open element";
}

TEST_F(StackingTest, FalveNeighbourFindingsArePerNeighbour) {
    struct Case {
        const char* scene;
        QvLong elementClass;
        const char* elementType;
        const char* elementCode;
        std::vector<Placed> left;
        std::vector<Placed> right;
        const char* neighbourType;
        const char* neighbourCode;
        QvLong neighbourClass;
        Hints hints;
    };
    const Placed left500{{400, 400, 500}, {-400, 0, 0}};
    const Placed right500{{400, 400, 500}, {800, 0, 0}};
    const Placed right300{{400, 400, 300}, {800, 0, 0}};
    // Hint 87 comes once per neighbour of another construction type, hence twice in the first
    // case. Hint 88 marks a lower neighbour, such as 300 beside 500, and an open element gets it
    // once even when both sides are lower. Hint 106 needs a code on the neighbour and none on the
    // sideboard; two differing codes raise nothing. In the last case 300 + 200 stacked on one side
    // equals the element's 500, so the side matches.
    const std::vector<Case> cases = {
        {"construction type differs from both neighbours", kSideboard, "KORPUS", "", {left500}, {right500},
         "REGAL", "", kSideboard, {"87", "87"}},
        {"sideboard beside a lower sideboard", kSideboard, "KORPUS", "", {}, {right300}, "KORPUS", "", kSideboard,
         {"88"}},
        {"sideboard without a stack code beside one with a code", kSideboard, "KORPUS", "", {}, {right500},
         "KORPUS", "U", kSideboard, {"106"}},
        {"both with a stack code", kSideboard, "KORPUS", "M", {}, {right500}, "KORPUS", "U", kSideboard, {}},
        {"open element beside a lower open element: one 88 for the side", kOpenElement, "KORPUS", "", {},
         {right300}, "KORPUS", "U", kOpenElement, {"88"}},
        {"open element lower on both sides: the left side alone is reported", kOpenElement, "KORPUS", "",
         {{{400, 400, 300}, {-400, 0, 0}}}, {right300}, "KORPUS", "", kSideboard, {"88"}},
        {"open element beside two stacked neighbours of its height", kOpenElement, "KORPUS", "",
         {{{400, 400, 300}, {-400, 0, 0}}, {{400, 400, 200}, {-400, 0, 300}}}, {}, "KORPUS", "", kSideboard, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* element = Falve(c.elementClass, {800, 400, 500}, {0, 0, 0}, c.elementType);
        // The code is written directly and not through SetStapelPositionMerkmal, so each case
        // controls it regardless of how the elements are really stacked.
        if (*c.elementCode) element->AddString(kStackCodeId, c.elementCode, true);
        std::vector<Placed> neighbours = c.left;
        // The side is not passed on: after merging, only the x position makes a neighbour a left
        // or a right one.
        neighbours.insert(neighbours.end(), c.right.begin(), c.right.end());
        for (const Placed& p : neighbours) {
            CPO_QV* n = Falve(c.neighbourClass, p.dim, p.pos, c.neighbourType);
            if (*c.neighbourCode) n->AddString(kStackCodeId, c.neighbourCode, true);
        }
        RefreshAll();
        Util().CheckFalveNeighbourModelType(element);
        EXPECT_EQ(Host().Hints(element), c.hints);
    }
}

TEST_F(StackingTest, StackedOpenElementOnAnOpenElementGets104AndNoNeighbourCheck) {
    Falve(kOpenElement, {400, 400, 500}, {0, 0, 0});
    CPO_QV* upper = Falve(kOpenElement, {400, 400, 300}, {0, 0, 500}, "KORPUS", "ST");
    // Its type REGAL and its lower height would each give the neighbour check something to report,
    // so a result of 104 alone shows that this check was left out.
    Falve(kSideboard, {400, 400, 100}, {400, 0, 500}, "REGAL");  // beside the upper one, of another type
    RefreshAll();
    // Without this the missing neighbour hints could also mean that the two elements do not touch.
    ASSERT_EQ(Rows(upper, Nachbarn_rechts).size(), 1u);
    Util().CheckFalveNeighbourModelType(upper);
    EXPECT_EQ(Host().Hints(upper), (Hints{"104"}));
}

TEST_F(StackingTest, FalveCheckRunsInsideTheTraceGuard) {
    CPO_QV* sideboard = Falve(kSideboard, {800, 400, 500}, {0, 0, 0});
    RefreshAll();
    Util().CheckFalveNeighbourModelType(sideboard);
    const auto lines = _QVLineTracer.LastLines();
    // Any position among the last lines will do, but the level has to be 1, so an entry of the
    // same name nested deeper does not count.
    const bool entered = std::any_of(lines.begin(), lines.end(), [](const CQvLineTracer::Line& l) {
        return l.name == "ZelvaroUtil::CheckFalveNeighbourModelType" && l.level == 1;
    });
    EXPECT_TRUE(entered);
}

}  // namespace
}  // namespace placement_test
