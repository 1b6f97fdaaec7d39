// The initial mounting height of a hanging element: the catalogue's article table gives it, and the element is held
// there during its first runs.
#pragma once

#include "host/QvBase.h"

class CPO_QV;

namespace zelvaro_rules {

// The element is put to the article table's initial height (FN_ZELVARO_INITHOEHE_VZ_D) on every run until its run
// counter (10541) exceeds 3; the run in which it does still sets the height and marks the placement done (long
// 7900605), after which the element is free. No initial height (0 or missing) never moves it.
void AnfangshoeheHalten(CPO_QV* element);

}  // namespace zelvaro_rules
