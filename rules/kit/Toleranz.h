// Lengths compared within a tolerance. The rules' own comparison and the host's tolerant one are kept apart: the
// host leaves open how its comparison treats a difference of exactly the tolerance, so a rule that asked the host
// keeps asking it.
#pragma once

#include <cmath>

#include "host/CQvMath.h"

namespace zelvaro_rules {

// Lengths and heights within this many millimetres count as equal (a length "is 0" below it).
inline constexpr double kToleranz = 0.001;

// Equal within the tolerance, computed here: |a - b| <= toleranz.
inline bool Gleich(double a, double b, double toleranz = kToleranz) { return std::fabs(a - b) <= toleranz; }

// Equal within the tolerance by the host's comparison (CQvMath3D::Equal).
inline bool HostGleich(double a, double b, double toleranz = kToleranz) { return CQvMath3D::Equal(a, b, toleranz); }

}  // namespace zelvaro_rules
