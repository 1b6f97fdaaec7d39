// The ERP variable path: every derived attribute reaches the host's ERP module (or, for an order position without
// a planning object, the XML file) through PutErpVar. The catalogue decides per program which attribute of which
// ERP group becomes which variable ("-ERP-ATTRIBUTES") and how values translate ("-ERP-VALUE-MAPPING"); an
// attribute it does not list is dropped.
#pragma once

#include <string>

#include "host/QvBase.h"

class CSimpleXMLNodeWriter;

namespace zelvaro_init {

// The group id an article of no group gets.
inline constexpr char kOhneGruppe[] = "AKTION / AUSTELLER";

// The ERP group id of an article: the catalogue query "-ERP-GROUP-ID" of the object's program, else kOhneGruppe.
std::string GetErpGroupID(CPO_QV* object, const std::string& article);
// The same for an order position of (manufacturer, program) that has no planning object.
std::string GetErpGroupIDOfPosition(const std::string& manufacturer, const std::string& program,
                                    const std::string& article);

// Value translation by the mode of the attribute's row: 0 or less passes the value; 1 replaces a listed value and
// empties an unlisted one; 2 and more replace a listed value and pass an unlisted one. The object form takes the
// first row whose value (column 0) and variable (column 2) match, so an empty variable only meets rows for every
// variable; the position form compares the value alone.
std::string DoERPMappingCheck(CPO_QV* object, const std::string& value, QvLong mode, const std::string& variable);
std::string DoERPMappingCheck(const std::string& manufacturer, const std::string& program, const std::string& value,
                              QvLong mode);

// Hands the attribute to the object's ERP variable the catalogue names for (group, attribute): false when the
// value or the group is empty or the catalogue lists no such row; true otherwise, also when the translated value
// is empty and nothing is written. With variableSpecificMapping the value mapping takes the rows of that variable
// only, otherwise the rows for every variable.
bool PutErpVar(CPO_QV* object, const std::string& groupId, const std::string& attributeKey, const std::string& value,
               bool variableSpecificMapping);
// The position form: the attribute becomes a child element of parent named as the catalogue's column 2.
bool PutErpVar(const std::string& manufacturer, const std::string& program, CSimpleXMLNodeWriter* parent,
               const std::string& groupId, const std::string& attributeKey, const std::string& value);

}  // namespace zelvaro_init
