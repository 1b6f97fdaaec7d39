// Side docking of the viewer edition: left or right by the drop side with the module's own distances and the room
// of VESKA side panels, backs and bottoms flush; the class checks of the two entry points and the declines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/aligners/AlignerScene.h"

namespace aligner_test {
namespace {

// Hit 900 × 450 × 600; module 600 × 400 × 300: backs flush at y = 50, bottoms flush at z = 0.
const QvPoint3 kTrefferMasse{900, 450, 600};
const QvPoint3 kModulMasse{600, 400, 300};

using ViewerDockingTest = AlignerTest;

TEST_F(ViewerDockingTest, DocksLeftOrRightKeepingTheModulesOwnDistance) {
    struct Side {
        const char* name;
        QvLong side;
        double links;
        double rechts;
        double x;
    };
    const Side cases[] = {
        {"left, touching", kLinks, 0, 0, -600},
        {"left keeping 20", kLinks, 20, 15, -620},
        {"right keeping 15", kRechts, 20, 15, 915},
    };
    for (const Side& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(kLumbraLowboard, kTrefferMasse);
        CPO_QV* modul = Modul(kLumbraLowboard, kModulMasse, 1);
        if (c.links > 0) modul->AddDouble(kAbstandLinks, c.links, true);
        if (c.rechts > 0) modul->AddDouble(kAbstandRechts, c.rechts, true);
        SetDrop(hit, c.side, {450, 200, 600});
        ExpectPlaced(ToSideOstrel(), modul, {c.x, 50, 0}, 300);
    }
}

TEST_F(ViewerDockingTest, TheDockingItselfKeepsTheHitsFrameAndRotation) {
    CPO_QV* hit = Element(kLumbraLowboard, kTrefferMasse, {3000, 1000, 300}, 90);
    CPO_QV* modul = Modul(kLumbraLowboard, kModulMasse, 1);
    SetDrop(hit, kRechts, {});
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
    const Entry cases[] = {
        {"own class", kLumbraLowboard, kLumbraLowboard, false, 0, true},
        {"another class", kLumbraLowboard, kVeskaLowboard, false, 0, false},
        {"the given class", kUvenLowboard, kUvenboard, true, kUvenboard, true},
        {"the module's own class is not the given one", kUvenLowboard, kUvenLowboard, true, kUvenboard, false},
        {"host class 90013 even when given", kUvenLowboard, kNichtAusrichtbar, true, kNichtAusrichtbar, false},
    };
    for (const Entry& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(c.hitClass, kTrefferMasse);
        CPO_QV* modul = Modul(c.modulClass, kModulMasse, 1);
        SetDrop(hit, kLinks, {});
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
    for (const QvLong side : {kOben, kUnten, 0}) {
        SCOPED_TRACE(side);
        CPO_QV* hit = Treffer(kLumbraLowboard, kTrefferMasse);
        CPO_QV* modul = Modul(kLumbraLowboard, kModulMasse, 1);
        SetDrop(hit, side, {450, 200, 300});
        ExpectDeclined(ToSideOstrel(), modul);
        EXPECT_FALSE(Util().SetAlignModuleToSideOstrelImpl(modul, hit));
    }
    CPO_QV* modul = Modul(kLumbraLowboard, kModulMasse, 1);
    SetDrop(nullptr, kLinks, {});
    ExpectDeclined(ToSideOstrel(), modul);
    EXPECT_FALSE(Util().SetAlignModuleToSideOstrel(nullptr));
    EXPECT_FALSE(Util().SetAlignModuleToSideOstrelImpl(modul, nullptr));
}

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
        {"same size, both panels fixed", kVeskaLowboard, {600, 450, 600}, true, 2 * kS},
        {"same size, no panel fixed", kVeskaLowboard, {600, 450, 600}, false, 0},
        {"another depth", kVeskaLowboard, {600, 400, 600}, false, 2 * kS},
        {"another height", kVeskaLowboard, {600, 450, 300}, false, kS},
    };
    for (const QvLong side : {kLinks, kRechts}) {
        for (const Panel& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (side == kLinks ? ", left" : ", right"));
            CPO_QV* hit = Treffer(kVeskaLowboard, kTrefferMasse);
            CPO_QV* modul = Modul(c.modulClass, c.modulMasse, 1);
            if (c.fixed) {
                hit->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
                modul->F_SL(FN_ZELVARO_SEITENBLENDE_FIX_L, 1);
            }
            SetDrop(hit, side, {});
            const double x = side == kLinks ? -600 - c.versatz : 900 + c.versatz;
            ExpectPlaced(ToSideOstrel(), modul, {x, 450 - c.modulMasse.y, 0}, c.modulMasse.z);
        }
    }
}

TEST_F(ViewerVeskaTest, BesideAVeskaOpenWallUnitNoPanelRoomIsKept) {
    CPO_QV* hit = Treffer(kVeskaHaengeelementOffen, kTrefferMasse);
    CPO_QV* modul = Modul(kVeskaLowboard, {600, 450, 300}, 1);
    SetDrop(hit, kRechts, {});
    ExpectPlaced(ToSideByTypeInfoOstrel(kVeskaHaengeelementOffen), modul, {900, 0, 0}, 300);
}

}  // namespace
}  // namespace aligner_test
