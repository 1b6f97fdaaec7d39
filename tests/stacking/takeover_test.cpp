// What a docked element takes from the element it was dropped on: its class's set-up flags (each written, a flag
// the hit lacks as 0), the hit's depth with a front-back move and its height, each within the element's own limits;
// and the after-docking helpers, which evaluate the element once more exactly when the steps changed it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "frame/ZelvaroUtil.h"
#include "host/CQvLevelOneCore.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stacking_test {

using namespace atrivo::test;
using StackingTest = ContactSceneTest;
namespace {

using Flags = std::map<QvLong, QvLong>;

// OwnFlags reads exactly these ids, so a flag missing from this list would never show up in a
// comparison, even if the takeover wrote it.
const std::vector<QvLong> kAllFlags = {PID_PLINTH_OPTION_834, PID_CASTORS, PID_PLINTH_OPTION_758, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_893, PID_PLINTH_OPTION_894};

// The helpers are static and keep no state; everything a test builds lives in the host's scene. A
// test sets flags and limits on the elements first, then calls the utility, then reads the dropped
// element back.
class TakeoverTest : public StackingTest {
protected:
    // The defaults are the reference element of the tests: 400 deep, 300 high, at y = 0. The
    // expected depths, heights and y values below are worked out from them, so changing a default
    // invalidates those tables.
    static CPO_QV* Make(QvLong classId, QvPoint3 dim = {800, 400, 300}, QvPoint3 pos = {0, 0, 0}) {
        return Element(classId, dim, pos);
    }

    // A fresh scene: the dropped element (800 x 400 x 300 at the origin) and the hit to its right.
    struct Drop {
        CPO_QV* dropped;
        CPO_QV* hit;
    };
    // The scene is reset before either element is made, so table cases cannot influence each
    // other. Use the returned pointers only until the next call. The hit starts at x = 800, the
    // default width of the dropped element, so the two touch side to side whatever the hit's own
    // width is.
    static Drop DropBeside(QvLong droppedClass, QvLong hitClass, QvPoint3 hitDim = {800, 400, 300}) {
        Host().ResetScene();
        CPO_QV* dropped = Make(droppedClass);
        return {dropped, Make(hitClass, hitDim, {800, 0, 0})};
    }

    // The FALVE classes that adopt each other's depth and height.
    static CQvVectorLong FalveClasses() {
        CQvVectorLong falve;
        falve.Add(klasse::FALVE_PO_SIDEBOARD);
        falve.Add(klasse::FALVE_PO_OFFENES_ELEMENT);
        return falve;
    }

    // Only the ids in the map are written. An empty map therefore leaves the element without flags
    // of its own, which is a different start from flags set to 0.
    static void SetFlags(CPO_QV* obj, const Flags& flags) {
        for (const auto& [id, value] : flags) obj->AddLong(id, value, true);
    }

    // The flags the object holds itself (absent ones left out).
    static Flags OwnFlags(const CPO_QV* obj) {
        Flags flags;
        for (QvLong id : kAllFlags) {
            // The existence check keeps "absent" apart from "written as 0". An expected 0 in a
            // table thus demands that the takeover really wrote the flag, and an id left out
            // demands that it did not.
            if (obj->ExistsLongLocal(id)) flags[id] = obj->GetLongLocal(id, -1);
        }
        return flags;
    }

    // Sets all four limits together. A case that wants an element without limits has to skip this
    // call, since zeros would be limits too.
    static void SetLimits(CPO_QV* obj, double minDepth, double maxDepth, double minHeight, double maxHeight) {
        obj->AddDouble(HOST_ID_DEPTH_MIN, minDepth, true);
        obj->AddDouble(HOST_ID_DEPTH_MAX, maxDepth, true);
        obj->AddDouble(HOST_ID_HEIGHT_MIN, minHeight, true);
        obj->AddDouble(HOST_ID_HEIGHT_MAX, maxHeight, true);
    }
};

// ----- set-up flags --------------------------------------------------------------------------------------------------

TEST_F(TakeoverTest, EachClassCopiesItsOwnFlagsFromTheHitAndReportsAChange) {
    struct Case {
        const char* scene;
        QvLong classId;
        // What the dropped element holds itself before the takeover; flags its class does not copy
        // must survive from here into the expected result.
        Flags before;
        Flags hit;
        // The complete set of own flags afterwards, not just the copied ones, because it is
        // compared as a whole map.
        Flags after;
        // The expected return value. It follows a change of value, not the mere writing of a flag:
        // an absent flag written as 0 counts as unchanged.
        bool changed;
    };
    const Flags allSet = {{PID_PLINTH_OPTION_834, 1}, {PID_CASTORS, 1}, {PID_PLINTH_OPTION_758, 1}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_894, 1}};
    // In the first case the hit has castors only, so four flags drop from 1 to 0, castors stay 1,
    // and PID_PLINTH_OPTION_894 keeps its 1 because this class does not copy it. In the matching
    // case PID_PLINTH_OPTION_803 is 1 on both sides; the other four copied flags are newly written
    // as 0, yet the result is false.
    const std::vector<Case> cases = {
        {"TARVO lowboard onto one with castors only", klasse::TARVO_LOWBOARD, allSet, {{PID_CASTORS, 1}},
         {{PID_PLINTH_OPTION_834, 0}, {PID_CASTORS, 1}, {PID_PLINTH_OPTION_803, 0}, {PID_PLINTH_OPTION_893, 0}, {PID_PLINTH_OPTION_758, 0}, {PID_PLINTH_OPTION_894, 1}}, true},
        {"VESKA lowboard takes the finish mark but not the feet", klasse::VESKA_LOWBOARD, {},
         {{PID_PLINTH_OPTION_758, 1}, {PID_PLINTH_OPTION_894, 1}, {PID_PLINTH_OPTION_893, 1}},
         {{PID_PLINTH_OPTION_834, 0}, {PID_CASTORS, 0}, {PID_PLINTH_OPTION_803, 0}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_894, 1}}, true},
        {"LUMBRA lowboard copies edge feet and finish mark only", klasse::LUMBRA_LOWBOARD, {{PID_CASTORS, 1}}, allSet,
         {{PID_PLINTH_OPTION_834, 1}, {PID_PLINTH_OPTION_894, 1}, {PID_CASTORS, 1}}, true},
        {"panel carcass copies edge feet, bridge, blades and feet", klasse::BLENDENKORPUS, {{PID_CASTORS, 1}}, allSet,
         {{PID_PLINTH_OPTION_834, 1}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 1}, {PID_PLINTH_OPTION_758, 1}, {PID_CASTORS, 1}}, true},
        {"TARVO lowboard whose flags already match", klasse::TARVO_LOWBOARD, {{PID_PLINTH_OPTION_803, 1}}, {{PID_PLINTH_OPTION_803, 1}},
         {{PID_PLINTH_OPTION_834, 0}, {PID_CASTORS, 0}, {PID_PLINTH_OPTION_803, 1}, {PID_PLINTH_OPTION_893, 0}, {PID_PLINTH_OPTION_758, 0}}, false},
        {"TARVO lowboard onto a hit without flags, having none", klasse::TARVO_LOWBOARD, {}, {},
         {{PID_PLINTH_OPTION_834, 0}, {PID_CASTORS, 0}, {PID_PLINTH_OPTION_803, 0}, {PID_PLINTH_OPTION_893, 0}, {PID_PLINTH_OPTION_758, 0}}, false},
        {"carcass takes over nothing", klasse::KORPUS, {}, allSet, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto [dropped, hit] = DropBeside(c.classId, c.classId);
        SetFlags(dropped, c.before);
        SetFlags(hit, c.hit);
        // The call does the writing, so it has to come before the flags are read back.
        EXPECT_EQ(Util().CheckUebernahmeVonNachbar(dropped, hit), c.changed);
        EXPECT_EQ(OwnFlags(dropped), c.after);
    }
}

TEST_F(TakeoverTest, TakeoverReadsTheHitsInheritedFlags) {
    CPO_QV* parent = Make(klasse::KORPUS, {800, 400, 600}, {800, 0, 0});
    parent->AddLong(PID_CASTORS, 1, true);
    // The hit gets no flag of its own; the castors are set on its parent alone. A takeover that
    // looked only at the hit's local values would see none and write 0.
    CPO_QV* hit = Element(klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 0}, parent);
    CPO_QV* dropped = Make(klasse::TARVO_LOWBOARD);
    EXPECT_TRUE(Util().CheckUebernahmeVonNachbar(dropped, hit));
    // The fallback 0 makes a flag that was never written fail here as well.
    EXPECT_EQ(dropped->GetLongLocal(PID_CASTORS, 0), 1);
}

// ----- depth and height ----------------------------------------------------------------------------------------------

TEST_F(TakeoverTest, DepthAndHeightAreAdoptedWithinTheElementsLimits) {
    struct Limits {
        double minDepth, maxDepth, minHeight, maxHeight;
    };
    struct Result {
        // The y value shows that the far edge, y plus depth, stays at 400: a depth of 480 gives
        // 400 - 480 = -80, and a depth of 380 gives 20.
        double depth, y, height;
    };
    // Unless said otherwise a TARVO lowboard is dropped beside a TARVO lowboard, without a class list.
    struct Case {
        const char* scene;
        // Left empty, no limits are set on the element at all, and then nothing is adopted.
        std::optional<Limits> limits;
        QvPoint3 hitDim;
        Result result;
        QvLong droppedClass = klasse::TARVO_LOWBOARD;
        QvLong hitClass = klasse::TARVO_LOWBOARD;
        // Selects whether the FALVE list is passed. Without a list the cases adopt between equal
        // classes only; with it, a FALVE element adopts from the other listed class but not from a
        // TARVO lowboard.
        bool withList = false;
    };
    // The dropped element: 800 wide, 400 deep, 300 high, at y = 0.
    const Result unchanged = {400, 0, 300};
    // A value outside the limits is refused, not clamped: 480 against a greatest depth of 450
    // leaves 400. An overshoot of 0.0005 is tolerated, and the hit's full value is taken, 480
    // rather than 479.9995. Depth and height are judged separately, so 480 by 600 with a greatest
    // height of 500 changes the depth and keeps the height at 300.
    const std::vector<Case> cases = {
        {"deeper hit within the limits", Limits{350, 500, 0, 1000}, {800, 480, 300}, {480, -80, 300}},
        {"deeper hit beyond the greatest depth", Limits{350, 450, 0, 1000}, {800, 480, 300}, unchanged},
        {"shallower hit below the least depth", Limits{390, 500, 0, 1000}, {800, 380, 300}, unchanged},
        {"hit 0.0005 beyond the greatest depth", Limits{350, 479.9995, 0, 1000}, {800, 480, 300}, {480, -80, 300}},
        {"shallower hit exactly at the least depth", Limits{380, 500, 0, 1000}, {800, 380, 300}, {380, 20, 300}},
        {"hit 0.0005 below the least depth", Limits{380.0005, 500, 0, 1000}, {800, 380, 300}, {380, 20, 300}},
        {"lower hit exactly at the least height", Limits{0, 1000, 250, 700}, {800, 400, 250}, {400, 0, 250}},
        {"hit 0.0005 below the least height", Limits{0, 1000, 250.0005, 700}, {800, 400, 250}, {400, 0, 250}},
        {"taller hit within the limits", Limits{0, 1000, 200, 700}, {800, 400, 600}, {400, 0, 600}},
        {"taller hit beyond the greatest height", Limits{0, 1000, 200, 500}, {800, 400, 600}, unchanged},
        {"deeper and taller hit within the limits", Limits{350, 500, 200, 700}, {600, 480, 600}, {480, -80, 600}},
        {"depth within the limits, height beyond", Limits{350, 500, 200, 500}, {800, 480, 600}, {480, -80, 300}},
        {"element without limits", {}, {800, 480, 600}, unchanged},
        {"FALVE sideboard on a FALVE open element, class in the list", Limits{350, 500, 200, 700}, {800, 480, 600},
         {480, -80, 600}, klasse::FALVE_PO_SIDEBOARD, klasse::FALVE_PO_OFFENES_ELEMENT, true},
        {"FALVE sideboard on a TARVO lowboard", Limits{350, 500, 200, 700}, {800, 480, 600}, unchanged,
         klasse::FALVE_PO_SIDEBOARD, klasse::TARVO_LOWBOARD, true},
        {"TARVO lowboard on a VESKA lowboard, no list", Limits{350, 500, 200, 700}, {800, 480, 600}, unchanged,
         klasse::TARVO_LOWBOARD, klasse::VESKA_LOWBOARD},
    };
    CQvVectorLong falve = FalveClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto [dropped, hit] = DropBeside(c.droppedClass, c.hitClass, c.hitDim);
        if (c.limits)
            SetLimits(dropped, c.limits->minDepth, c.limits->maxDepth, c.limits->minHeight, c.limits->maxHeight);
        Util().CheckAnbauDimensions(dropped, hit, c.withList ? &falve : nullptr);
        // This comparison allows only rounding noise, so it would tell 480 from the limit
        // 479.9995.
        EXPECT_DOUBLE_EQ(dropped->GetDimY(), c.result.depth);
        EXPECT_DOUBLE_EQ(dropped->GetPosY(), c.result.y);
        EXPECT_DOUBLE_EQ(dropped->GetDimZ(), c.result.height);
        // Width is never adopted; the case with a hit 600 wide is the one that proves it.
        EXPECT_DOUBLE_EQ(dropped->GetDimX(), 800.0);
        EXPECT_DOUBLE_EQ(dropped->GetPosZ(), 0.0);
    }
}

TEST_F(TakeoverTest, AdoptionIgnoresAMissingElementOrHit) {
    CPO_QV* dropped = Make(klasse::TARVO_LOWBOARD);
    // The limits are wide open, so they cannot be the reason why the element stays as it is.
    SetLimits(dropped, 0, 1000, 0, 1000);
    EXPECT_NO_THROW(Util().CheckAnbauDimensions(dropped, nullptr, nullptr));
    EXPECT_NO_THROW(Util().CheckAnbauDimensions(nullptr, dropped, nullptr));
    // With no hit there is no change, so the helper must report false, meaning no further run.
    EXPECT_FALSE(Util().UebernahmeUndAnbauNachDocking(dropped, nullptr, nullptr));
    EXPECT_FALSE(Util().UebernahmeNachDocking(nullptr, dropped));
    EXPECT_DOUBLE_EQ(dropped->GetDimY(), 400.0);
}

// ----- re-run after the docking --------------------------------------------------------------------------------------

TEST_F(TakeoverTest, AfterDockingTheElementIsRunOnceMoreExactlyWhenTheStepsChangedIt) {
    enum class Helper { Takeover, TakeoverAndAdoption };
    // Unless said otherwise a TARVO lowboard is dropped beside a TARVO lowboard, without a class list.
    struct Case {
        const char* scene;
        Helper helper;
        Flags hitFlags;
        QvPoint3 hitDim;
        // Expected number of extra runs, 0 or 1; the expected return value is derived from it too.
        int runs;
        QvLong droppedClass = klasse::TARVO_LOWBOARD;
        QvLong hitClass = klasse::TARVO_LOWBOARD;
        bool withList = false;
    };
    // The limits set in the loop admit 480 and 600, so each differing size is adoptable. The plain
    // takeover ignores size: a hit of 480 by 600 without flags gives 0 runs. Flags and size
    // changing together still give one run, not two. For FALVE the castors count for nothing, so
    // only a differing depth or height leads to a run.
    const std::vector<Case> cases = {
        {"flags changed", Helper::Takeover, {{PID_CASTORS, 1}}, {800, 400, 300}, 1},
        {"nothing changed", Helper::Takeover, {}, {800, 480, 600}, 0},
        {"flags and depth changed: one run", Helper::TakeoverAndAdoption, {{PID_CASTORS, 1}}, {800, 480, 600}, 1},
        {"only the depth changed", Helper::TakeoverAndAdoption, {}, {800, 480, 300}, 1, klasse::VESKA_LOWBOARD,
         klasse::VESKA_LOWBOARD},
        {"FALVE adopts from a class of its list", Helper::TakeoverAndAdoption, {{PID_CASTORS, 1}}, {800, 480, 300}, 1,
         klasse::FALVE_PO_SIDEBOARD, klasse::FALVE_PO_OFFENES_ELEMENT, true},
        {"FALVE takes no flags", Helper::TakeoverAndAdoption, {{PID_CASTORS, 1}}, {800, 400, 300}, 0,
         klasse::FALVE_PO_SIDEBOARD, klasse::FALVE_PO_OFFENES_ELEMENT, true},
        {"nothing to adopt, nothing to take over", Helper::TakeoverAndAdoption, {}, {800, 400, 300}, 0,
         klasse::LUMBRA_LOWBOARD, klasse::LUMBRA_LOWBOARD},
    };
    CQvVectorLong falve = FalveClasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto [dropped, hit] = DropBeside(c.droppedClass, c.hitClass, c.hitDim);
        SetLimits(dropped, 350, 500, 200, 700);
        SetFlags(hit, c.hitFlags);
        // Read after limits and flags are in place, so that only runs caused by the helper enter
        // the difference.
        const int before = BaseRuns(dropped);
        const bool rerun = c.helper == Helper::Takeover
                               ? Util().UebernahmeNachDocking(dropped, hit)
                               : Util().UebernahmeUndAnbauNachDocking(dropped, hit, c.withList ? &falve : nullptr);
        // The return value and the run counter are checked separately, so a helper that reports a
        // run without making one fails, and so does the reverse.
        EXPECT_EQ(rerun, c.runs == 1);
        EXPECT_EQ(BaseRuns(dropped) - before, c.runs);
    }
}

}  // namespace
}  // namespace stacking_test
