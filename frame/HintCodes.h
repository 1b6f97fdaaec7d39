// Hint codes the rules raise on planning objects (RedBoxAddEntry) or write on hint markers; their texts are
// catalogue data.
#pragma once

namespace zelvaro_hint {

// A cable-duct insert with a code carries the only TV holder and has no complete neighbour to its right.
inline constexpr const char kTVHalterOhnePartner[] = "12";
// Two lit elements of one class stand on one another while the catalogue forbids stacking lit elements.
inline constexpr const char kGlimraGestapelt[] = "69";

}  // namespace zelvaro_hint
