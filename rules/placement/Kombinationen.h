// Pre-configured combinations: what a master's base evaluation asks of them besides the toolbox's members.
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The world height of a planning object saved and, once it stands in a combination, restored, as the toolbox's
// SetVzRestoreInformation followed by VzRestoreInformation do it, with the program's switch read once.
void VzSichernUndWiederherstellen(CPO_QV* object);
// The same for the object's manufacturer and program as the caller has read them.
void VzSichernUndWiederherstellen(CPO_QV* object, const std::string& manufacturer, const std::string& program);

// The host's management object whose planning groups the object dissolves, as the toolbox's
// AufloesungPlanungsgruppe finds it; null when the object stands in a combination or there is none.
CPO_QV* GruppenverwaltungZurAufloesung(CPO_QV* object);
// Flags for deletion the planning groups under the management object that list the GUID (the second half of
// AufloesungPlanungsgruppe, for a caller that has the object's GUID already).
void LoesePlanungsgruppenAuf(CPO_QV* management, const std::string& guid);

}  // namespace zelvaro_rules
