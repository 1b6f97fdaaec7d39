// Side panels, cover-board helpers and under-glazing plates of panel and open carcasses over the open stretches
// of their faces.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/panels/PanelScene.h"

namespace panels_test {

using namespace atrivo::test;
namespace {

// The carcass of every scene: 600 wide, 400 deep, 630 high.
const QvPoint3 kSize = {600, 400, 630};

// A child the rule is expected to have made: its slot and its box in the carcass's frame.
struct Expected {
    QvLong first;
    QvLong second;
    // In the carcass's own frame, a negative x lies left of the carcass, a negative y in front of
    // it and a negative z below its bottom.
    QvPoint3 pos;
    // A height may be negative: one scene below expects -5 where a stretch has no room for a
    // panel.
    QvPoint3 dim;
};

// A top line the carcass asked for: its catalogue type, value and stretch along the carcass's width.
struct Line {
    // The key includes the suffix of the cable duct, so "DPL" and "DPL_KK" count as different
    // lines.
    std::string key;
    std::string value;
    double from;
    double to;
    // Lets whole vectors of lines be compared: the count and the order must match, and the stretch
    // ends must be exactly equal, with no tolerance.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a line's fields instead of its raw
// bytes when a comparison fails.
void PrintTo(const Line& l, std::ostream* os) { *os << "{" << l.key << ", " << l.value << ", " << l.from << ".." << l.to << "}"; }

// Reads what was requested of the carcass's top-line collection, in the order the collection holds
// it, not any geometry made from it.
std::vector<Line> LinesOf(CPO_QV* carcass) {
    std::vector<Line> lines;
    for (const CGenLines::KeyRequest& r : carcass->GetGenLines()->KeyRequests()) {
        lines.push_back({r.key, r.value, r.stretchStart, r.stretchEnd});
    }
    return lines;
}

class PanelsTest : public PanelTest {
protected:
    // "KEINE" is the value for scenes without an under-glazing plate, "APU" the one for scenes
    // that may get one. The position is the carcass's place in the scene, while the expected
    // children are given relative to it.
    static CPO_QV* PanelCarcass(QvPoint3 pos = {0, 0, 0}, const char* underGlazing = "KEINE",
                                QvPoint3 dim = kSize) {
        CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, dim, pos);
        carcass->AddString(kUnderGlazingId, underGlazing);
        return carcass;
    }
    // Fills the tables of all objects in the scene, not just the carcass under test, because a
    // rule may look at what a neighbour has beside it. Call it after the last object is placed and
    // before CreateBlenden; an object added later is not in the tables.
    static void RefreshAll(QvLong mask = 975) {
        for (CPO_QV* obj : Host().AllObjects()) Neighbours(obj, mask);
    }
    static void ExpectChild(CPO_QV* carcass, const Expected& e) {
        SCOPED_TRACE(testing::Message() << "slot " << e.first << "/" << e.second);
        CPO_QV* child = ChildInSlot(carcass, e.first, e.second);
        // A fatal assertion ends only this helper and not the calling test, so a caller that goes
        // on to use the same child has to check it for null itself.
        ASSERT_NE(child, nullptr);
        const QvPoint3 pos = {child->GetPosX(), child->GetPosY(), child->GetPosZ()};
        const QvPoint3 dim = {child->GetDimX(), child->GetDimY(), child->GetDimZ()};
        EXPECT_EQ(pos, e.pos);
        EXPECT_EQ(dim, e.dim);
    }
    static void ExpectNoChild(CPO_QV* carcass, QvLong first, QvLong second) {
        EXPECT_EQ(ChildInSlot(carcass, first, second), nullptr) << "slot " << first << "/" << second;
    }
};

TEST_F(PanelsTest, LonePanelCarcassGetsBothSidePanelsInFrontOfItsCoverBoard) {
    CPO_QV* carcass = PanelCarcass();
    RefreshAll();
    Util().CreateBlenden(carcass);

    // The projection of 28 is what moves the panels forward: they start at y -28 and are 400 + 28
    // = 428 deep.
    EXPECT_DOUBLE_EQ(carcass->F_GD(FN_ZELVARO_VORZUG_DECKBLATT_D, -1.0), 28.0);
    // The height runs from 1 above the bottom to 1 + 635 = 636, which is 6 above the carcass top
    // of 630. The left panel stands at x -6, its own width outside the face; the right one starts
    // at 600.
    ExpectChild(carcass, {1000, 0, {-6, -28, 1}, {6, 428, 635}});
    ExpectChild(carcass, {1050, 0, {600, -28, 1}, {6, 428, 635}});
    for (auto [slot, side] : {std::pair{1000, "L"}, std::pair{1050, "R"}}) {
        CPO_QV* panel = ChildInSlot(carcass, slot, 0);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetClassID(), HOST_KIND_GEOMETRY_CHILD);
        EXPECT_EQ(panel->GetStringLocal(1000, ""), "SEITENBLENDE");
        EXPECT_EQ(panel->GetStringLocal(7900660, ""), side);
        EXPECT_DOUBLE_EQ(panel->F_GD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, -1.0), 0.0);
    }
    // With "KEINE" no under-glazing plate is made; slot 1150 is where the scenes with "APU" find
    // it.
    ExpectNoChild(carcass, 1150, 0);
    EXPECT_EQ(LinesOf(carcass), (std::vector<Line>{{"DPL", "", 0, 600}}));
}

TEST_F(PanelsTest, TopLinesPerOpenTopStretchWithTheRearLinesOfTheRearCableDuct) {
    struct Case {
        const char* scene;
        QvLong duct;
        const char* constructionType;
        std::vector<Line> lines;
    };
    // The carcass placed on top covers 200 to 400 of the width, so 0..200 and 400..600 stay open.
    // With the duct set, each stretch gives three lines in a row, the first with the "_KK" suffix
    // that the catalogue holds for duct 1.
    const std::vector<Case> cases = {
        {"no duct", 0, "", {{"DPL", "", 0, 200}, {"DPL", "", 400, 600}}},
        {"rear duct",
         1,
         "",
         {{"DPL_KK", "", 0, 200},
          {"DPL_Hinten", "HINTEN", 0, 200},
          {"DPL_Hinten_Cutinfo", "", 0, 200},
          {"DPL_KK", "", 400, 600},
          {"DPL_Hinten", "HINTEN", 400, 600},
          {"DPL_Hinten_Cutinfo", "", 400, 600}}},
        {"construction type with its own top", 1, "Embrix_mittel", {}},
        {"another construction type", 0, "Embrix", {{"DPL", "", 0, 200}, {"DPL", "", 400, 600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* carcass = PanelCarcass();
        PanelCarcass({200, 0, 630}, "KEINE", {200, 400, 300});
        carcass->AddLong(7900622, c.duct);
        carcass->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, c.constructionType);
        // If CreateBlenden did not drop this line, it would show up as an extra entry in the
        // comparison, even in the case that expects no lines.
        ClGenTools::AddGenlineByKey(carcass, "DPL", "");  // a line of an earlier run
        RefreshAll();
        Util().CreateBlenden(carcass);

        EXPECT_EQ(LinesOf(carcass), c.lines);
        // Side panels do not depend on the top.
        ExpectChild(carcass, {1000, 0, {-6, -28, 1}, {6, 428, 635}});
    }
}

TEST_F(PanelsTest, OpenStretchesOfPanelCarcasses) {
    struct Case {
        const char* scene;
        // A function rather than a finished object, because the scene is reset at the start of
        // each case and the objects must be created after that.
        std::function<CPO_QV*()> build;  // returns the carcass
        std::vector<Expected> made;
        // Slots that must stay empty. A slot named in neither list is not checked.
        std::vector<std::pair<QvLong, QvLong>> notMade;
    };
    // A panel with nothing beside or above it runs from 1 to 636. When the carcass is raised and
    // has "APU", the panel starts at -6 instead, level with the underside of the 6 thick plate,
    // and is 636 + 6 = 642 high. The scenes at 19 and 19.002 enclose the height from which a
    // carcass counts as raised.
    const std::vector<Case> cases = {
        {"hanging with under-glazing: panels reach down past the plate",
         [] { return PanelCarcass({0, 0, 1200}, "APU"); },
         {{1000, 0, {-6, -28, -6}, {6, 428, 642}},
          {1050, 0, {600, -28, -6}, {6, 428, 642}},
          {1150, 0, {0, -28, -6}, {600, 428, 6}}},
         {}},
        {"under-glazing option at the floor: no plate",
         [] { return PanelCarcass({0, 0, 0}, "APU"); },
         {{1000, 0, {-6, -28, 1}, {6, 428, 635}}},
         {{1150, 0}}},
        {"under-glazing option exactly 19 above the floor: not raised, no plate",
         [] { return PanelCarcass({0, 0, 19}, "APU"); },
         {{1000, 0, {-6, -28, 1}, {6, 428, 635}}},
         {{1150, 0}}},
        {"under-glazing option 19.002 above the floor: raised, with its plate",
         [] { return PanelCarcass({0, 0, 19.002}, "APU"); },
         {{1000, 0, {-6, -28, -6}, {6, 428, 642}}, {1150, 0, {0, -28, -6}, {600, 428, 6}}},
         {}},
        {"a family member on the left over the whole height",
         [] {
             // The neighbour's right face lies at -600 + 600 = 0 and it is just as high, so no
             // stretch of the left face is open.
             PanelCarcass({-600, 0, 0});
             return PanelCarcass();
         },
         {{1050, 0, {600, -28, 1}, {6, 428, 635}}},
         {{1000, 0}}},
        {"an open carcass on the left up to 300: the panel runs from 302 to 636",
         [] {
             // The panel starts 2 above the neighbour's top: 300 + 2 = 302, and 636 - 302 = 334.
             Carcass(klasse::KORPUS_OFFEN, {600, 400, 300}, {-600, 0, 0});
             return PanelCarcass();
         },
         {{1000, 0, {-6, -28, 302}, {6, 428, 334}}},
         {{1002, 0}}},
        {"a panel carcass on the left up to 300: the panel starts above its panel",
         [] {
             // A panel carcass's own panel reaches 6 above its top, so the start moves up by 6
             // against the scene before: 300 + 6 + 2 = 308, and 636 - 308 = 328.
             PanelCarcass({-600, 0, 0}, "KEINE", {600, 400, 300});
             return PanelCarcass();
         },
         {{1000, 0, {-6, -28, 308}, {6, 428, 328}}},
         {}},
        {"a panel carcass on top reaching past the left end: panel stops 1 short",
         [] {
             // It covers -100 to 300 of the width, hence the left end of the top but not the
             // right. The left panel ends at 1 + 628 = 629, under the top of 630, while the right
             // one still reaches 636.
             PanelCarcass({-100, 0, 630}, "KEINE", {400, 400, 300});
             return PanelCarcass();
         },
         {{1000, 0, {-6, -28, 1}, {6, 428, 628}}, {1050, 0, {600, -28, 1}, {6, 428, 635}}},
         {}},
        {"hanging with under-glazing over a family member under its left half: plate under the right half only",
         [] {
             // Its top is at 900 + 300 = 1200, exactly the hanging carcass's bottom. Where it
             // supports the left end, the left panel starts at 1 as on the floor, and the plate
             // begins at 300.
             Carcass(klasse::KORPUS_OFFEN, {300, 400, 300}, {0, 0, 900});
             return PanelCarcass({0, 0, 1200}, "APU");
         },
         {{1000, 0, {-6, -28, 1}, {6, 428, 635}}, {1150, 0, {300, -28, -6}, {300, 428, 6}}},
         {{1152, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* carcass = c.build();
        RefreshAll();
        Util().CreateBlenden(carcass);
        for (const Expected& e : c.made) ExpectChild(carcass, e);
        for (auto [first, second] : c.notMade) ExpectNoChild(carcass, first, second);
    }
}

TEST_F(PanelsTest, UnderARaisedNeighbourWithUnderGlazingTheLeftListKeepsAnUnpairedEntry) {
    // The carcass above carries on its left a family member hanging with under-glazing, so the left list ends at
    // 623; a left neighbour over the whole height then leaves only that entry, which opens nothing.
    CPO_QV* carcass = PanelCarcass();
    PanelCarcass({0, 0, 630}, "KEINE", {600, 400, 300});
    PanelCarcass({-600, 0, 630}, "APU", {600, 400, 300});
    PanelCarcass({-600, 0, 0});
    RefreshAll();
    Util().CreateBlenden(carcass);

    ExpectNoChild(carcass, 1000, 0);
    // The carcass above covers the whole top, so the right panel ends at 629 instead of 636.
    ExpectChild(carcass, {1050, 0, {600, -28, 1}, {6, 428, 628}});
}

TEST_F(PanelsTest, CarcassOn315WideSidePanelsOfAWiderOpenCarcass) {
    // 327 is 315 plus 6 on either side, so this carcass spans -6 to 321 and also lies under the
    // side panels of the one above. Its top, 700 + 500, meets the upper carcass's bottom at 1200.
    CPO_QV* below = Carcass(klasse::KORPUS_OFFEN, {327, 400, 500}, {-6, 0, 700});
    below->AddDouble(10506, 315.0);
    CPO_QV* carcass = PanelCarcass({0, 0, 1200}, "APU", {315, 400, 630});
    RefreshAll(0xF);
    Util().CreateBlenden(carcass);

    ExpectChild(carcass, {1000, 0, {-6, -28, 1}, {6, 428, 635}});
    // The two sides differ only in where they start: 1 on the left and 8 on the right. Both end at
    // 636.
    ExpectChild(carcass, {1050, 0, {315, -28, 8}, {6, 428, 628}});
    ExpectNoChild(carcass, 1150, 0);
}

TEST_F(PanelsTest, OpenCarcassGetsItsPanelsUnconditionallyOnlyBeforeItsFifthRun) {
    // 4 and 5 lie on either side of the limit; 0 is a carcass that has not run at all.
    for (QvLong runs : {0, 4, 5}) {
        SCOPED_TRACE(runs);
        Host().ResetScene();
        CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kSize, {0, 0, 0});
        // Its own runs build no panels, so that only the call below decides.
        carcass->F_SL(FN_ZELVARO_KEINE_BLENDEN_L, 1);
        RunUntil(carcass, runs);
        RefreshAll();
        Util().CreateBlenden(carcass);

        EXPECT_DOUBLE_EQ(carcass->F_GD(FN_ZELVARO_VORZUG_DECKBLATT_D, -1.0), 0.0);
        if (runs < 5) {
            // Without a projection the panel keeps the carcass's depth of 400 and starts at y 0,
            // and it ends at 629, below the top, where a panel carcass's would reach 636.
            ExpectChild(carcass, {1000, 0, {-6, 0, 1}, {6, 400, 628}});
            ExpectChild(carcass, {1050, 0, {600, 0, 1}, {6, 400, 628}});
        } else {
            ExpectNoChild(carcass, 1000, 0);
            ExpectNoChild(carcass, 1050, 0);
        }
    }
}

TEST_F(PanelsTest, ThePanelCarcassReadsItsNeighboursAfreshOnlyAfterItsFifthRun) {
    for (QvLong runs : {5, 6}) {
        SCOPED_TRACE(runs);
        Host().ResetScene();
        // Both stand on the plinth of 19 their own runs would set them onto.
        CPO_QV* carcass = PanelCarcass({0, 0, 19});
        // Stops one run short, so that the RunEvent below is run number 5 or 6 and the neighbour
        // is placed just before it.
        RunUntil(carcass, runs - 1);
        PanelCarcass({-600, 0, 19});  // came after the tables were last filled
        Host().RunEvent(carcass);

        // Run 5 leaves the table as it was, without the new neighbour; run 6 fills it again and
        // finds one row.
        EXPECT_EQ(Table(carcass, "Nachbarn_links")->GetRowCount(), runs == 5 ? 0 : 1);
    }
}

TEST_F(PanelsTest, EarlyOpenCarcassGetsAPanelEvenOverAStretchWithoutHeight) {
    // A panel carcass beside it up to 626 leaves the stretch 626..630: its panel would start at 634 and end at 629.
    PanelCarcass({-600, 0, 0}, "KEINE", {600, 400, 626});
    CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kSize, {0, 0, 0});
    RefreshAll();
    Util().CreateBlenden(carcass);

    // The start is 626 + 6 + 2 = 634 and the end 630 - 1 = 629, so the height is 629 - 634 = -5.
    // The child is made all the same.
    ExpectChild(carcass, {1000, 0, {-6, 0, 634}, {6, 400, -5}});
}

TEST_F(PanelsTest, CoverBoardHelperOfAnOpenCarcassBesideAFreePanelCarcass) {
    for (const char* constructionType : {"", "Embrix_mittel"}) {
        SCOPED_TRACE(constructionType);
        Host().ResetScene();
        PanelCarcass({-600, 0, 0});
        CPO_QV* carcass = Carcass(klasse::KORPUS_OFFEN, kSize, {0, 0, 0});
        carcass->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, constructionType);
        RefreshAll();
        Util().CreateBlenden(carcass);

        if (std::string(constructionType).empty()) {
            // The helper begins 28 behind the carcass's front and is 400 - 28 = 372 deep. The two
            // offsets checked below give the stretch it covers, here the full width from 0 to 600.
            ExpectChild(carcass, {30, 1, {0, 28, 0}, {600, 372, 630}});
            EXPECT_EQ(ChildInSlot(carcass, 30, 1)->GetClassID(), klasse::BG_GENLINE_HELPER);
            EXPECT_DOUBLE_EQ(carcass->F_GD(FN_ZELVARO_DPL_OFFSET_LI_L, -1.0), 0.0);
            EXPECT_DOUBLE_EQ(carcass->F_GD(FN_ZELVARO_DPL_OFFSET_RE_L, -1.0), 600.0);
        } else {
            ExpectNoChild(carcass, 30, 1);
        }
        // Holds for both construction types: the open carcass asks for no top lines of its own,
        // with or without the helper.
        EXPECT_TRUE(LinesOf(carcass).empty());
    }
}

TEST_F(PanelsTest, InsideACombinationTheRuleReadsItsNeighboursAfresh) {
    for (bool inCombination : {false, true}) {
        SCOPED_TRACE(inCombination);
        Host().ResetScene();
        // With a null master both carcasses stand directly in the scene; otherwise they are
        // children of the same combination.
        CPO_QV* master = inCombination ? Host().CreateObject(HOST_CLASS_COMBINATION_MASTER) : nullptr;
        Carcass(klasse::BLENDENKORPUS, kSize, {-600, 0, 0}, master);
        CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, kSize, {0, 0, 0}, master);
        carcass->AddString(kUnderGlazingId, "KEINE");
        // The tables were last filled before the neighbour came.
        Util().CreateBlenden(carcass);

        // No refresh is made here on purpose. Outside a combination the rule trusts the old tables
        // and builds the left panel although a neighbour stands there; inside one it reads again,
        // finds the neighbour and leaves the panel out.
        if (inCombination) {
            ExpectNoChild(carcass, 1000, 0);
        } else {
            ExpectChild(carcass, {1000, 0, {-6, -28, 1}, {6, 428, 635}});
        }
    }
}

}  // namespace
}  // namespace panels_test
