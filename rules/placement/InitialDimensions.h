// Initial dimensions applied once per object and axis (the toolbox's SetDefaultInitValues).
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The toolbox's SetDefaultInitValues for the object's manufacturer and program as the caller has read them.
void Anfangsmasse(CPO_QV* object, const std::string& manufacturer, const std::string& program);

// True when the object's size differs from its initial size on some axis, asked for width, depth and height in
// that order up to the first that differs (ZelvaroUtil::KorpusSonderDim of "X", "Y" and "Z").
bool SonderDimEinerAchse(const CPO_QV* object);

}  // namespace zelvaro_rules
