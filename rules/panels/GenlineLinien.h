// The base-frame line a frame assembly describes.
#pragma once

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The frame assembly's generated lines anew: its earlier lines go, and one base-frame line under it is added with
// its highest object as creator, its height as height inset and, as depth inset, FN_ZELVARO_ELEMENTTIEFE_S read
// as a number when it holds one, else its depth.
void BaueGestellLinie(CPO_QV* assembly);

}  // namespace zelvaro_rules
