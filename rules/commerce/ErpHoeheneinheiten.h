// The fronts of an element as the ERP output names them per height unit: a front type code and a surface value
// under the features "FN_ZELVARO_ERP_HEnn_TYP_S" and "FN_ZELVARO_ERP_HEnn_OBERFLAECHE_S".
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// Height units a fitting can have.
inline constexpr int kHoeheneinheitenMax = 17;

// Removes the type and surface features of every height unit from the element.
void ErpHoeheneinheitenLoeschen(CPO_QV* element);
// Writes the type and surface of the height unit (its code, "HE" and two digits) on the element.
void ErpHoeheneinheitSchreiben(CPO_QV* element, const std::string& he, const std::string& typ,
                               const std::string& oberflaeche);

}  // namespace zelvaro_rules
