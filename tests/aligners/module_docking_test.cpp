// Module-to-module docking: by drop side and by pick zone, the TARVO form with its lowboard pairs and 12 mm above a
// standing wall unit, the VESKA form with its side-panel distance, the height reset and the refusals.
#include <gtest/gtest.h>

#include <string>

#include "host/LogTrail.h"
#include "tests/aligners/AlignerScene.h"
#include "tests/support/Docking.h"

namespace aligner_test {

using namespace atrivo::test;
namespace {

using ModuleToModuleTest = AlignerTest;

// Targets are the module's origin in the hit's frame: left is minus the module's width (-600),
// right the hit's width (900), on top the hit's height (600), below minus the module's height
// (-300). The pick point is the same in all four rows, and by the zone rules tested further down
// it would mean centred on top, (150, 50, 600), so a row passes only if the drop side decides.
TEST_F(ModuleToModuleTest, DocksOnTheDropSide) {
    const DockCase cases[] = {
        {"left", kDropLinks, {}, {-600, kY, 0}},
        {"right", kDropRechts, {}, {900, kY, 0}},
        {"on top", kDropOben, {}, {0, kY, 600}},
        {"below", kDropUnten, {}, {0, kY, -300}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::KORPUS, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 1);
        SetDrop(hit, c.side, {450, 0, 300});
        ExpectPlaced(ModuleToModule(), modul, c.ziel, 300);
    }
}

// The drop is the same as in the "below" row above, which is placed at z = -300. Here the hit is
// made with Element at kTrefferOrt instead of with Treffer, and the aligner has to refuse.
TEST_F(ModuleToModuleTest, BelowAHitOnTheFloorThereIsNoPlace) {
    // The hit stands on the floor: below it the module would reach under the floor.
    CPO_QV* hit = Element(klasse::KORPUS, kTrefferMasse, kTrefferOrt);
    CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 1);
    SetDrop(hit, kDropUnten, {450, 0, 300});
    ExpectDeclined(ModuleToModule(), modul);
}

// The width is read first: x below 180 docks left, from 720 on right. There the height third sets
// z: 0, (600 - 300) / 2 = 150, or 600 - 300 = 300. In between, the height half chooses on top or
// below, and the width third sets x: 0, (900 - 600) / 2 = 150, or 900 - 600 = 300. A point exactly
// on 180 belongs to the middle, one on 720 to the right fifth, and z = 300 to the upper half.
TEST_F(ModuleToModuleTest, DocksByThePickedZoneWithItsBoundaries) {
    // Fifths of the width: 180 and 720; thirds: 300 and 600. Thirds of the height: 200 and 400; half: 300.
    const DockCase cases[] = {
        {"left fifth, lower third: bottoms flush", 0, {179.99, 0, 100}, {-600, kY, 0}},
        {"left fifth, middle third: centred", 0, {10, 0, 300}, {-600, kY, 150}},
        {"left fifth, upper third: tops flush", 0, {10, 0, 400.01}, {-600, kY, 300}},
        {"exactly one fifth is the middle: left-aligned on top", 0, {180, 0, 300}, {0, kY, 600}},
        {"exactly four fifths is the right fifth", 0, {720, 0, 100}, {900, kY, 0}},
        {"middle, right third, lower half: right-aligned below", 0, {719.99, 0, 299.99}, {300, kY, -300}},
        {"middle, centre third: centred on top", 0, {450, 0, 500}, {150, kY, 600}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::KORPUS, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 0);
        // With 0 as the last argument of Modul the pick point decides, so the unknown side is no
        // reason to refuse. With 1 there, the same side is declined in the tests below.
        SetDrop(hit, kDropUnbekannt, c.pick);
        ExpectPlaced(ModuleToModule(), modul, c.ziel, 300);
    }
}

// The quarter turn takes (900, 50) to (-50, 900). Added to the hit's origin (3000, 1000, 200) this
// gives (2950, 1900, 200); z is not affected by the turn. The module also takes over the 90
// degrees and keeps its height of 300.
TEST_F(ModuleToModuleTest, PlacesInTheHitsFrameAndTakesItsRotation) {
    CPO_QV* hit = Element(klasse::KORPUS, kTrefferMasse, {3000, 1000, 200}, 90);
    CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 1);
    SetDrop(hit, kDropRechts, {});
    EXPECT_TRUE(Util().SetAlignModuleToModule(modul));
    // Target (900, 50, 0) in the hit's frame, turned a quarter: x along world +Y, y along world -X.
    ExpectPose(modul, {{3000 - 50, 1000 + 900, 200}, 90, 300});
}

TEST_F(ModuleToModuleTest, ResetsTheHeightOnlyWhenItPlacesAndNeverToNothing) {
    struct HeightCase {
        const char* name;
        double initDz;      // 0 = none
        double hoehe10510;  // 0 = none
        double hoehe;
    };
    // The rows fix the order of precedence: the initial height wins over the 10510 value (350
    // although 420 is there too), that value wins over the current height, and with neither the
    // module keeps its 300 instead of shrinking to 0.
    const HeightCase cases[] = {
        {"initial height", 350, 420, 350},
        {"inherited 10510 without initial height", 0, 420, 420},
        {"neither: the height stays", 0, 0, 300},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // a master on the plain base steps, so that only the aligner sets the height
        CPO_QV* hit = Treffer(klasse::KORPUS_METALL, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::KORPUS_METALL, kModulMasse, 1);
        if (c.initDz != 0) modul->F_SD(FN_ZELVARO_INIT_DZ_D, c.initDz);
        if (c.hoehe10510 != 0) modul->AddDouble(HOST_ID_HEIGHT_MAX, c.hoehe10510, true);
        modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);

        // The refused drop comes first and on the same module, so an aligner that cleared the
        // plinth feature before deciding would be caught here.
        SetDrop(hit, kDropUnbekannt, {});
        ExpectDeclined(ModuleToModule(), modul);
        EXPECT_TRUE(modul->FeatureExistsFeatureLocal(FN_ZELVARO_KORPUS_SOCKELHOEHE_D));

        // Docking below makes the height show twice, in the module's height and in its z. The
        // reset has to come before the position is worked out: a module grown to 350 but placed
        // for its old 300 would stand at z = -300 and reach 50 into the hit.
        SetDrop(hit, kDropUnten, {});
        ExpectPlaced(ModuleToModule(), modul, {0, kY, -c.hoehe}, c.hoehe);
        // Only the value 80 is ruled out. What is read in its place is left open, since the
        // feature may still get a value from elsewhere than the element itself.
        EXPECT_NE(modul->F_GD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, -1), 80) << "the element's own plinth height is gone";
    }
}

// The first three rows use a side that is otherwise placed, so the missing hit, the host class or
// the contact face must be what causes the refusal. In the last row the side itself is the cause;
// its point (450, 200, 300) lies on no face of the 900 × 450 × 600 hit.
TEST_F(ModuleToModuleTest, DeclinesWithoutHitOnARefusedHitAndOnAnUnknownDropSide) {
    struct Refusal {
        const char* name;
        QvLong hitClass;
        bool contactFace;
        QvLong side;
        bool hit;
    };
    const Refusal cases[] = {
        {"no hit", klasse::KORPUS, false, kDropOben, false},
        {"host class 90013", HOST_CLASS_DROP_REFUSED, false, kDropOben, true},
        {"contact face set", klasse::KORPUS, true, kDropOben, true},
        {"unknown drop side: the pick point lies inside the hit", klasse::KORPUS, false, kDropUnbekannt, true},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(c.hitClass, kTrefferMasse);
        if (c.contactFace) hit->F_SS(QV_CFT, "3");
        CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 1);
        // An initial height different from the current 300 and a plinth height give a premature
        // reset something to change.
        modul->F_SD(FN_ZELVARO_INIT_DZ_D, 350);
        modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
        // The hit is created in the "no hit" row as well; only the drop does not name it.
        SetDrop(c.hit ? hit : nullptr, c.side, {450, 200, 300});
        ExpectDeclined(ModuleToModule(), modul);
    }
}

// A module made with Element, without a placer type, has to behave like one with type 1. By zone,
// the point (450, 0, 590) would give (150, 50, 600); the drop side gives x = -600 and z = 0.
TEST_F(ModuleToModuleTest, WithoutPlacerTypeTheModuleDocksOnTheDropSide) {
    CPO_QV* hit = Treffer(klasse::KORPUS, kTrefferMasse);
    CPO_QV* modul = Element(klasse::KORPUS, kModulMasse, {5000, 0, 0});
    SetDrop(hit, kDropLinks, {450, 0, 590});  // a pick zone would put it on top
    ExpectPlaced(ModuleToModule(), modul, {-600, kY, 0}, 300);
}

// ---- TARVO --------------------------------------------------------------------------------------------------

using ModuleToModuleTarvoTest = AlignerTest;

TEST_F(ModuleToModuleTarvoTest, TwoLowboardsAlwaysDockSideBySide) {
    // A named object lives until the end of the test and so spans both loops; an unnamed temporary
    // would be gone after this line.
    const OhneLowboardablauf nurDieRegel;
    // Two lowboards are not stacked: a drop on top becomes right (x = 900) and a drop below
    // becomes left (x = -600), both with z = 0.
    const DockCase bySide[] = {
        {"16 puts it on the right", kDropOben, {}, {900, kY, 0}},
        {"32 puts it on the left", kDropUnten, {}, {-600, kY, 0}},
    };
    for (const DockCase& c : bySide) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::TARVO_LOWBOARD, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::TARVO_LOWBOARD, kModulMasse, 1);
        SetDrop(hit, c.side, {});
        ExpectPlaced(ModuleToModuleTarvo(), modul, c.ziel, 300);
    }
    // Here the halves of the hit decide. x = 460 is past the middle at 450 and goes right, while
    // exactly 450 still counts as left. The high pick aligns the tops, 600 - 300 = 300; z = 300,
    // exactly half the height, still aligns the bottoms.
    const DockCase byZone[] = {
        {"on the top face, right half: right, tops flush", 0, {460, 200, 600}, {900, kY, 300}},
        {"on the front, left half, low: left, bottoms flush", 0, {450, 0, 300}, {-600, kY, 0}},
    };
    for (const DockCase& c : byZone) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::TARVO_LOWBOARD, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::TARVO_LOWBOARD, kModulMasse, 0);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleToModuleTarvo(), modul, c.ziel, 300);
    }
}

// The gap is added away from the hit: 600 + 12 = 612 on top, -300 - 12 = -312 below. Size means
// width and depth only, as the "same size" row is 300 high against 600 and still touches. On top,
// a hanging hit removes the gap; below, a hanging dropped module does.
TEST_F(ModuleToModuleTarvoTest, KeepsTwelveMillimetresToAStandingWallUnitOfAnotherSize) {
    struct WallCase {
        const char* name;
        QvPoint3 modulMasse;
        QvLong side;
        bool hitHangs;
        bool modulHangs;
        double z;
    };
    // Wall unit 900 × 450 × 600.
    const WallCase cases[] = {
        {"on top of a standing one of another width", {600, 450, 300}, kDropOben, false, false, 612},
        {"on top of a hanging one", {600, 450, 300}, kDropOben, true, false, 600},
        {"on top of one of the same size", {900, 450, 300}, kDropOben, false, false, 600},
        {"on top of one of another depth", {900, 400, 300}, kDropOben, false, false, 612},
        {"below, the dropped one standing", {600, 450, 300}, kDropUnten, false, false, -312},
        {"below, the dropped one hanging", {600, 450, 300}, kDropUnten, false, true, -300},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::TARVO_HAENGEELEMENT, kTrefferMasse);
        hit->AddLong(PID_WALL_UNIT_HANGING, c.hitHangs ? 1 : 0, true);
        CPO_QV* modul = Modul(klasse::KORPUS, c.modulMasse, 1);
        // The module gets the property only when it hangs, so leaving it unset has to count as
        // standing, just like the explicit 0 on the hit.
        if (c.modulHangs) modul->AddLong(PID_WALL_UNIT_HANGING, 1, true);
        SetDrop(hit, c.side, {});
        // The backs are flush, so y is the difference in depth: 0 for a module 450 deep, 50 for
        // one 400 deep.
        ExpectPlaced(ModuleToModuleTarvo(), modul, {0, 450 - c.modulMasse.y, c.z}, 300);
    }
}

// The face that was picked matters here, not just the zone. On the front face (y = 0) a low pick
// docks sideways only when it is less than 100 from a side edge; exactly 100 is already below. A
// pick at z = 600 is on the top face and gets 12 mm, one at z = 500 inside the hit does not. The
// last point lies on the front and bottom faces at once and only 50 from the edge, so the bottom
// has to be tested first or the module would go left. For on top and below, x follows the width
// thirds: 0, 150 or 300.
TEST_F(ModuleToModuleTarvoTest, PickZonesBesideOnTopAndBelow) {
    const DockCase cases[] = {
        {"middle third of the height, right half: right, tops flush", 0, {600, 200, 301}, {900, kY, 300}},
        {"front face near the left edge: left, bottoms flush", 0, {99.99, 0, 50}, {-600, kY, 0}},
        {"front face near the right edge: right, bottoms flush", 0, {800.01, 0, 50}, {900, kY, 0}},
        {"front face off the edges: below, centred", 0, {450, 0, 50}, {150, kY, -300}},
        {"front face exactly 100 from the edge: below, left-aligned", 0, {100, 0, 50}, {0, kY, -300}},
        {"top face: on top with 12 mm, right-aligned", 0, {700, 200, 600}, {300, kY, 612}},
        {"upper third off the top face: on top, flush", 0, {450, 200, 500}, {150, kY, 600}},
        {"bottom face: below even near an edge", 0, {50, 0, 0}, {0, kY, -300}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::KORPUS, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::KORPUS, kModulMasse, 0);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleToModuleTarvo(), modul, c.ziel, 300);
    }
}

// The two refusals run on one module, so the first must leave it as it was. The unknown side must
// not be turned into left or right by the lowboard rule.
TEST_F(ModuleToModuleTarvoTest, DeclinesAnUnknownDropSideAndRefusedHitsUntouched) {
    CPO_QV* hit = Treffer(klasse::TARVO_LOWBOARD, kTrefferMasse);
    CPO_QV* modul = Modul(klasse::TARVO_LOWBOARD, kModulMasse, 1);
    modul->AddDouble(HOST_ID_HEIGHT_MAX, 420, true);
    modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
    SetDrop(hit, kDropUnbekannt, {450, 200, 300});
    ExpectDeclined(ModuleToModuleTarvo(), modul);
    // The side is now a valid one, which leaves the contact face as the reason to refuse.
    hit->F_SS(QV_CFT, "3");
    SetDrop(hit, kDropLinks, {});
    ExpectDeclined(ModuleToModuleTarvo(), modul);
}

// ---- VESKA --------------------------------------------------------------------------------------------------

class ModuleToModuleVeskaTest : public AlignerTest {
protected:
    // The base fixture has to be set up first. The log is cleared last, so that stamps written
    // during the set-up cannot get into the exact list of texts compared further down.
    void SetUp() override {
        AlignerTest::SetUp();
        LoadCatalogue(kSeitenblendeKatalog);
        LogStamps_Clear();
    }
    // The catalogue text spells out the same 19.0, and the expected log text contains it too, so
    // all three have to change together.
    static constexpr double kS = kSeitenblendeDx;
};

// Same size here means depth and height, as the width is 600 against 900 in each row. Lowboards of
// the same size keep one s for each fixed panel. Another height at the same depth gives one s,
// another depth two, even with no panel fixed. The open wall unit ignores fixed panels and keeps
// one s only when its height differs, and another class gets no offset even with both panels
// fixed.
TEST_F(ModuleToModuleVeskaTest, KeepsRoomForTheSidePanelsOfTwoVeskaElements) {
    struct PanelCase {
        const char* name;
        QvLong modulClass;
        QvPoint3 modulMasse;
        bool modulFix;
        bool hitFix;
        double versatz;
    };
    // Hit: a VESKA lowboard 900 × 450 × 600.
    const PanelCase cases[] = {
        {"same size, both panels fixed", klasse::VESKA_LOWBOARD, {600, 450, 600}, true, true, 2 * kS},
        {"same size, one panel fixed", klasse::VESKA_LOWBOARD, {600, 450, 600}, false, true, kS},
        {"same size, no panel fixed: touching", klasse::VESKA_LOWBOARD, {600, 450, 600}, false, false, 0},
        {"another height, same depth", klasse::VESKA_LOWBOARD, {600, 450, 300}, false, false, kS},
        {"same height, another depth, whatever the panels", klasse::VESKA_LOWBOARD, {600, 400, 600}, false, false, 2 * kS},
        {"open wall unit of the same size", klasse::VESKA_HAENGEELEMENT_OFFEN, {600, 450, 600}, true, true, 0},
        {"open wall unit of another height", klasse::VESKA_HAENGEELEMENT_OFFEN, {600, 450, 300}, false, false, kS},
        {"another class", klasse::KORPUS, {600, 400, 600}, true, true, 0},
    };
    for (const QvLong side : {kDropLinks, kDropRechts}) {
        for (const PanelCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (side == kDropLinks ? ", left" : ", right"));
            CPO_QV* hit = Treffer(klasse::VESKA_LOWBOARD, kTrefferMasse);
            if (c.hitFix) hit->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
            CPO_QV* modul = Modul(c.modulClass, c.modulMasse, 1);
            if (c.modulFix) modul->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
            SetDrop(hit, side, {});
            // The offset points away from the hit on both sides: with both panels fixed, 2 × 19 =
            // 38 gives x = -638 on the left and 938 on the right.
            const double x = side == kDropLinks ? -600 - c.versatz : 900 + c.versatz;
            ExpectPlaced(ModuleToModuleVeska(), modul, {x, 450 - c.modulMasse.y, 0}, c.modulMasse.z);
        }
    }
}

// Both elements are 450 deep and 600 high, so y is 0 and bottoms flush means z = 0. A pick goes
// sideways from the middle third of the height or from the front face near an edge. The point
// (100, 200, 100) is neither, being in the lower third and off the front, so it docks below at
// -600.
TEST_F(ModuleToModuleVeskaTest, SidewaysPicksTakeTheOffsetAndOtherPicksDockOnTopOrBelowWithout) {
    const DockCase cases[] = {
        {"middle third, left half: left with 2 s, bottoms flush", 0, {300, 200, 250}, {-600 - 2 * kS, 0, 0}},
        {"front face near the right edge: right with 2 s", 0, {850, 0, 50}, {900 + 2 * kS, 0, 0}},
        {"top face: on top, no 12 mm, no offset", 0, {450, 200, 600}, {150, 0, 600}},
        {"lower half off the sides: below", 0, {100, 200, 100}, {0, 0, -600}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::VESKA_LOWBOARD, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::VESKA_LOWBOARD, {600, 450, 600}, 0);
        // Both panels are fixed in all rows: the sideways ones need this for their 2 s, and the
        // others show that it leaves x alone on top and below.
        hit->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
        modul->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleToModuleVeska(), modul, c.ziel, 600);
    }
}

// Unlike the plain form, this one ignores the 420 and leaves the module at 600, yet it still
// removes the plinth height. Only the module's panel is fixed, so the offset is one s and x is
// -600 - 19 = -619.
TEST_F(ModuleToModuleVeskaTest, KeepsTheHeightDeletesThePlinthFeatureAndLogsTheDrop) {
    CPO_QV* hit = Treffer(klasse::VESKA_LOWBOARD, kTrefferMasse);
    CPO_QV* modul = Modul(klasse::VESKA_LOWBOARD, {600, 450, 600}, 1);
    modul->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
    modul->AddDouble(HOST_ID_HEIGHT_MAX, 420, true);
    modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
    SetDrop(hit, kDropLinks, {});
    ExpectPlaced(ModuleToModuleVeska(), modul, {-600 - kS, 0, 0}, 600);
    EXPECT_NE(modul->F_GD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, -1), 80);
    std::vector<std::string> texts;
    // Other callers may write stamps during the same drop, so only those of this aligner are
    // collected, in the order they were logged.
    for (const LogStamp& s : LogStamps()) {
        if (s.caller == "ZelvaroUtil::SetAlignModuleToModuleVeska") texts.push_back(s.text);
    }
    // The whole list is compared, so an extra text, another order or another number format (six
    // decimals here) fails the test.
    EXPECT_EQ(texts, (std::vector<std::string>{"Placertype=1 Alignbit=4", "Frei platzieren", "zusatzOffset=19.000000"}));
}

// One module goes through both refusals: first an unknown side with a valid hit, then a valid side
// without a hit. The plinth height is there so that a change made too early has something to
// remove.
TEST_F(ModuleToModuleVeskaTest, DeclinesAnUnknownDropSideUntouched) {
    CPO_QV* hit = Treffer(klasse::VESKA_LOWBOARD, kTrefferMasse);
    CPO_QV* modul = Modul(klasse::VESKA_LOWBOARD, {600, 450, 600}, 1);
    modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
    SetDrop(hit, kDropUnbekannt, {450, 200, 300});
    ExpectDeclined(ModuleToModuleVeska(), modul);
    SetDrop(nullptr, kDropLinks, {});
    ExpectDeclined(ModuleToModuleVeska(), modul);
}

}  // namespace
}  // namespace aligner_test
