// Initial dimensions applied once per object and axis (the toolbox's SetDefaultInitValues).
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The toolbox's SetDefaultInitValues for the object's manufacturer and program as the caller has read them.
void Anfangsmasse(CPO_QV* object, const std::string& manufacturer, const std::string& program);

}  // namespace zelvaro_rules
