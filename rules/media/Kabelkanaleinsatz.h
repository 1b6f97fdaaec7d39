// What the code of a cable-duct insert says about the insert: the docking codes hold a docking port ("iP5", two
// ports "iP5|iP5") or a wireless charger ("WLC"); any other code, or none, is a plain insert.
#pragma once

#include <string>

namespace zelvaro_rules {

inline bool IstDockingCode(const std::string& code) { return code == "iP5" || code == "iP5|iP5" || code == "WLC"; }

}  // namespace zelvaro_rules
