// Scenes for the top-unit, rack and stacking rules: product elements made through the library's factory, the drop
// state a mouse event leaves (hit, pick point, drop side) and the host values the rules read (placer type, height
// limits), plus a short way to see whether an element was evaluated again.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stack_test {

// Class ids used in the scenes.
inline constexpr QvLong kKorpus = klasse::KORPUS;
inline constexpr QvLong kSockelpodest = klasse::SOCKELPODEST;
inline constexpr QvLong kBoard = klasse::BOARD;
inline constexpr QvLong kAbdeckplatte = klasse::PO_ABDECKPLATTE;
inline constexpr QvLong kTarvoLowboard = klasse::TARVO_LOWBOARD;
inline constexpr QvLong kTarvoHaengeelement = klasse::TARVO_HAENGEELEMENT;
inline constexpr QvLong kTarvoAufsatz = klasse::TARVO_AUFSATZELEMENT;
inline constexpr QvLong kTarvoAbdeckplatte = klasse::TARVO_PO_ABDECKPLATTE;
inline constexpr QvLong kTarvoGestell = klasse::TARVO_PO_GESTELL;
inline constexpr QvLong kVeskaLowboard = klasse::VESKA_LOWBOARD;
inline constexpr QvLong kVeskaGestell = klasse::VESKA_PO_GESTELL;
inline constexpr QvLong kFalveSideboard = klasse::FALVE_PO_SIDEBOARD;
// A host object that no aligner accepts as a hit.
inline constexpr QvLong kNichtAusrichtbar = 90013;

// Host values of the dropped element: its placer type (long 10520) and its largest height (double 10510).
inline constexpr QvLong kPlacerType = 10520;
// Drop sides.
inline constexpr QvLong kLinks = 4;
inline constexpr QvLong kRechts = 8;
inline constexpr QvLong kOben = 16;
inline constexpr QvLong kUnten = 32;

class StackTest : public atrivo::test::ContactSceneTest {
protected:
    static void SetPlacerType(CPO_QV* dropped, QvLong type) { atrivo::test::Element(dropped).PlacerType(type); }

    static std::vector<std::string> Hints(const CPO_QV* obj) { return HintsOf(obj); }

    static void SetHeightLimits(CPO_QV* obj, double min, double max) {
        obj->AddDouble(HOST_ID_HEIGHT_MIN, min, true);
        obj->AddDouble(HOST_ID_HEIGHT_MAX, max, true);
    }
};

using atrivo::test::ExpectPose;
using atrivo::test::Pose;
using atrivo::test::PoseOf;

}  // namespace stack_test
