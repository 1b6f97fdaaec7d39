// The host's maths library: tolerant comparisons.
#include <cmath>

#include "host/CQvMath.h"

// Compares doubles within eps: the strict tests need a difference beyond it and the or-equal ones
// allow up to it, so Greater is true exactly where LesserOrEqual is false, NaN aside.
const double CQvMath3D::EpsilonMed = 0.001;

bool CQvMath3D::Equal(double a, double b, double eps) { return std::fabs(a - b) <= eps; }
bool CQvMath3D::Greater(double a, double b, double eps) { return a > b + eps; }
bool CQvMath3D::Lesser(double a, double b, double eps) { return a < b - eps; }
bool CQvMath3D::GreaterOrEqual(double a, double b, double eps) { return a >= b - eps; }
bool CQvMath3D::LesserOrEqual(double a, double b, double eps) { return a <= b + eps; }
