// Scenes for the top-unit, rack and stacking rules: product elements made through the library's factory, the drop
// state a mouse event leaves (hit, pick point, drop side) and the host values the rules read (placer type, height
// limits), plus a short way to see whether an element was evaluated again.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/placement/PlacementScene.h"

namespace stack_test {

// Class ids used in the scenes.
inline constexpr QvLong kKorpus = 7900100;
inline constexpr QvLong kSockelpodest = 7900103;
inline constexpr QvLong kBoard = 7900104;
inline constexpr QvLong kAbdeckplatte = 7900135;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kTarvoHaengeelement = 7900142;
inline constexpr QvLong kTarvoAufsatz = 7900143;
inline constexpr QvLong kTarvoAbdeckplatte = 7900144;
inline constexpr QvLong kTarvoGestell = 7900149;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kVeskaGestell = 7900162;
inline constexpr QvLong kFalveSideboard = 7900228;
// A host object that no aligner accepts as a hit.
inline constexpr QvLong kNichtAusrichtbar = 90013;

// Host values of the dropped element: its placer type (long 10520) and its largest height (double 10510).
inline constexpr QvLong kPlacerType = 10520;
// Drop sides.
inline constexpr QvLong kLinks = 4;
inline constexpr QvLong kRechts = 8;
inline constexpr QvLong kOben = 16;
inline constexpr QvLong kUnten = 32;

class StackTest : public placement_test::PlacementTest {
protected:
    // The drop state as the host leaves it for the dropped element's drop handler.
    static void SetDrop(CPO_QV* hit, QvLong side, QvPoint3 pick) {
        Host().SetPickHit(hit);
        Host().SetDropSide(side);
        Host().SetPickPointLocal(pick);
    }

    static void SetPlacerType(CPO_QV* dropped, QvLong type) { dropped->AddLong(kPlacerType, type, true); }

    static void SetHeightLimits(CPO_QV* obj, double min, double max) {
        obj->AddDouble(HOST_ID_HEIGHT_MIN, min, true);
        obj->AddDouble(HOST_ID_HEIGHT_MAX, max, true);
    }

    static QvLong Runs(const CPO_QV* obj) { return obj->RunCounterGetCount(); }

    static std::vector<std::string> Hints(const CPO_QV* obj) { return Host().Hints(obj); }
};

// Where an element stands: its world corner P1, its z rotation and its height.
struct Pose {
    QvPoint3 p1w;
    double rotZ = 0.0;
    double dimZ = 0.0;
};

inline Pose PoseOf(const CPO_QV* obj) { return {obj->GetP1w(), obj->GetRotZ(), obj->GetDimZ()}; }

inline void ExpectPose(const CPO_QV* obj, const Pose& expected) {
    const Pose actual = PoseOf(obj);
    EXPECT_NEAR(actual.p1w.x, expected.p1w.x, 1e-6);
    EXPECT_NEAR(actual.p1w.y, expected.p1w.y, 1e-6);
    EXPECT_NEAR(actual.p1w.z, expected.p1w.z, 1e-6);
    EXPECT_NEAR(actual.rotZ, expected.rotZ, 1e-9);
    EXPECT_NEAR(actual.dimZ, expected.dimZ, 1e-9);
}

}  // namespace stack_test
