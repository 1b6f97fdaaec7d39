// Docking onto open modules: 6 mm of air across the face of contact, the 6 mm frame around a panel carcass, the
// height from double 10510, and the refusals.
#include <gtest/gtest.h>

#include <functional>

#include "tests/aligners/AlignerScene.h"
#include "tests/support/Docking.h"

namespace aligner_test {

using namespace atrivo::test;
namespace {

// Expected positions are in the hit's own frame: for a 900 × 450 × 600 hit, x -606 is 600 mm of
// module plus 6 mm of air to its left.
class OpenDockingTest : public AlignerTest {
protected:
    static CPO_QV* OffenesModul(QvLong placerType) {
        CPO_QV* modul = Modul(klasse::KORPUS_OFFEN, kModulMasse, placerType);
        modul->AddDouble(HOST_ID_HEIGHT_MAX, 300, true);
        return modul;
    }

    // Each row builds its own hit and module, so none starts from a pose left by the row before.
    // Side 0 goes with placer type 0, where the pick point decides; other sides go with placer
    // type 1. The drop is set before the aligner runs because the aligner takes hit, side and pick
    // from it.
    template <class Aligner>
    static void ExpectTable(Aligner aligner, QvLong hitClass, std::initializer_list<DockCase> cases) {
        for (const DockCase& c : cases) {
            SCOPED_TRACE(c.name);
            CPO_QV* hit = Treffer(hitClass, kTrefferMasse);
            CPO_QV* modul = OffenesModul(c.side == 0 ? 0 : 1);
            SetDrop(hit, c.side, c.pick);
            ExpectPlaced(aligner, modul, c.ziel, 300);
        }
    }
};

// Only the axis of contact gets air: -600 - 6 or 900 + 6 in x, 600 + 6 or -300 - 6 in z. Pick
// (800, 0, 500) lies past 720, in the right fifth, and high, so the tops align at 600 - 300 = 300.
TEST_F(OpenDockingTest, ToOpenModuleKeepsSixMillimetresAcrossTheFaceOfContactOnly) {
    ExpectTable(ModuleToOpenModule(), klasse::KORPUS_OFFEN,
                {
                    {"left", kDropLinks, {}, {-606, kY, 0}},
                    {"right", kDropRechts, {}, {906, kY, 0}},
                    {"on top", kDropOben, {}, {0, kY, 606}},
                    {"below", kDropUnten, {}, {0, kY, -306}},
                    {"left fifth, low: bottoms flush without air", 0, {100, 0, 100}, {-606, kY, 0}},
                    {"right fifth, high: tops flush without air", 0, {800, 0, 500}, {906, kY, 300}},
                    {"right fifth, middle: centred", 0, {800, 0, 300}, {906, kY, 150}},
                    {"middle, right third, low: right-aligned below", 0, {700, 0, 100}, {300, kY, -306}},
                    {"middle, centre, high: centred on top", 0, {450, 0, 500}, {150, kY, 606}},
                });
}

// The frame moves the flush edges as well as the faces of contact: bottoms at -6, tops at 600 + 6
// - 300 = 306, right edges at 900 + 6 - 600 = 306. Centring is unaffected, as the frame adds the
// same on both sides: (600 - 300) / 2 = 150.
TEST_F(OpenDockingTest, WithRasterOpenModuleDocksAroundTheFrameOfAPanelCarcass) {
    ExpectTable(ModuleWithRasterOpenModule(), klasse::BLENDENKORPUS,
                {
                    {"left, bottoms level with the frame", kDropLinks, {}, {-606, kY, -6}},
                    {"right", kDropRechts, {}, {906, kY, -6}},
                    {"on top: above the frame, flush with its left side", kDropOben, {}, {-6, kY, 606}},
                    {"below", kDropUnten, {}, {-6, kY, -306}},
                    {"left fifth, high: tops level with the frame", 0, {100, 0, 500}, {-606, kY, 306}},
                    {"left fifth, middle: centred without frame", 0, {100, 0, 300}, {-606, kY, 150}},
                    {"middle, right third, high: right-aligned with the frame", 0, {700, 0, 500}, {306, kY, 606}},
                    {"middle, centre, low: centred below", 0, {450, 0, 100}, {150, kY, -306}},
                });
}

TEST_F(OpenDockingTest, WithRasterOpenModuleOnAnyOtherHitDocksLikeModuleToModule) {
    const DockCase cases[] = {
        {"left", kDropLinks, {}, {}},        {"on top", kDropOben, {}, {}},          {"below", kDropUnten, {}, {}},
        {"left fifth", 0, {10, 0, 10}, {}}, {"middle", 0, {400, 0, 590}, {}}, {"right third", 0, {650, 0, 10}, {}},
    };
    for (const DockCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* hit = Treffer(klasse::KORPUS, kTrefferMasse);
        CPO_QV* offen = OffenesModul(c.side == 0 ? 0 : 1);
        CPO_QV* modul = OffenesModul(c.side == 0 ? 0 : 1);
        SetDrop(hit, c.side, c.pick);
        // Both calls must return true; two modules left where they were created would also have
        // equal poses.
        ASSERT_TRUE(Util().SetAlignModuleWithRasterOpenModule(offen));
        ASSERT_TRUE(Util().SetAlignModuleToModule(modul));
        ExpectPose(offen, PoseOf(modul));
    }
}

// With 420 in double 10510 the module docks below at -420 - 6 = -426; without the value it keeps
// its 300 mm and docks at -306.
TEST_F(OpenDockingTest, TakesTheHeightFromDouble10510AndKeepsItWithoutOne) {
    for (const double hoehe10510 : {420.0, 0.0}) {
        SCOPED_TRACE(hoehe10510);
        CPO_QV* hit = Treffer(klasse::KORPUS_OFFEN, kTrefferMasse);
        CPO_QV* modul = Modul(klasse::KORPUS_OFFEN, kModulMasse, 1);
        if (hoehe10510 > 0) modul->AddDouble(HOST_ID_HEIGHT_MAX, hoehe10510, true);
        modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
        const double hoehe = hoehe10510 > 0 ? hoehe10510 : 300;
        SetDrop(hit, kDropUnten, {});
        ExpectPlaced(ModuleToOpenModule(), modul, {0, kY, -hoehe - 6}, hoehe);
        // The 80 is a marker: docking must replace the base height on both passes.
        EXPECT_NE(modul->F_GD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, -1), 80);
    }
}

TEST_F(OpenDockingTest, BothDeclineRefusedHitsAndUnknownDropSidesUntouched) {
    struct Refusal {
        const char* name;
        QvLong hitClass;
        bool contactFace;
        QvLong side;
    };
    // The last two rows use a panel carcass, which the raster aligner otherwise accepts, so the
    // contact face or the drop side alone causes the refusal.
    const Refusal cases[] = {
        {"host class 90013", HOST_CLASS_DROP_REFUSED, false, kDropOben},
        {"contact face set", klasse::BLENDENKORPUS, true, kDropOben},
        {"unknown drop side", klasse::BLENDENKORPUS, false, kDropUnbekannt},
    };
    const std::function<bool(CPO_QV*)> aligners[] = {ModuleToOpenModule(), ModuleWithRasterOpenModule()};
    for (const auto& aligner : aligners) {
        for (const Refusal& c : cases) {
            SCOPED_TRACE(c.name);
            CPO_QV* hit = Treffer(c.hitClass, kTrefferMasse);
            if (c.contactFace) hit->F_SS(QV_CFT, "3");
            CPO_QV* modul = Modul(klasse::KORPUS_OFFEN, kModulMasse, 1);
            modul->AddDouble(HOST_ID_HEIGHT_MAX, 420, true);
            modul->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 80);
            SetDrop(hit, c.side, {450, 200, 300});
            ExpectDeclined(aligner, modul);
        }
    }
}

}  // namespace
}  // namespace aligner_test
