// Docking of TARVO top units and cover plates: where each lands for a drop side or a pick point, with the hit's z
// rotation, the height reset of the cover plates and the re-run of the placed element; and the drops each declines,
// which leave the element exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

// The hit of every scene stands at world (1000, 500, 0).
const QvPoint3 kHitPos{1000, 500, 0};

// Rows are filled by position, so inserting a field in the middle shifts every row. The pick is
// measured from the hit's own corner: x 450 is the middle of a hit 900 wide, although that point
// lies at world x 1450. The expected corner is ignored when docks is false, which is why declining
// rows leave it as {}.
struct DockCase {
    const char* scene;
    QvLong hitClass;
    QvLong placerType;  // -1: the element carries none
    QvLong side;
    QvPoint3 pick;
    double moduleDepth;
    bool docks;
    QvPoint3 expected;  // world corner P1 when it docks
};

// Also the base of the cover plate fixture. The helpers put a hit and a loose element into the
// current scene; a test then records the drop with SetDrop and hands the aligner to ExpectDrop.
// ExpectDrop reads the pose first, so the element has to be complete before that call.
class TopUnitDockingTest : public ContactSceneTest {
protected:
    // The hit 900 wide, 400 deep, 450 high; the top unit 300 wide, 350 high.
    static CPO_QV* Hit(QvLong classId, double rotZ = 0.0) {
        CPO_QV* hit = PlaceBox({.classId = classId, .dim = {900, 400, 450}, .pos = kHitPos, .rot = {0, 0, rotZ}});
        EXPECT_NE(hit, nullptr);
        return hit;
    }

    // The unit is parked at (-5000, -5000), far from every expected target, so a move or a decline
    // in the wrong place cannot match by accident. Placer type 0 lets the pick point decide and 1
    // the drop side; -1 leaves the type off the element instead of writing it.
    static CPO_QV* TopUnit(double depth = 400.0, QvLong placerType = 0) {
        CPO_QV* m = PlaceBox({.classId = klasse::TARVO_AUFSATZELEMENT, .dim = {300, depth, 350}, .pos = {-5000, -5000, 0}});
        if (placerType != -1) SetPlacerType(m, placerType);
        return m;
    }

    // Drops the element and checks where it went, or that it was left untouched.
    static void ExpectDrop(bool (ZelvaroUtil::*aligner)(CPO_QV*), CPO_QV* m, bool docks, const Pose& expected) {
        // Pose and run count are copied before the aligner is called, since it works on m itself.
        const Pose before = PoseOf(m);
        const QvLong runs = Runs(m);
        // The inner parentheses are required: a call binds tighter than .*, so without them the
        // member pointer could not be applied to the util object.
        EXPECT_EQ((Util().*aligner)(m), docks);
        ExpectPose(m, docks ? expected : before);
        // Docking has to re-run the element exactly once and a decline not at all, so a second run
        // fails here just as a missing one does.
        EXPECT_EQ(Runs(m), runs + (docks ? 1 : 0));
    }
};

// How the targets arise: beside left 1000 - 300 = 700, beside right 1000 + 900 = 1900, centred
// 1000 + (900 - 300) / 2 = 1300, right-aligned 1000 + 900 - 300 = 1600. A unit 350 deep keeps its
// far edge level with the hit's: 500 + 400 - 350 = 550. In the pick rows, 720 is 4/5 of the width,
// and the thirds on top meet at 300 and 600, where 600 still counts as centred.
TEST_F(TopUnitDockingTest, TopUnitDocksBesideOrOnTheHitByDropSideOrPick) {
    // Targets in world coordinates: beside left x 700, beside right 1900; on top (z 450) left-aligned 1000,
    // centred 1300, right-aligned 1600; y 500 at equal depths, 550 for a top unit 350 deep.
    const std::vector<DockCase> cases = {
        {"side 4: beside left", klasse::TARVO_LOWBOARD, 1, kDropLinks, {}, 400, true, {700, 500, 0}},
        {"side 8: beside right", klasse::TARVO_LOWBOARD, 1, kDropRechts, {}, 400, true, {1900, 500, 0}},
        {"side 16, equal depths: on top left", klasse::TARVO_LOWBOARD, 1, kDropOben, {}, 400, true, {1000, 500, 450}},
        {"side 32, equal depths: on top left", klasse::TARVO_LOWBOARD, 1, kDropUnten, {}, 400, true, {1000, 500, 450}},
        {"side 16, other depth: beside left", klasse::TARVO_LOWBOARD, 1, kDropOben, {}, 350, true, {700, 550, 0}},
        {"without a placer type the side decides", klasse::TARVO_LOWBOARD, -1, kDropRechts, {}, 400, true, {1900, 500, 0}},
        {"side 8 on a wall unit: beside left", klasse::TARVO_HAENGEELEMENT, 1, kDropRechts, {}, 400, true, {700, 500, 0}},
        {"no side on a wall unit: beside left", klasse::TARVO_HAENGEELEMENT, 1, 0, {}, 400, true, {700, 500, 0}},
        {"no drop side: declined", klasse::TARVO_LOWBOARD, 1, 0, {450, 0, 200}, 400, false, {}},
        {"drop side 2048: declined", klasse::TARVO_LOWBOARD, 1, 2048, {450, 0, 200}, 400, false, {}},
        {"pick in the left fifth: beside left", klasse::TARVO_LOWBOARD, 0, 0, {100, 0, 400}, 400, true, {700, 500, 0}},
        {"pick at 4/5: beside right", klasse::TARVO_LOWBOARD, 0, 0, {720, 0, 400}, 400, true, {1900, 500, 0}},
        {"pick in the left third: on top left", klasse::TARVO_LOWBOARD, 0, 0, {250, 0, 100}, 400, true, {1000, 500, 450}},
        {"pick in the middle third: on top centred", klasse::TARVO_LOWBOARD, 0, 0, {450, 0, 100}, 400, true,
         {1300, 500, 450}},
        {"pick at 2/3 exactly: centred", klasse::TARVO_LOWBOARD, 0, 0, {600, 0, 100}, 400, true, {1300, 500, 450}},
        {"pick in the right third: on top right", klasse::TARVO_LOWBOARD, 0, 0, {650, 0, 100}, 400, true, {1600, 500, 450}},
        {"other depth, left half: beside left", klasse::TARVO_LOWBOARD, 0, 0, {449, 0, 100}, 350, true, {700, 550, 0}},
        {"other depth, right half: beside right", klasse::TARVO_LOWBOARD, 0, 0, {450, 0, 100}, 350, true, {1900, 550, 0}},
        {"wall unit, left half: beside left", klasse::TARVO_HAENGEELEMENT, 0, 0, {250, 0, 100}, 400, true, {700, 500, 0}},
        {"wall unit, right half: beside right", klasse::TARVO_HAENGEELEMENT, 0, 0, {500, 0, 100}, 400, true,
         {1900, 500, 0}},
        {"any other element of equal depth: by the zones", klasse::KORPUS, 0, 0, {450, 0, 100}, 400, true,
         {1300, 500, 450}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.scene);
        // Hit and unit stand at the same places on every row, so those of the row before have to
        // go first.
        Host().ResetScene();
        CPO_QV* hit = Hit(c.hitClass);
        CPO_QV* m = TopUnit(c.moduleDepth, c.placerType);
        // Some rows give a pick without a usable side: with placer type 1 the pick {450, 0, 200}
        // does not rescue a drop whose side is 0 or 2048.
        SetDrop(hit, c.side, c.pick);
        // The last pose value is the height: a top unit keeps its 350, unlike a cover plate, which
        // takes its catalogue height.
        ExpectDrop(&ZelvaroUtil::SetAlignTarvoAufsatzAnElement, m, c.docks, {c.expected, 0.0, 350});
    }
}

// The quarter turn tells the two frames apart: worked out in world axes, beside left would be
// (700, 500). The unit was placed without a turn and has to end with the hit's 90 degrees.
TEST_F(TopUnitDockingTest, TopUnitTakesTheTurnedHitsRotationAndFrame) {
    CPO_QV* hit = Hit(klasse::TARVO_LOWBOARD, 90.0);
    CPO_QV* m = TopUnit(400, 1);
    SetDrop(hit, kDropLinks, {});
    // Beside left in the hit's frame is (-300, 0, 0); turned by 90 degrees about z it lies at world (1000, 200).
    ExpectDrop(&ZelvaroUtil::SetAlignTarvoAufsatzAnElement, m, true, {{1000, 200, 0}, 90.0, 350});
}

// Drop side 4 with placer type 1 and equal depths docks on a plain lowboard, as the first row of
// the table test shows, so each decline here is due to the hit alone.
TEST_F(TopUnitDockingTest, TopUnitDeclinesMissingAndRefusedHits) {
    struct Case {
        const char* scene;
        QvLong hitClass;  // 0: no hit
        std::string contactFace;
    };
    for (const Case& c : {Case{"no hit", 0, ""}, Case{"host class 90013", HOST_CLASS_DROP_REFUSED, ""},
                          Case{"hit with a contact face", klasse::TARVO_LOWBOARD, "CL"}}) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* hit = c.hitClass != 0 ? Hit(c.hitClass) : nullptr;
        if (hit != nullptr && !c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        CPO_QV* m = TopUnit(400, 1);
        // Without a hit the drop is still recorded, with a null hit, so that the aligner is asked
        // in the same way on all rows.
        SetDrop(hit, kDropLinks, {});
        ExpectDrop(&ZelvaroUtil::SetAlignTarvoAufsatzAnElement, m, false, {});
    }
    // A null element has no pose or run count to compare, so only the return value is checked.
    EXPECT_FALSE(Util().SetAlignTarvoAufsatzAnElement(nullptr));
}

// In edition mode 1 neither side nor pick places the unit: side 8 and pick x 800 both point beside
// right, at x 1900, yet the expected corner is the lowboard's own (1000, 500) at its top, z 450.
// Width and depth have to match the lowboard; the heights differ (350 on 450) and do not matter.
TEST_F(TopUnitDockingTest, ViewerPutsTheTopUnitOnlyOntoALowboardOfItsOwnSize) {
    struct Case {
        const char* scene;
        QvLong hitClass;
        QvPoint3 moduleDim;
        std::string contactFace;
        bool docks;
    };
    const std::vector<Case> cases = {
        {"same width and depth: on the lowboard's origin", klasse::TARVO_LOWBOARD, {900, 400, 350}, "", true},
        {"the contact face is not asked", klasse::TARVO_LOWBOARD, {900, 400, 350}, "CL", true},
        {"1 mm narrower", klasse::TARVO_LOWBOARD, {899, 400, 350}, "", false},
        {"other depth", klasse::TARVO_LOWBOARD, {900, 350, 350}, "", false},
        {"a wall unit of the same size", klasse::TARVO_HAENGEELEMENT, {900, 400, 350}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        // Set after ResetScene, so that the reset cannot undo it.
        Host().SetEditionMode(1);
        CPO_QV* hit = Hit(c.hitClass);
        if (!c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        // Built here because TopUnit fixes the width at 300, and this rule compares widths.
        CPO_QV* m = PlaceBox({.classId = klasse::TARVO_AUFSATZELEMENT, .dim = c.moduleDim, .pos = {-5000, -5000, 0}});
        SetPlacerType(m, 1);
        SetDrop(hit, kDropRechts, {800, 0, 100});
        ExpectDrop(&ZelvaroUtil::SetAlignTarvoAufsatzAnElement, m, c.docks, {{1000, 500, 450}, 0.0, c.moduleDim.z});
    }
    // Puts the mode back after the last row, so that the viewer's rule does not outlast this test.
    Host().SetEditionMode(0);
}

// Cover plates: the hit 800 wide, 400 deep, 600 high; the plate 500 wide, 19 high, its catalogue height 25.
class CoverPlateDockingTest : public TopUnitDockingTest {
protected:
    // Stands for any hit of the cover plate tests, not only carcasses: the class is free, and the
    // plate-beside-plate test overrides position and size as well.
    static CPO_QV* Carcass(QvLong classId, QvPoint3 pos = kHitPos, QvPoint3 dim = {800, 400, 600}) {
        CPO_QV* hit = PlaceBox({.classId = classId, .dim = dim, .pos = pos});
        EXPECT_NE(hit, nullptr);
        return hit;
    }

    // The plate starts 19 high, so a reset to the catalogue's 25 can be seen. A catalogueHeight of
    // 0 leaves the property off. The plinth height of 40 is there only so that a test can see
    // whether docking removed it.
    static CPO_QV* Plate(double catalogueHeight = 25.0) {
        CPO_QV* m = PlaceBox({.classId = klasse::TARVO_PO_ABDECKPLATTE, .dim = {500, 400, 19}, .pos = {-5000, -5000, 0}});
        if (catalogueHeight != 0.0) m->AddDouble(HOST_ID_HEIGHT_MAX, catalogueHeight, true);
        m->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 40.0);
        SetPlacerType(m, 1);
        return m;
    }

    // ExpectDrop compares pose and run count only, so the plinth feature is checked separately
    // after each drop.
    static bool HasPlinthHeight(const CPO_QV* m) {
        return m->FeatureExistsFeatureLocal(FN_ZELVARO_KORPUS_SOCKELHOEHE_D);
    }
};

// The plate has placer type 1, yet the drop side does not decide: side 8 (right) with the pick at
// 360 of 800 lands left-aligned, and side 4 (left) with the pick at 440 lands right-aligned, at
// 1000 + 800 - 500 = 1300. Its z of 600 is the height of the hit.
TEST_F(CoverPlateDockingTest, CoverPlateLiesOnACarcassAlignedByThePickedHalf) {
    struct Case {
        const char* scene;
        QvLong hitClass;
        QvLong side;
        double px;
        QvPoint3 expected;
    };
    const std::vector<Case> cases = {
        {"at 45 % of a carcass: left-aligned", klasse::KORPUS, kDropRechts, 360, {1000, 500, 600}},
        {"at 55 %: right-aligned", klasse::KORPUS, kDropLinks, 440, {1300, 500, 600}},
        {"on a board", klasse::BOARD, 0, 100, {1000, 500, 600}},
        {"on a plinth podium", klasse::SOCKELPODEST, kDropOben, 700, {1300, 500, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* hit = Carcass(c.hitClass);
        CPO_QV* m = Plate();
        SetDrop(hit, c.side, {c.px, 0, 600});
        ExpectDrop(&ZelvaroUtil::SetAlignTopToModule, m, true, {c.expected, 0.0, 25.0});
        EXPECT_FALSE(HasPlinthHeight(m));
    }
}

// The picks stand on both sides of the middle of a plate 800 wide. 399 docks left at 1000 - 500 =
// 500; 400, the middle itself, docks right at 1000 + 800 = 1800. The new plate keeps the z of 600
// of the one it joins instead of lying on top of it.
TEST_F(CoverPlateDockingTest, CoverPlateDocksBesideAnotherCoverPlateAtItsHeight) {
    for (const auto& [px, x] : {std::pair{399.0, 500.0}, std::pair{400.0, 1800.0}}) {
        SCOPED_TRACE(px);
        Host().ResetScene();
        CPO_QV* hit = Carcass(klasse::PO_ABDECKPLATTE, {1000, 500, 600}, {800, 400, 19});
        CPO_QV* m = Plate();
        SetDrop(hit, kDropOben, {px, 0, 19});
        ExpectDrop(&ZelvaroUtil::SetAlignTopToTop, m, true, {{x, 500, 600}, 0.0, 25.0});
        EXPECT_FALSE(HasPlinthHeight(m));
    }
}

// The height reset and the removal of the plinth height belong to a successful dock: a plate that
// is declined has to keep both its 19 and its feature.
TEST_F(CoverPlateDockingTest, DeclinedCoverPlateKeepsItsHeightAndPlinthFeature) {
    struct Case {
        const char* scene;
        // Each row names its aligner, because the same hit can suit one and not the other: a
        // KORPUS takes a plate on top but is no partner for docking beside.
        bool (ZelvaroUtil::*aligner)(CPO_QV*);
        QvLong hitClass;  // 0: no hit
        std::string contactFace;
    };
    const std::vector<Case> cases = {
        {"on a carcass: no hit", &ZelvaroUtil::SetAlignTopToModule, 0, ""},
        {"on a carcass: a TARVO lowboard", &ZelvaroUtil::SetAlignTopToModule, klasse::TARVO_LOWBOARD, ""},
        {"on a carcass: host class 90013", &ZelvaroUtil::SetAlignTopToModule, HOST_CLASS_DROP_REFUSED, ""},
        {"on a carcass: contact face", &ZelvaroUtil::SetAlignTopToModule, klasse::KORPUS, "CL"},
        {"beside a plate: a TARVO cover plate", &ZelvaroUtil::SetAlignTopToTop, klasse::TARVO_PO_ABDECKPLATTE, ""},
        {"beside a plate: a carcass", &ZelvaroUtil::SetAlignTopToTop, klasse::KORPUS, ""},
        {"beside a plate: contact face", &ZelvaroUtil::SetAlignTopToTop, klasse::PO_ABDECKPLATTE, "CL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* hit = c.hitClass != 0 ? Carcass(c.hitClass) : nullptr;
        if (hit != nullptr && !c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        CPO_QV* m = Plate();
        SetDrop(hit, kDropOben, {100, 0, 600});
        ExpectDrop(c.aligner, m, false, {});
        EXPECT_DOUBLE_EQ(m->GetDimZ(), 19.0);
        EXPECT_TRUE(HasPlinthHeight(m));
    }
    EXPECT_FALSE(Util().SetAlignTopToModule(nullptr));
    EXPECT_FALSE(Util().SetAlignTopToTop(nullptr));
}

// Without a catalogue height there is nothing to reset to, so the plate keeps its 19. It still
// docks, left-aligned for the pick at 100 of 800, and still loses its plinth height.
TEST_F(CoverPlateDockingTest, CoverPlateWithoutCatalogueHeightKeepsItsHeight) {
    CPO_QV* hit = Carcass(klasse::KORPUS);
    CPO_QV* m = Plate(0.0);
    SetDrop(hit, kDropOben, {100, 0, 600});
    ExpectDrop(&ZelvaroUtil::SetAlignTopToModule, m, true, {{1000, 500, 600}, 0.0, 19.0});
    EXPECT_FALSE(HasPlinthHeight(m));
}

}  // namespace
}  // namespace stack_test
