// Raster docking: beside the hit by whole height units, on top of or below it by whole width units, the edges of the
// raster cells, the 6 mm corrections of the drop-side docking, the centring on an open carcass, the front rule, the
// floor, and the declines.
#include <gtest/gtest.h>

#include <string>

#include "host/QvMcInterfaces.h"
#include "tests/support/Docking.h"

namespace aligner_test {

using namespace atrivo::test;
namespace {

// Positions are checked relative to the hit, which most tests raise to 1000 so that the floor does
// not limit them. Because the hit's height varies, each test hands its hit to ExpectPlaced.
class RasterDockingTest : public AlignerTest {
protected:
    // A carcass of the class with its raster codes ("" = none), standing at height z.
    static CPO_QV* Rasterelement(QvLong classId, QvPoint3 dim, const std::string& hoehe, const std::string& breite,
                                 double z = 0.0) {
        CPO_QV* obj = Element(classId, dim, {kTrefferOrt.x, kTrefferOrt.y, z});
        if (!hoehe.empty()) obj->F_SS(FN_ZELVARO_RASTERHOEHE_S, hoehe);
        if (!breite.empty()) obj->F_SS(FN_ZELVARO_RASTERBREITE_S, breite);
        return obj;
    }

    // The module starts at height 3000, well away from the expected targets, so one that was never
    // moved cannot pass as docked. Placer type 0 lets the pick point choose the cell, 1 lets the
    // drop side choose the face.
    static CPO_QV* Rastermodul(QvLong classId, QvPoint3 dim, const std::string& hoehe, const std::string& breite,
                               QvLong placerType) {
        CPO_QV* obj = Rasterelement(classId, dim, hoehe, breite, 3000);
        obj->AddLong(HOST_ID_PLACER_TYPE, placerType, true);
        return obj;
    }
};

// ---- Beside the hit, by height units --------------------------------------------------------------------------

TEST_F(RasterDockingTest, BesideTheHitTheTopOfTheModuleEndsOnTheHeightUnitOfThePickedCell) {
    // Hit two units high (R2, 210 mm), module three (R3, 315 mm): four positions, cells of 52.5 mm. M's top goes
    // i · 105 above H's bottom, so M's origin to i · 105 - 315. The hit is raised, far off the floor.
    struct Cell {
        const char* name;
        QvPoint3 pick;
        QvPoint3 ziel;
    };
    // The number of positions is the units of both less one, 2 + 3 - 1 = 4, which keeps at least
    // one unit of overlap. A cell includes its lower end but not its upper one: 52.5 already
    // belongs to the second cell, so the top goes to 210 and the origin to 210 - 315 = -105.
    // Sideways, only a pick beyond half the width goes right.
    const Cell cases[] = {
        {"pz 60 lies in the second cell", {100, 200, 60}, {-600, 0, 210 - 315}},
        {"just below the first cell's end", {100, 200, 52.49}, {-600, 0, 105 - 315}},
        {"exactly on the first cell's end: the next cell", {100, 200, 52.5}, {-600, 0, 210 - 315}},
        {"just inside the third cell", {100, 200, 157.49}, {-600, 0, 0}},
        {"just inside the last cell, right half", {450.01, 200, 209.99}, {900, 0, 420 - 315}},
        {"exactly half the width goes left", {450, 200, 100}, {-600, 0, 210 - 315}},
    };
    for (const Cell& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, 210}, "R2", "R3", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS, {600, 450, 315}, "R3", "R2", 0);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleWithRaster(), modul, c.ziel, 315, hit);
    }
}

// One unit each gives 1 + 1 - 1 = 1 position, a single cell 105 high, so pick height 104 still
// lies in it.
TEST_F(RasterDockingTest, OneUnitBesideOneUnitHasOnePositionAndUsesTheModulesRasterHeight) {
    // a master on the plain base steps, so that only the aligner sets the height
    CPO_QV* hit = Rasterelement(klasse::KORPUS_METALL, {900, 450, 105}, "", "", 1000);
    CPO_QV* modul = Rastermodul(klasse::KORPUS_METALL, {600, 450, 120}, "", "", 0);
    modul->AddDouble(HOST_ID_HEIGHT_MAX, 105, true);
    SetDrop(hit, 0, {800, 200, 104});
    // The module stays 120 high although double 10510 says 105, and its origin is level with the
    // hit's bottom. The offset is therefore 105 - 105 = 0 in raster height, not 105 - 120 = -15.
    ExpectPlaced(ModuleWithRaster(), modul, {900, 0, 0}, 120, hit);
}

TEST_F(RasterDockingTest, APickAboveTheLastCellOrABrokenRasterCodeDeclines) {
    struct Broken {
        const char* name;
        double hitHeight;
        const char* modulCode;
        double pz;
        std::size_t warnings;  // a count more than the module's 315 mm hold is refused with a warning per docking
    };
    // In the first row the hit is 230 high but its R2 cells end at 4 · 52.5 = 210, so a pick at
    // 210 is still on the side of the hit yet in no cell. The other rows fail on the module's unit
    // count: zero, unreadable, or 316 units in 315 mm.
    const Broken cases[] = {
        {"just outside the last cell of a hit taller than its raster", 230, "R3", 210, 0},
        {"module code R0", 210, "R0", 60, 0},
        {"module code without a number", 210, "Rx", 60, 0},
        {"module code of more units than its millimetres", 210, "R316", 60, 2},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        // Warnings collect across rows, so the list is emptied before each one; otherwise the
        // count would include those of an earlier row.
        GetQvDaInfo()->Clear();
        CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, c.hitHeight}, "R2", "R3", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS, {600, 450, 315}, c.modulCode, "R2", 0);
        SetDrop(hit, 0, {100, 200, c.pz});
        ExpectDeclined(ModuleWithRaster(), modul);
        ExpectDeclined(ModuleWithRasterOffen(), modul);
        // Two dockings follow each other on the same module, one per aligner, so the code R316
        // leaves two warnings. The loop below also requires each warning to name the offending
        // code.
        ASSERT_EQ(GetQvDaInfo()->Warnings().size(), c.warnings);
        for (const auto& w : GetQvDaInfo()->Warnings()) EXPECT_NE(w.text.find(c.modulCode), std::string::npos);
    }
}

// The front is at y 0, so fronts flush means y 0 and backs flush means 450 - 400 = 50. Double
// 10561 counts only for the comparison of depths: 400 + 50 equals the hit's 450 and removes the
// gap, yet y is still 50 because the backs align by the module's own 400 mm. Pick height 150 lies
// in the second cell of 105, hence z 2 · 105 - 105 = 105.
TEST_F(RasterDockingTest, ModulesOfAnotherDepthKeepSixMillimetresBesideAndAlignTheirFrontsOnFrontPicks) {
    struct Depth {
        const char* name;
        QvLong modulClass;
        double extraDepth;  // module's double 10561
        QvPoint3 pick;
        QvPoint3 ziel;
    };
    // Hit 900 × 450 × 210 (R2); module 600 × 400 × 105 (R1): two positions of 105.
    const Depth cases[] = {
        {"front half: fronts flush, 6 mm apart", klasse::KORPUS, 0, {100, 100, 50}, {-606, 0, 0}},
        {"on the front edge: backs flush", klasse::KORPUS, 0, {100, 0, 50}, {-606, 50, 0}},
        {"back half: backs flush", klasse::KORPUS, 0, {850, 300, 150}, {906, 50, 105}},
        {"total depths equal through 10561: no gap, backs flush", klasse::KORPUS, 50, {100, 100, 50}, {-600, 50, 0}},
        {"metal carcass: backs flush but still 6 mm apart", klasse::KORPUS_METALL, 0, {100, 100, 50}, {-606, 50, 0}},
    };
    for (const Depth& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, 210}, "R2", "R3", 1000);
        CPO_QV* modul = Rastermodul(c.modulClass, {600, 400, 105}, "R1", "R2", 0);
        if (c.extraDepth > 0) modul->AddDouble(HOST_ID_EXTRA_DEPTH, c.extraDepth, true);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleWithRaster(), modul, c.ziel, 105, hit);
    }
}

// ---- On top of or below the hit, by width units ---------------------------------------------------------------

TEST_F(RasterDockingTest, OnTopOrBelowTheRightEndOfTheModuleEndsOnTheWidthUnitOfThePickedCell) {
    // Hit three units wide (R3, 945), module one (R1, 315): three positions of 315.
    struct Cell {
        const char* name;
        double hitZ;
        QvPoint3 pick;
        QvLong pickCode;
        QvPoint3 ziel;
        // Only the last row overrides this default: below a hit at 19.002 a module of 210 would
        // reach through the floor, one of 19 fits.
        double modulHoehe = 210;
    };
    // Pick x 400 lies in the second cell, 315 to 630, so the module's right end goes to 630 and
    // its origin to 630 - 315 = 315. A pick code takes precedence over the pick height: 3001 sends
    // the module below and 3030 on top, even though the heights 100 and 170 lie on the side of the
    // hit. A hit standing at 19 or lower counts as on the floor, and its bottom face then leads to
    // the top.
    const Cell cases[] = {
        {"top face, just inside the first cell", 1000, {314.99, 200, 210}, 0, {0, 0, 210}},
        {"top face, exactly on the first cell's end", 1000, {315, 200, 210}, 0, {315, 0, 210}},
        {"top face, just inside the last cell", 1000, {944.99, 200, 210}, 0, {630, 0, 210}},
        {"bottom face of a raised hit: below", 1000, {400, 200, 0}, 0, {315, 0, -210}},
        {"pick code of the top face in the lower part: below", 1000, {400, 200, 100}, 3001, {315, 0, -210}},
        {"pick code of the bottom face in the top fifth: on top", 1000, {400, 200, 170}, 3030, {315, 0, 210}},
        {"bottom face of a hit on the floor: on top", 19, {400, 200, 0}, 0, {315, 0, 210}},
        {"bottom face of a hit just above 19: below", 19.002, {400, 200, 0}, 0, {315, 0, -19}, 19},
    };
    for (const Cell& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(klasse::KORPUS, {945, 450, 210}, "R2", "R3", c.hitZ);
        CPO_QV* modul = Rastermodul(klasse::KORPUS, {315, 450, c.modulHoehe}, "R2", "R1", 0);
        // Each row sets its own code, 0 included, so that no row depends on the code of the one
        // before.
        Host().SetPickCodes(0, c.pickCode);
        SetDrop(hit, 0, c.pick);
        ExpectPlaced(ModuleWithRaster(), modul, c.ziel, c.modulHoehe, hit);
    }
}

// The cells cover 3 · 315 = 945 of the hit's 1000 mm. A pick at exactly 945 is past the half-open
// last cell and declines, although it is still on the top face.
TEST_F(RasterDockingTest, APickBeyondTheLastWidthCellDeclines) {
    CPO_QV* hit = Rasterelement(klasse::KORPUS, {1000, 450, 210}, "R2", "R3", 1000);
    CPO_QV* modul = Rastermodul(klasse::KORPUS, {315, 450, 210}, "R2", "R1", 0);
    SetDrop(hit, 0, {945, 200, 210});
    ExpectDeclined(ModuleWithRaster(), modul);
    ExpectDeclined(ModuleWithRasterOffen(), modul);
}

// The correction goes upwards on both faces: 210 + 6 = 216 on top and -210 + 6 = -204 below. The
// backs stay flush at 450 - 400 = 50.
TEST_F(RasterDockingTest, OnADeeperPanelCarcassTheModuleRisesSixMillimetres) {
    for (const QvLong pickZ : {210, 0}) {
        SCOPED_TRACE(pickZ);
        CPO_QV* hit = Rasterelement(klasse::BLENDENKORPUS, {945, 450, 210}, "R2", "R3", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS, {315, 400, 210}, "R2", "R1", 0);
        // The cast is needed because a braced initialiser does not accept a non-constant integer
        // where a double is wanted.
        SetDrop(hit, 0, {400, 300, static_cast<double>(pickZ)});
        ExpectPlaced(ModuleWithRaster(), modul, {315, 50, pickZ == 0 ? -204.0 : 216.0}, 210, hit);
    }
}

// ---- Drop side ------------------------------------------------------------------------------------------------

TEST_F(RasterDockingTest, OnTheDropSideCorrectsDepthDifferencesBySixMillimetres) {
    // Hit 900 × 450 × 600 raised to 1000; module 600 × 400 × 300.
    const DockCase cases[] = {
        {"left, total depths differ", kDropLinks, {}, {-606, 50, 0}},
        {"right, total depths differ", kDropRechts, {}, {906, 50, 0}},
        {"on top of a deeper hit of its own class", kDropOben, {}, {0, 50, 606}},
        {"below a deeper hit", kDropUnten, {}, {0, 50, -300}},
    };
    // The backs are flush in every row, y 450 - 400 = 50. The depth difference adds 6 mm beside
    // and on top, but none below a deeper hit, which stays at -300.
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, 600}, "", "", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS, {600, 400, 300}, "", "", 1);
        SetDrop(hit, c.side, {450, 0, 300});
        ExpectPlaced(ModuleWithRaster(), modul, c.ziel, 300, hit);
    }
    // The opposite case: the hit is 350 deep, the module 400. Flush backs put y at 350 - 400 =
    // -50, so the module stands out in front, and z becomes -300 - 6.
    CPO_QV* flach = Rasterelement(klasse::KORPUS, {900, 350, 600}, "", "", 1000);
    CPO_QV* tief = Rastermodul(klasse::KORPUS_OFFEN, {600, 400, 300}, "", "", 1);
    SetDrop(flach, kDropUnten, {});
    SCOPED_TRACE("below a shallower hit: 6 mm lower");
    ExpectPlaced(ModuleWithRaster(), tief, {0, -50, -306}, 300, flach);
}

TEST_F(RasterDockingTest, BelowARaisedHitOnlyWhenTheModuleFitsDownToTheFloor) {
    // Hit raised 100 mm: a module 300 high below it would reach into the floor and the hit; the drop declines.
    CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, 600}, "", "", 100);
    CPO_QV* modul = Rastermodul(klasse::KORPUS, {600, 450, 300}, "", "", 1);
    SetDrop(hit, kDropUnten, {});
    ExpectDeclined(ModuleWithRaster(), modul);

    // Raised exactly by the module's height: it stands on the floor under the hit.
    CPO_QV* hoch = Rasterelement(klasse::KORPUS, {900, 450, 600}, "", "", 300);
    CPO_QV* passend = Rastermodul(klasse::KORPUS, {600, 450, 300}, "", "", 1);
    SetDrop(hoch, kDropUnten, {});
    ExpectPlaced(ModuleWithRaster(), passend, {0, 0, -300}, 300, hoch);
    // The target above is relative to the hit; this checks the world height, 300 - 300 = 0, which
    // shows that touching the floor exactly is still accepted.
    EXPECT_NEAR(passend->GetP1w().z, 0.0, 1e-9);
}

TEST_F(RasterDockingTest, CentresOnAWideOpenCarcassOnlyWhenItsNominalWidthIsGiven) {
    struct Centre {
        const char* name;
        QvLong hitClass;
        double nominal;  // inherited double 10506 of the hit, 0 = none
        double x;
    };
    // The shift is half of what the hit has beyond its nominal width, (985 - 945) / 2 = 20. It
    // does not depend on the module's 600 mm: this centres the raster on the hit, not the module.
    const Centre cases[] = {
        {"open carcass 40 wider than nominal: 20 to the right", klasse::KORPUS_OFFEN, 945, 20},
        {"display cabinet likewise", klasse::VITRINE, 945, 20},
        {"no nominal width: no shift", klasse::KORPUS_OFFEN, 0, 0},
        {"plain carcass: no shift", klasse::KORPUS, 945, 0},
    };
    for (const Centre& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(c.hitClass, {985, 450, 600}, "", "", 1000);
        // A nominal width of 0 is left unset rather than written, so that row tests a missing
        // value.
        if (c.nominal > 0) hit->AddDouble(HOST_ID_RASTER_WIDTH, c.nominal, true);
        CPO_QV* modul = Rastermodul(klasse::KORPUS_METALL, {600, 450, 300}, "", "", 1);
        SetDrop(hit, kDropOben, {});
        ExpectPlaced(ModuleWithRaster(), modul, {c.x, 0, 600}, 300, hit);
    }
}

// Pick x 400 lies in the second width cell, so the module's right end goes to 630 and its origin
// to 315; the centring then adds (985 - 945) / 2 = 20, giving 335.
TEST_F(RasterDockingTest, CentringAlsoShiftsRasterDockingOnTopAndBelow) {
    CPO_QV* hit = Rasterelement(klasse::VITRINE, {985, 450, 210}, "R2", "R3", 1000);
    hit->AddDouble(HOST_ID_RASTER_WIDTH, 945, true);
    CPO_QV* modul = Rastermodul(klasse::KORPUS, {315, 450, 210}, "R2", "R1", 0);
    SetDrop(hit, 0, {400, 200, 210});
    ExpectPlaced(ModuleWithRaster(), modul, {335, 0, 210}, 210, hit);
}

// The same module is used throughout: after three declines it must still be free to dock, which
// the last step shows.
TEST_F(RasterDockingTest, DeclinesWithoutHitAndOnAnUnknownDropSideButAcceptsHitsModuleDockingRefuses) {
    CPO_QV* hit = Rasterelement(klasse::KORPUS, {900, 450, 600}, "", "", 1000);
    CPO_QV* modul = Rastermodul(klasse::KORPUS, {600, 450, 300}, "", "", 1);
    SetDrop(nullptr, kDropOben, {});
    ExpectDeclined(ModuleWithRaster(), modul);
    SetDrop(hit, kDropUnbekannt, {450, 200, 300});
    ExpectDeclined(ModuleWithRaster(), modul);
    ExpectDeclined(ModuleWithRasterOffen(), modul);

    // A hit with this contact face makes the open-module aligners decline; raster docking places
    // the module on it as usual, 600 above its bottom.
    hit->F_SS(QV_CFT, "3");
    SetDrop(hit, kDropOben, {});
    ExpectPlaced(ModuleWithRaster(), modul, {0, 0, 600}, 300, hit);
}

// ---- Open elements --------------------------------------------------------------------------------------------

TEST_F(RasterDockingTest, OffenOnTheDropSideCorrectsOnlyBesideOrAroundAPanelCarcass) {
    // The module class and the hit class vary together because the gap depends on the pair: two
    // open elements side by side touch at -600 despite their different depths, while a panel
    // carcass on either side brings the 6 mm back.
    struct Side {
        const char* name;
        QvLong modulClass;
        QvLong hitClass;
        QvLong side;
        QvPoint3 ziel;
    };
    // Hit 900 × 450 × 600 raised to 1000; module 600 × 400 × 300.
    const Side cases[] = {
        {"open beside open of another depth: no gap", klasse::KORPUS_OFFEN, klasse::KORPUS_OFFEN, kDropLinks, {-600, 50, 0}},
        {"panel carcass beside open of another depth", klasse::BLENDENKORPUS, klasse::KORPUS_OFFEN, kDropLinks, {-606, 50, 0}},
        {"open right of a panel carcass", klasse::KORPUS_OFFEN, klasse::BLENDENKORPUS, kDropRechts, {906, 50, 0}},
        {"open on a deeper panel carcass", klasse::KORPUS_OFFEN, klasse::BLENDENKORPUS, kDropOben, {0, 50, 606}},
        {"panel carcass below a deeper open element", klasse::BLENDENKORPUS, klasse::KORPUS_OFFEN, kDropUnten, {0, 50, -300}},
    };
    for (const Side& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Rasterelement(c.hitClass, {900, 450, 600}, "", "", 1000);
        CPO_QV* modul = Rastermodul(c.modulClass, {600, 400, 300}, "", "", 1);
        SetDrop(hit, c.side, {});
        ExpectPlaced(ModuleWithRasterOffen(), modul, c.ziel, 300, hit);
    }
    // With the open hit 50 mm shallower than the panel carcass, the module goes to -300 - 6,
    // whereas below the deeper hit in the table it touches at -300.
    CPO_QV* flach = Rasterelement(klasse::KORPUS_OFFEN, {900, 350, 600}, "", "", 1000);
    CPO_QV* tief = Rastermodul(klasse::BLENDENKORPUS, {600, 400, 300}, "", "", 1);
    SetDrop(flach, kDropUnten, {});
    SCOPED_TRACE("panel carcass below a shallower open element: 6 mm lower");
    ExpectPlaced(ModuleWithRasterOffen(), tief, {0, -50, -306}, 300, flach);
}

// The same pair of open elements docks side by side, so it is the face, not the classes alone,
// that makes the aligner decline here.
TEST_F(RasterDockingTest, OffenDeclinesOnTopOrBelowWithoutAPanelCarcass) {
    for (const QvLong side : {kDropOben, kDropUnten}) {
        SCOPED_TRACE(side);
        CPO_QV* hit = Rasterelement(klasse::KORPUS_OFFEN, {900, 450, 600}, "", "", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS_OFFEN, {600, 400, 300}, "", "", 1);
        SetDrop(hit, side, {450, 200, 600});
        ExpectDeclined(ModuleWithRasterOffen(), modul);
    }
}

TEST_F(RasterDockingTest, OffenDeclinesAMetalCarcassPickedOnTopOrBottom) {
    CPO_QV* hit = Rasterelement(klasse::KORPUS_OFFEN, {945, 450, 210}, "R2", "R3", 1000);
    CPO_QV* modul = Rastermodul(klasse::KORPUS_METALL, {315, 450, 210}, "R2", "R1", 0);
    SetDrop(hit, 0, {400, 200, 210});
    ExpectDeclined(ModuleWithRasterOffen(), modul);
    SCOPED_TRACE("picked on the side it docks beside");
    // Two units each give three cells of 210 / 3 = 70. Pick height 100 lies in the second, so the
    // origin is 2 · 105 - 210 = 0, and equal depths leave no gap at x -315.
    SetDrop(hit, 0, {100, 200, 100});
    ExpectPlaced(ModuleWithRasterOffen(), modul, {-315, 0, 0}, 210, hit);
}

// Placer type 0 lets an open element go on top of another open one, which the drop-side placement
// declines.
TEST_F(RasterDockingTest, OffenCountsAnOpenElementOfSpecialWidthAsOneUnitAndKeepsTheBacksFlush) {
    // Hit R3 wide; module R3 wide would give five cells of 189 (px 400 in the third), as R1 three of 315 (the
    // second). The front pick would align fronts in the other form; here the backs stay flush.
    for (const bool sonderbreite : {false, true}) {
        SCOPED_TRACE(sonderbreite ? "special width" : "raster width");
        CPO_QV* hit = Rasterelement(klasse::KORPUS_OFFEN, {945, 450, 210}, "R2", "R3", 1000);
        CPO_QV* modul = Rastermodul(klasse::KORPUS_OFFEN, {300, 400, 210}, "R2", "R3", 0);
        // The raster width is set in both passes, so the special-width code alone changes the unit
        // count.
        modul->AddDouble(HOST_ID_RASTER_WIDTH, 300, true);
        if (sonderbreite) modul->F_SS(FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S, "B300");
        SetDrop(hit, 0, {400, 100, 210});
        // The right end sits on a raster line and the module's real width is subtracted: 945 - 300
        // = 645 with three units, 630 - 300 = 330 when it counts as one.
        const double x = (sonderbreite ? 2 * 315 : 3 * 315) - 300;
        ExpectPlaced(ModuleWithRasterOffen(), modul, {x, 50, 210}, 210, hit);
    }
}

}  // namespace
}  // namespace aligner_test
