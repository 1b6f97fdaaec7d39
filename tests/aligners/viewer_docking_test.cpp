// Side docking of the viewer edition: left or right by the drop side with the module's own distances and the room
// of VESKA side panels, backs and bottoms flush; the class checks of the two entry points and the declines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/aligners/AlignerScene.h"
#include "tests/support/Docking.h"

namespace aligner_test {

using namespace atrivo::test;
namespace {

using ViewerDockingTest = AlignerTest;

// The distance is added outwards from the face of contact: -600 - 20 = -620 on the left, 900 + 15
// = 915 on the right. Two rows carry both distances with different values, so taking the wrong one
// would show. The pick lies at the middle of the top edge and has no effect, since the drop side
// decides.
TEST_F(ViewerDockingTest, DocksLeftOrRightKeepingTheModulesOwnDistance) {
    struct Side {
        const char* name;
        QvLong side;
        double links;
        double rechts;
        double x;
    };
    const Side cases[] = {
        {"left, touching", kDropLinks, 0, 0, -600},
        {"left keeping 20", kDropLinks, 20, 15, -620},
        {"right keeping 15", kDropRechts, 20, 15, 915},
    };
    for (const Side& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::LUMBRA_LOWBOARD, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::LUMBRA_LOWBOARD, kModulMasse, 1);
        // A distance of 0 is left unset, so the first row covers a module without the value.
        if (c.links > 0) modul->AddDouble(HOST_ID_DOCK_DISTANCE_LEFT, c.links, true);
        if (c.rechts > 0) modul->AddDouble(HOST_ID_DOCK_DISTANCE_RIGHT, c.rechts, true);
        SetDrop(hit, c.side, {450, 200, 600});
        ExpectPlaced(ToSideOstrel(), modul, {c.x, 50, 0}, 300);
    }
}

// The hit is raised and turned by 90 degrees, yet the expected position is the same (900, 50, 0)
// as for an unturned one, because it is measured in the hit's frame; the module has to turn with
// it.
TEST_F(ViewerDockingTest, TheDockingItselfKeepsTheHitsFrameAndRotation) {
    CPO_QV* hit = Element(klasse::LUMBRA_LOWBOARD, kTrefferMasse, {3000, 1000, 300}, 90);
    CPO_QV* modul = Modul(klasse::LUMBRA_LOWBOARD, kModulMasse, 1);
    SetDrop(hit, kDropRechts, {});
    ExpectPlaced(ToSideOstrel(), modul, {900, 50, 0}, 300, hit);
}

TEST_F(ViewerDockingTest, EntryPointsAcceptOnlyHitsOfTheirClass) {
    struct Entry {
        const char* name;
        QvLong modulClass;
        QvLong hitClass;
        bool byType;
        QvLong acceptedClass;
        bool placed;
    };
    // ToSideOstrel compares the hit with the module's own class, ToSideByTypeInfoOstrel with the
    // class it is given. That class replaces the module's own instead of adding to it, so a
    // lowboard declines another of its class when a different one is given. Class 90013 is refused
    // before such a match can count.
    const Entry cases[] = {
        {"own class", klasse::LUMBRA_LOWBOARD, klasse::LUMBRA_LOWBOARD, false, 0, true},
        {"another class", klasse::LUMBRA_LOWBOARD, klasse::VESKA_LOWBOARD, false, 0, false},
        {"the given class", klasse::UVEN_LOWBOARD, klasse::UVEN_UVENBOARD, true, klasse::UVEN_UVENBOARD, true},
        {"the module's own class is not the given one", klasse::UVEN_LOWBOARD, klasse::UVEN_LOWBOARD, true, klasse::UVEN_UVENBOARD, false},
        {"host class 90013 even when given", klasse::UVEN_LOWBOARD, HOST_CLASS_DROP_REFUSED, true, HOST_CLASS_DROP_REFUSED, false},
    };
    for (const Entry& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(c.hitClass, kTrefferMasse);
        CPO_QV* modul = Modul(c.modulClass, kModulMasse, 1);
        SetDrop(hit, kDropLinks, {});
        // The explicit std::function gives both branches of the conditional a common type.
        const std::function<bool(CPO_QV*)> aligner =
            c.byType ? std::function<bool(CPO_QV*)>(ToSideByTypeInfoOstrel(c.acceptedClass)) : ToSideOstrel();
        if (c.placed) {
            ExpectPlaced(aligner, modul, {-600, 50, 0}, 300);
        } else {
            ExpectDeclined(aligner, modul);
        }
    }
}

TEST_F(ViewerDockingTest, DeclinesWithoutHitAndOnEveryDropSideButLeftAndRight) {
    for (const QvLong side : {kDropOben, kDropUnten, 0}) {
        SCOPED_TRACE(side);
        CPO_QV* hit = Treffer(klasse::LUMBRA_LOWBOARD, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::LUMBRA_LOWBOARD, kModulMasse, 1);
        SetDrop(hit, side, {450, 200, 300});
        ExpectDeclined(ToSideOstrel(), modul);
        // The inner function is also called directly, with a hit of the right class, so it must
        // check the drop side itself and not rely on its entry point.
        EXPECT_FALSE(Util().SetAlignModuleToSideOstrelImpl(modul, hit));
    }
    CPO_QV* modul = Modul(klasse::LUMBRA_LOWBOARD, kModulMasse, 1);
    SetDrop(nullptr, kDropLinks, {});
    ExpectDeclined(ToSideOstrel(), modul);
    // A missing module and a missing hit must each return false, also when the inner function gets
    // them without its entry point.
    EXPECT_FALSE(Util().SetAlignModuleToSideOstrel(nullptr));
    EXPECT_FALSE(Util().SetAlignModuleToSideOstrelImpl(modul, nullptr));
}

// Adds the side panel catalogue, loaded after the base set-up, so that the room kept between two
// lowboards can be stated in panel widths.
class ViewerVeskaTest : public ViewerDockingTest {
protected:
    void SetUp() override {
        ViewerDockingTest::SetUp();
        LoadCatalogue(kSeitenblendeKatalog);
    }
    static constexpr double kS = kSeitenblendeDx;
};

TEST_F(ViewerVeskaTest, TwoVeskaLowboardsKeepRoomForTheirSidePanels) {
    struct Panel {
        const char* name;
        QvLong modulClass;
        QvPoint3 modulMasse;
        bool fixed;
        double versatz;
    };
    // Hit: a VESKA lowboard 900 × 450 × 600 (or, for the open wall unit, a hit of that class by the given class).
    const Panel cases[] = {
        {"same size, both panels fixed", klasse::VESKA_LOWBOARD, {600, 450, 600}, true, 2 * kS},
        {"same size, no panel fixed", klasse::VESKA_LOWBOARD, {600, 450, 600}, false, 0},
        {"another depth", klasse::VESKA_LOWBOARD, {600, 400, 600}, false, 2 * kS},
        {"another height", klasse::VESKA_LOWBOARD, {600, 450, 300}, false, kS},
    };
    for (const QvLong side : {kDropLinks, kDropRechts}) {
        for (const Panel& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (side == kDropLinks ? ", left" : ", right"));
            CPO_QV* hit = Treffer(klasse::VESKA_LOWBOARD, kTrefferMasse);
            CPO_QV* modul = Modul(c.modulClass, c.modulMasse, 1);
            if (c.fixed) {
                hit->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
                modul->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
            }
            SetDrop(hit, side, {});
            // The room always pushes the module away from the hit, so the offset is subtracted on
            // the left and added on the right.
            const double x = side == kDropLinks ? -600 - c.versatz : 900 + c.versatz;
            ExpectPlaced(ToSideOstrel(), modul, {x, 450 - c.modulMasse.y, 0}, c.modulMasse.z);
        }
    }
}

// The module is 300 high beside a hit of 600. Between two lowboards that difference would keep one
// panel width free; here the module touches at exactly 900.
TEST_F(ViewerVeskaTest, BesideAVeskaOpenWallUnitNoPanelRoomIsKept) {
    CPO_QV* hit = Treffer(klasse::VESKA_HAENGEELEMENT_OFFEN, kTrefferMasse);
    CPO_QV* modul = Modul(klasse::VESKA_LOWBOARD, {600, 450, 300}, 1);
    SetDrop(hit, kDropRechts, {});
    ExpectPlaced(ToSideByTypeInfoOstrel(klasse::VESKA_HAENGEELEMENT_OFFEN), modul, {900, 0, 0}, 300);
}

}  // namespace
}  // namespace aligner_test
