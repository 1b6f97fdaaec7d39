// Print settings the host's print reads after Run.
#pragma once

#include <string>

namespace zelvaro_rules {

// The toolbox's SetBackViewIfNecessary for a planning object of the manufacturer and program as the caller has read
// them.
void RueckansichtWennNoetig(const std::string& manufacturer, const std::string& program);

}  // namespace zelvaro_rules
