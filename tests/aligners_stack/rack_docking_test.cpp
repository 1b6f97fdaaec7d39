// Docking on racks and stacking: elements onto, under or beside a TARVO or VESKA rack, a rack on the floor beside or
// under an element, a FALVE element on one of its own class; for each the landing place by drop side or pick, the
// hit's rotation and the re-run of the placed element, and the drops it declines, which leave the element as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

using namespace atrivo::test;
namespace {

using Aligner = bool (ZelvaroUtil::*)(CPO_QV*);

// One drop: the hit's class, placement (world) and size; the dropped element's class and size; the drop.
struct Drop {
    // 0 stands for a drop without a hit; RunDrop then passes a null pointer to SetDrop.
    QvLong hitClass;
    QvPoint3 hitPos;
    QvPoint3 hitDim;
    QvLong moduleClass;
    QvPoint3 moduleDim;
    // For the rack aligners 1 means that the drop side decides and 0 that the pick does, which is
    // why the cases fill in only one of the two.
    QvLong placerType;
    QvLong side;
    // Measured in the hit's own frame: on a rack 1000 wide standing at x 1000, a pick at 499 lies
    // in its left half.
    QvPoint3 pick;
};

struct RackCase {
    const char* scene;
    Drop drop;
    bool docks;
    QvPoint3 expected;  // world corner P1 when it docks
};

class RackDockingTest : public ContactSceneTest {
protected:
    // Makes the scene of the drop, drops the element and checks where it went or that it stayed as it was.
    static CPO_QV* RunDrop(Aligner aligner, const Drop& d, bool docks, const QvPoint3& expected,
                           double hitRotZ = 0.0, double expectedRotZ = 0.0) {
        CPO_QV* hit = d.hitClass != 0 ? Element(d.hitClass, d.hitDim, d.hitPos) : nullptr;
        if (hit != nullptr) hit->SetRotZ(hitRotZ);
        // Parked far from the hit, so that an aligner that wrongly moves the element, or wrongly
        // leaves it, shows at once in the pose.
        CPO_QV* m = PlaceBox({.classId = d.moduleClass, .dim = d.moduleDim, .pos = {-5000, -5000, 0}});
        SetPlacerType(m, d.placerType);
        SetDrop(hit, d.side, d.pick);
        // Pose and run count are read after the whole setup and directly before the call, so any
        // difference comes from the aligner.
        const Pose before = PoseOf(m);
        const QvLong runs = Runs(m);
        EXPECT_EQ((Util().*aligner)(m), docks);
        // The height is compared too: docking must not change it. A declined drop must leave the
        // pose exactly as it was.
        ExpectPose(m, docks ? Pose{expected, expectedRotZ, d.moduleDim.z} : before);
        // Exactly one re-run after docking and none after a declined drop.
        EXPECT_EQ(Runs(m), runs + (docks ? 1 : 0));
        return m;
    }

    // ohneLowboardablauf: the placed lowboard's own pass does not follow the aligner (see OhneLowboardablauf).
    static void RunCases(Aligner aligner, const std::vector<RackCase>& cases, bool ohneLowboardablauf = false) {
        for (const RackCase& c : cases) {
            SCOPED_TRACE(c.scene);
            Host().ResetScene();
            std::optional<OhneLowboardablauf> nurDerAusrichter;
            // Created anew for each case and released at the end of the loop body, so it covers
            // just this one drop.
            if (ohneLowboardablauf) nurDerAusrichter.emplace();
            RunDrop(aligner, c.drop, c.docks, c.expected);
        }
    }
};

// A TARVO rack 1000 wide, 480 deep, 300 high at (1000, 500, 0) and a TARVO lowboard 600 wide, 400 deep, 500 high:
// y 580 with the backs flush; left of the rack x 400, right of it 2000; on top z 300. Below it, or beside it lower
// than the floor, there is no place: those drops decline.
Drop OnTarvoRack(QvLong placerType, QvLong side, QvPoint3 pick = {}, double moduleDepth = 400.0) {
    return {klasse::TARVO_PO_GESTELL, {1000, 500, 0}, {1000, 480, 300}, klasse::TARVO_LOWBOARD, {600, moduleDepth, 500},
            placerType,    side,           pick};
}

TEST_F(RackDockingTest, TarvoElementDocksOnOrUnderATarvoRackOnlyWhenItFits) {
    // Fitting here means equal depth. At 400 on 480 a drop above, below or on the middle goes
    // beside the rack instead. When fitting, picks below 200 and from 800 are the outer fifths;
    // tops level would give z 300 - 500 = -200 and centred -100, both under the floor. In the
    // middle the third decides: 300 aligns left, 700 right at 1000 + 1000 - 600 = 1400.
    RunCases(&ZelvaroUtil::SetAlignTarvoGestell, {
        {"side 4: left of the rack", OnTarvoRack(1, kDropLinks), true, {400, 580, 0}},
        {"side 8: right of it", OnTarvoRack(1, kDropRechts), true, {2000, 580, 0}},
        {"side 16, depth 400 on a rack 480 deep: left of it", OnTarvoRack(1, kDropOben), true, {400, 580, 0}},
        {"side 32, depth 400: left of it", OnTarvoRack(1, kDropUnten), true, {400, 580, 0}},
        {"side 16, depth 480: on top, left-aligned", OnTarvoRack(1, kDropOben, {}, 480), true, {1000, 500, 300}},
        {"side 32, depth 480: below a rack on the floor: declined", OnTarvoRack(1, kDropUnten, {}, 480), false, {}},
        {"no drop side: declined", OnTarvoRack(1, 0), false, {}},
        {"pick on the middle of a rack of another depth, left half", OnTarvoRack(0, 0, {499, 0, 250}), true,
         {400, 580, 0}},
        {"the same, right half", OnTarvoRack(0, 0, {500, 0, 250}), true, {2000, 580, 0}},
        {"fitting: left fifth low: bottoms level", OnTarvoRack(0, 0, {100, 0, 50}, 480), true, {400, 500, 0}},
        {"fitting: left fifth high: tops level would be below the floor: declined",
         OnTarvoRack(0, 0, {100, 0, 250}, 480), false, {}},
        {"fitting: right fifth centred would be below the floor: declined", OnTarvoRack(0, 0, {800, 0, 150}, 480),
         false, {}},
        {"fitting: middle, upper half, left third: on top", OnTarvoRack(0, 0, {300, 0, 200}, 480), true,
         {1000, 500, 300}},
        {"fitting: middle, lower half: centred below would be below the floor: declined",
         OnTarvoRack(0, 0, {500, 0, 100}, 480), false, {}},
        {"fitting: middle, right third: right-aligned on top", OnTarvoRack(0, 0, {700, 0, 200}, 480), true,
         {1400, 500, 300}},
    }, true);
}

TEST_F(RackDockingTest, InitialDepth480FitsATarvoRackOfAnyDepth) {
    Drop d = OnTarvoRack(1, kDropOben);
    // Neither the element's 400 nor its initial 480 equals this depth, so landing on top can only
    // come from the initial depth.
    d.hitDim.y = 600;
    CPO_QV* hit = Element(d.hitClass, d.hitDim, d.hitPos);
    CPO_QV* m = PlaceBox({.classId = d.moduleClass, .dim = d.moduleDim, .pos = {-5000, -5000, 0}});
    m->F_SD(FN_ZELVARO_INIT_DY_D, 480.0);
    SetPlacerType(m, 1);
    SetDrop(hit, kDropOben, {});
    ASSERT_TRUE(Util().SetAlignTarvoGestell(m));
    // The backs are flush here as well: y 500 + 600 - 400 = 700. If the element did not fit, it
    // would stand left of the rack at x 400 and z 0.
    ExpectPose(m, {{1000, 700, 300}, 0.0, 500});
}

TEST_F(RackDockingTest, VeskaElementAlwaysFitsAVeskaRack) {
    // The element is 400 deep and the rack 480. This difference would send a TARVO element beside
    // its rack, so the cases that land on top show that depth is not asked here.
    auto onVeskaRack = [](QvLong placerType, QvLong side, QvPoint3 pick = {}) {
        return Drop{klasse::VESKA_PO_GESTELL, {1000, 500, 0}, {1000, 480, 300}, klasse::VESKA_LOWBOARD, {600, 400, 500},
                    placerType,    side,           pick};
    };
    // A middle pick centres the element: 1000 + (1000 - 600) / 2 = 1200. The pick's height chooses
    // between above and below, with the limit at half the rack's 300.
    RunCases(&ZelvaroUtil::SetAlignVeskaGestell, {
        {"side 16 at another depth: on top", onVeskaRack(1, kDropOben), true, {1000, 580, 300}},
        {"side 32: below a rack on the floor: declined", onVeskaRack(1, kDropUnten), false, {}},
        {"side 8: right of it", onVeskaRack(1, kDropRechts), true, {2000, 580, 0}},
        {"no drop side: declined", onVeskaRack(1, 0), false, {}},
        {"middle zone, upper half: on top", onVeskaRack(0, 0, {500, 0, 200}), true, {1200, 580, 300}},
        {"middle zone, lower half: below would be below the floor: declined", onVeskaRack(0, 0, {500, 0, 100}),
         false, {}},
        {"left fifth: left of it", onVeskaRack(0, 0, {100, 0, 50}), true, {400, 580, 0}},
    });
}

TEST_F(RackDockingTest, RackAlignersDeclineOtherHits) {
    struct Case {
        const char* scene;
        Aligner aligner;
        QvLong hitClass;  // 0: no hit
        std::string contactFace;
    };
    const std::vector<Case> cases = {
        {"TARVO: no hit", &ZelvaroUtil::SetAlignTarvoGestell, 0, ""},
        {"TARVO: a VESKA rack", &ZelvaroUtil::SetAlignTarvoGestell, klasse::VESKA_PO_GESTELL, ""},
        {"TARVO: host class 90013", &ZelvaroUtil::SetAlignTarvoGestell, HOST_CLASS_DROP_REFUSED, ""},
        {"TARVO: contact face", &ZelvaroUtil::SetAlignTarvoGestell, klasse::TARVO_PO_GESTELL, "CL"},
        {"VESKA: a TARVO rack", &ZelvaroUtil::SetAlignVeskaGestell, klasse::TARVO_PO_GESTELL, ""},
        {"VESKA: contact face", &ZelvaroUtil::SetAlignVeskaGestell, klasse::VESKA_PO_GESTELL, "CL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        // With depth 480 and this side a TARVO element does land on a TARVO rack, so in the TARVO
        // rows the refusal is due to the hit alone.
        const Drop d = OnTarvoRack(1, kDropOben, {}, 480);
        CPO_QV* hit = c.hitClass != 0 ? Element(c.hitClass, d.hitDim, d.hitPos) : nullptr;
        if (hit != nullptr && !c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        CPO_QV* m = PlaceBox({.classId = d.moduleClass, .dim = d.moduleDim, .pos = {-5000, -5000, 0}});
        SetPlacerType(m, 1);
        SetDrop(hit, kDropOben, {});
        const Pose before = PoseOf(m);
        EXPECT_FALSE((Util().*c.aligner)(m));
        ExpectPose(m, before);
    }
    // A null element is declined with false, and no hit is looked at.
    EXPECT_FALSE(Util().SetAlignTarvoGestell(nullptr));
    EXPECT_FALSE(Util().SetAlignVeskaGestell(nullptr));
}

// A TARVO wall unit 900 wide, 400 deep, 500 high hanging 600 above the floor at (1000, 500, 600), and a rack 600
// wide, 400 high: on the floor (z 0) left of it x 400, right of it 1900, left-aligned 1000, centred 1150,
// right-aligned 1300.
Drop AtWallUnit(QvLong placerType, QvLong side, QvPoint3 pick = {}, double rackHeight = 400.0,
                double rackDepth = 400.0) {
    // The defaults fit: 400 is lower than the 600 of free height, and the depth equals the wall
    // unit's. The cases change one of the two to force a place beside it.
    return {klasse::TARVO_HAENGEELEMENT, {1000, 500, 600}, {900, 400, 500}, klasse::TARVO_PO_GESTELL, {600, rackDepth, rackHeight},
            placerType,          side,             pick};
}

TEST_F(RackDockingTest, RackStandsOnTheFloorUnderOrBesideTheElement) {
    // Under the unit the rack needs equal depth and at most 600 of height; otherwise it goes
    // beside by the half, 449 to the left and 450 to the right. On 900 mm the outer fifths end at
    // 180 and 720 and the thirds at 300 and 600, so 250 aligns left and 650 right. Backs are
    // flush: a rack 300 deep stands at y 500 + 400 - 300 = 600.
    RunCases(&ZelvaroUtil::SetAlignTarvoGestellAnElement, {
        {"400 high, middle third: under the wall unit, centred", AtWallUnit(0, 0, {450, 0, 250}), true,
         {1150, 500, 0}},
        {"left third: left-aligned under it", AtWallUnit(0, 0, {250, 0, 250}), true, {1000, 500, 0}},
        {"right third: right-aligned under it", AtWallUnit(0, 0, {650, 0, 250}), true, {1300, 500, 0}},
        {"left fifth: left of it on the floor", AtWallUnit(0, 0, {100, 0, 250}), true, {400, 500, 0}},
        {"right fifth: right of it", AtWallUnit(0, 0, {800, 0, 250}), true, {1900, 500, 0}},
        {"700 high, middle third: beside it by the half", AtWallUnit(0, 0, {450, 0, 250}, 700), true,
         {1900, 500, 0}},
        {"600 high fits exactly", AtWallUnit(0, 0, {450, 0, 250}, 600), true, {1150, 500, 0}},
        {"other depth: beside it", AtWallUnit(0, 0, {449, 0, 250}, 400, 300), true, {400, 600, 0}},
        {"side 16, fitting: left-aligned under it", AtWallUnit(1, kDropOben), true, {1000, 500, 0}},
        {"side 32, 700 high: left of it", AtWallUnit(1, kDropUnten, {}, 700), true, {400, 500, 0}},
        {"side 8: right of it", AtWallUnit(1, kDropRechts), true, {1900, 500, 0}},
        {"no drop side: declined", AtWallUnit(1, 0), false, {}},
        {"any element can be the hit", {klasse::KORPUS, {1000, 500, 0}, {900, 400, 500}, klasse::VESKA_PO_GESTELL, {600, 400, 400}, 1,
                                        kDropLinks, {}}, true, {400, 500, 0}},
    });
}

TEST_F(RackDockingTest, RackTakesTheTurnedHitsRotation) {
    // Left of the hit in its frame is (-600, 0, -600); turned by 90 degrees about z: world (1000, -100, 0).
    RunDrop(&ZelvaroUtil::SetAlignTarvoGestellAnElement, AtWallUnit(1, kDropLinks), true, {1000, -100, 0}, 90.0, 90.0);
}

TEST_F(RackDockingTest, RackDeclinesRefusedHits) {
    struct Case {
        const char* scene;
        QvLong hitClass;
        std::string contactFace;
    };
    for (const Case& c : {Case{"host class 90013", HOST_CLASS_DROP_REFUSED, ""}, Case{"contact face", klasse::KORPUS, "CL"},
                          Case{"no hit", 0, ""}}) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* hit = c.hitClass != 0 ? Element(c.hitClass, {900, 400, 500}, {1000, 500, 600}) : nullptr;
        if (hit != nullptr && !c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        CPO_QV* m = PlaceBox({.classId = klasse::TARVO_PO_GESTELL, .dim = {600, 400, 400}, .pos = {-5000, -5000, 0}});
        SetPlacerType(m, 1);
        // This side puts the rack beside an ordinary carcass, so a refusal here comes from the hit
        // and not from the drop.
        SetDrop(hit, kDropLinks, {});
        const Pose before = PoseOf(m);
        EXPECT_FALSE(Util().SetAlignTarvoGestellAnElement(m));
        ExpectPose(m, before);
    }
    EXPECT_FALSE(Util().SetAlignTarvoGestellAnElement(nullptr));
}

// FALVE sideboards: the hit 800 wide, 400 deep, 500 high at (1000, 500, 0); the dropped one 600 wide, 400 high.
struct StackCase {
    const char* scene;
    QvLong hitClass;
    // Written to the dropped element, not to the hit; only "FQ1" stacks.
    std::string constructionType;
    QvLong placerType;
    QvLong side;
    std::string contactFace;
    bool stacks;
};

TEST_F(RackDockingTest, FalveElementStacksOnlyOnTopOfItsOwnClassByDropSide16) {
    // Each declining case differs from the first in one value, so it shows which condition turned
    // the drop down. The case with a contact face still stacks, unlike on the racks, where a
    // contact face refuses the drop.
    const std::vector<StackCase> cases = {
        {"FQ1 with side 16: on top, left-aligned", klasse::FALVE_PO_SIDEBOARD, "FQ1", 1, kDropOben, "", true},
        {"the contact face is not asked", klasse::FALVE_PO_SIDEBOARD, "FQ1", 1, kDropOben, "CL", true},
        {"another construction type", klasse::FALVE_PO_SIDEBOARD, "FQ2", 1, kDropOben, "", false},
        {"placer type 0", klasse::FALVE_PO_SIDEBOARD, "FQ1", 0, kDropOben, "", false},
        {"drop side 4", klasse::FALVE_PO_SIDEBOARD, "FQ1", 1, kDropLinks, "", false},
        {"hit of another class", klasse::KORPUS, "FQ1", 1, kDropOben, "", false},
        {"host class 90013", HOST_CLASS_DROP_REFUSED, "FQ1", 1, kDropOben, "", false},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* hit = PlaceBox({.classId = c.hitClass, .dim = {800, 400, 500}, .pos = {1000, 500, 0}});
        if (!c.contactFace.empty()) hit->F_SS(QV_CFT, c.contactFace);
        CPO_QV* m = PlaceBox({.classId = klasse::FALVE_PO_SIDEBOARD, .dim = {600, 400, 400}, .pos = {-5000, -5000, 0}});
        m->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, c.constructionType);
        SetPlacerType(m, c.placerType);
        // The pick lies on the hit's top face, 100 mm from its left end. The landing place does
        // not follow it: the element ends left-aligned at x 1000.
        SetDrop(hit, c.side, {100, 0, 500});
        const Pose before = PoseOf(m);
        const QvLong runs = Runs(m);
        EXPECT_EQ(Util().SetAlignFalveStapeln(m), c.stacks);
        // It stands on the hit's top at z 0 + 500 and keeps its own height of 400.
        ExpectPose(m, c.stacks ? Pose{{1000, 500, 500}, 0.0, 400} : before);
        // The mounting type is written only when the element stacks. A declined drop must leave it
        // unset, or the element would count as stacked while standing elsewhere.
        EXPECT_EQ(m->GetStringLocal(PID_MOUNTING_TYPE, ""), c.stacks ? "ST" : "");
        EXPECT_EQ(Runs(m), runs + (c.stacks ? 1 : 0));
    }
    EXPECT_FALSE(Util().SetAlignFalveStapeln(nullptr));
}

}  // namespace
}  // namespace stack_test
