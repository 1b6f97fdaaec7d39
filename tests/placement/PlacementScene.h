// Scenes for the placement rules: elements of the product library made through its factory and plain host boxes as
// neighbours, each with the body contact box a product pipeline gives it, and a readable form of the contact rows.
#pragma once

#include "tests/support/Scene.h"

namespace placement_test {

// Contact type of element bodies.
inline constexpr QvLong kBodyType = atrivo::test::kKontaktTypKorper;

using atrivo::test::ContactRow;
using PlacementTest = atrivo::test::ContactSceneTest;

}  // namespace placement_test
