// Scenes for the stacking check, the takeover after a docking and the speaker accessory's own drop: product
// elements made through the library's factory with the body box a pipeline gives them, the catalogue values the
// rules read, and short ways to see hints, set-up flags and how often an element was evaluated.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stacking_test {

// Class ids used in the scenes.
inline constexpr QvLong kKorpus = klasse::KORPUS;
inline constexpr QvLong kBlendenkorpus = klasse::BLENDENKORPUS;
inline constexpr QvLong kTarvoLowboard = klasse::TARVO_LOWBOARD;
inline constexpr QvLong kTarvoHaengeelement = klasse::TARVO_HAENGEELEMENT;
inline constexpr QvLong kTarvoGestell = klasse::TARVO_PO_GESTELL;
inline constexpr QvLong kVeskaLowboard = klasse::VESKA_LOWBOARD;
inline constexpr QvLong kLumbraLowboard = klasse::LUMBRA_LOWBOARD;
inline constexpr QvLong kFalveSideboard = klasse::FALVE_PO_SIDEBOARD;
inline constexpr QvLong kFalveOffenesElement = klasse::FALVE_PO_OFFENES_ELEMENT;
inline constexpr QvLong kSonosAccessoire = klasse::SONOS_ACCE;
inline constexpr QvLong kSpeakerStand = klasse::SPKR_PO_STAND;
inline constexpr QvLong kKombination = 30012;

using Hints = std::vector<std::string>;

using StackingTest = atrivo::test::ContactSceneTest;

}  // namespace stacking_test
