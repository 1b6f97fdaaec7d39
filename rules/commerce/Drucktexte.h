// The texts a product adds to a printed view from what its last evaluation stored: position numbers, front
// functions and finishes, hinge sides, TV-holder positions and articles, the power strip.
#pragma once

#include "frame/ProductClass.h"
#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// Adds the texts of the print body to the view when the view is the body's (front view; plan view for the power
// strip) and the host does not suppress the object's own texts there. The host's own print follows by the caller.
void DruckTexte(CPO_QV* obj, CQvExportViewData* view, PrintBody body);

}  // namespace zelvaro_rules
