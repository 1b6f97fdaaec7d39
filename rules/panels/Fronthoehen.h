// The height unit of a front insert in its fitting: fittings are divided into units of 105 mm, counted from the
// top of a full-height fitting of twelve units.
#pragma once

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The unit number of the insert in the fitting: |insert bottom / 105 - 12| - (12 - whole units of the fitting).
double FronthoeheneinheitImBeschlag(const CPO_QV* fitting, const CPO_QV* insert);

}  // namespace zelvaro_rules
