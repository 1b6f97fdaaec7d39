// The automatic under-glazing option of panel and open carcasses, and the continuous-panel marks of a FALVE
// sideboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroKeys.h"
#include "tests/panels/PanelScene.h"

namespace panels_test {

using namespace atrivo::test;
namespace {


class UnderGlazingTest : public PanelTest {};

// Set-up type and depth are decided first and beat even choice 1; these are also the cases that
// lose the capability key. After them an explicit choice wins: 1 gives "APU" at height 500, and 0
// gives "KEINE" at 1200. Only without a choice do the height and, for open carcasses and display
// cabinets, the run counter and the neighbour decide.
TEST_F(UnderGlazingTest, OptionFollowsSetUpTypeDepthHeightChoiceAndRunCounter) {
    struct Case {
        const char* name;
        QvLong classId;
        double depth;
        double height;      // world height of the carcass's lowest corner
        QvLong choice;      // -1 = none given
        const char* setUp;  // ERP set-up type
        QvLong runs;        // run counter of this session before the rule
        bool platedPanelCarcassBeside;
        const char* expected;
        bool keyStays;
    };
    // The height limit is inclusive: 1100 gives "APU" and 1099.9 gives "KEINE". For the open
    // carcass both conditions are needed: four runs beside a plated panel carcass are too few, and
    // five runs alone do not help either.
    const std::vector<Case> cases = {
        {"floor-standing type beats choice 1", klasse::BLENDENKORPUS, 356, 1200, 1, "SOCKEL", 0, false, "KEINE", false},
        {"feet", klasse::BLENDENKORPUS, 356, 1200, -1, "ALUFUSS", 0, false, "KEINE", false},
        {"edge feet", klasse::KORPUS_OFFEN, 356, 1200, -1, "EDGEFUSS", 0, false, "KEINE", false},
        {"foot frame", klasse::BLENDENKORPUS, 356, 1200, -1, "FUSSGESTELL", 0, false, "KEINE", false},
        {"depth 497 beats choice 1", klasse::BLENDENKORPUS, 497, 1200, 1, "", 0, false, "KEINE", false},
        {"a type that only begins with SOCKEL is not floor-standing", klasse::BLENDENKORPUS, 356, 1200, -1, "SOCKEL_X", 0,
         false, "APU", true},
        {"panel carcass high enough", klasse::BLENDENKORPUS, 356, 1200, -1, "", 0, false, "APU", true},
        {"panel carcass exactly at 1100", klasse::BLENDENKORPUS, 356, 1100, -1, "", 0, false, "APU", true},
        {"panel carcass just below 1100", klasse::BLENDENKORPUS, 356, 1099.9, -1, "", 0, false, "KEINE", true},
        {"panel carcass low with choice 1", klasse::BLENDENKORPUS, 356, 500, 1, "", 0, false, "APU", true},
        {"panel carcass high with choice 0", klasse::BLENDENKORPUS, 356, 1200, 0, "", 0, false, "KEINE", true},
        {"open carcass before its fifth run", klasse::KORPUS_OFFEN, 356, 1200, -1, "", 4, true, "KEINE", true},
        {"open carcass from its fifth run beside a plated panel carcass", klasse::KORPUS_OFFEN, 356, 1200, -1, "", 5, true,
         "APU", true},
        {"open carcass from its fifth run alone", klasse::KORPUS_OFFEN, 356, 1200, -1, "", 5, false, "KEINE", true},
        {"open carcass beside a plated panel carcass with choice 0", klasse::KORPUS_OFFEN, 356, 1200, 0, "", 5, true, "KEINE",
         true},
        {"open carcass low with choice 1", klasse::KORPUS_OFFEN, 356, 500, 1, "", 0, false, "APU", true},
        {"display cabinet from its fifth run beside a plated panel carcass", klasse::VITRINE, 356, 1200, -1, "", 5,
         true, "APU", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* carcass = Carcass(c.classId, {600, c.depth, 500}, {0, 0, c.height});
        if (c.platedPanelCarcassBeside) {
            // Spans x -600 to 0 and so touches the left end of the carcass, at the same height and
            // with the same depth.
            CPO_QV* panel = Carcass(klasse::BLENDENKORPUS, {600, c.depth, 500}, {-600, 0, c.height});
            // This child is what makes the neighbour count as plated.
            GetQvMc()->CreateOrGetChildLO(1150, 0, panel, klasse::DECKPLATTE_UNTEN, "zelvaro");
        }
        // The counter is raised before the rule is called, because the rule reads it to tell the
        // fifth run from the earlier ones.
        RunUntil(carcass, c.runs);
        Neighbours(carcass);
        // With -1 the value stays absent, which differs from an explicit 0: the panel carcass at
        // 1200 gets "APU" without a choice but "KEINE" with 0.
        if (c.choice >= 0) carcass->AddLong(PID_UNDER_GLAZING_CHOICE, c.choice);
        carcass->F_SS(FN_ZELVARO_ERP_AUFSTELLART_S, c.setUp);

        Util().UnterverglasungSetzenAutomatik(carcass);

        EXPECT_EQ(carcass->GetStringLocal(kUnderGlazingId, "(none)"), c.expected);
        // "KEINE" alone does not tell whether the carcass is still capable of the option. A panel
        // carcass that is too low keeps the key, while one with feet loses it.
        EXPECT_EQ(carcass->IfIsKey(PID_UNDER_GLAZING_CAPABLE), c.keyStays);
    }
}

TEST_F(UnderGlazingTest, TheWholeCarcassGetsTheUnderGlazingPolygon) {
    CPO_QV* carcass = Carcass(klasse::BLENDENKORPUS, {600, 356, 500}, {0, 0, 1200});
    // Reaches from 900 to 900 + 300 = 1200, so its top lies exactly at the underside of the
    // carcass, where the polygon is expected.
    CPO_QV* below = Box({600, 356, 300}, {0, 0, 900});
    Util().UnterverglasungSetzenAutomatik(carcass);

    // Set before the query so that it looks for the under-glazing polygon; the carcass touches the
    // box in any case.
    GetQvMc()->TouchInfoSetFilter(7900670);
    const QvLong contacts =
        GetQvMc()->TouchInfoGetRectangleInfo(below, below->GetP5(), below->GetP6(), below->GetP8(), 3);
    EXPECT_EQ(contacts, 1);
}

// Both marks have to go, or stay, on the sideboard and on its side panel alike, although the rule
// is called with the sideboard only.
TEST_F(UnderGlazingTest, ContinuousPanelMarksGoOnlyWithoutAStackPosition) {
    for (const char* stackPosition : {"", "U"}) {
        SCOPED_TRACE(stackPosition);
        // The first pass removes the marks, so the second needs fresh objects.
        Host().ResetScene();
        CPO_QV* sideboard = Place(klasse::FALVE_PO_SIDEBOARD).Dim({800, 400, 600}).At({0, 0, 0}).Body().Program("FALVE");
        CPO_QV* panel = Host().CreateObject(klasse::FALVE_SEITENBLENDE, sideboard);
        for (CPO_QV* obj : {sideboard, panel}) {
            obj->AddLong(7900924, 1);
            obj->AddLong(7900927, 1);
        }
        sideboard->AddString(kStackPositionId, stackPosition);

        Util().ResetDurchgehendeBlenden(sideboard);

        // An empty stack position counts as none; with "U" the marks must survive the call.
        const bool kept = std::string(stackPosition) == "U";
        for (CPO_QV* obj : {sideboard, panel}) {
            // Existence is checked rather than the value, so a mark reset to 0 would not count as
            // removed.
            EXPECT_EQ(obj->ExistsLongLocal(7900924), kept);
            EXPECT_EQ(obj->ExistsLongLocal(7900927), kept);
        }
    }
}

}  // namespace
}  // namespace panels_test
