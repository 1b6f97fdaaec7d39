// Scenes for the stacking check, the takeover after a docking and the speaker accessory's own drop: product
// elements made through the library's factory with the body box a pipeline gives them, the catalogue values the
// rules read, and short ways to see hints, set-up flags and how often an element was evaluated.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/placement/PlacementScene.h"

namespace stacking_test {

// Class ids used in the scenes.
inline constexpr QvLong kKorpus = 7900100;
inline constexpr QvLong kBlendenkorpus = 7900112;
inline constexpr QvLong kTarvoLowboard = 7900141;
inline constexpr QvLong kTarvoHaengeelement = 7900142;
inline constexpr QvLong kTarvoGestell = 7900149;
inline constexpr QvLong kVeskaLowboard = 7900155;
inline constexpr QvLong kLumbraLowboard = 7900177;
inline constexpr QvLong kFalveSideboard = 7900228;
inline constexpr QvLong kFalveOffenesElement = 7900233;
inline constexpr QvLong kSonosAccessoire = 7900240;
inline constexpr QvLong kSpeakerStand = 7900241;
inline constexpr QvLong kKombination = 30012;

using Hints = std::vector<std::string>;

class StackingTest : public placement_test::PlacementTest {
protected:
    static Hints HintsOf(const CPO_QV* obj) { return Host().Hints(obj); }

    // How often the host's base evaluation of the planning object ran (once per Run of the object).
    static int BaseRuns(const CPO_QV* obj) {
        int count = 0;
        for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
            count += call.function == "CPO_MASTERPO::Run" && call.guid == obj->GetGUID() ? 1 : 0;
        }
        return count;
    }
};

}  // namespace stacking_test
