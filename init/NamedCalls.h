// The entry points the library hands to the host's function-call registry: the order message hook and the five
// named calls. Each takes the host's arguments, ignores them and returns 0.
#pragma once

#include "host/QvBase.h"

namespace zelvaro_init {

// Order message hook: message 100 after the host collected the order, 510 before it removes a position.
QvLong ErpCollectHook(QvLong message, QvLong value);

// "produktion_function_call": order production.
QvLong ProduktionFunctionCall(QvLong value, CPO_QV* object);
// "Version_function_call": the plan's and the running host's version on the scene root.
QvLong VersionFunctionCall(QvLong value, CPO_QV* object);
// "WriteXMLPathToReg_function_call": the export folder the user chose into the registry.
QvLong WriteXMLPathToRegFunctionCall(QvLong value, CPO_QV* object);
// "WriteEMailXMLToReg_function_call": nothing to do.
QvLong WriteEMailXMLToRegFunctionCall(QvLong value, CPO_QV* object);
// "ModificateErpPelmarDealerCollectTablesFromManufacturer": the dealer collect tables after a collection.
QvLong ModifyDealerCollectTables(QvLong value, CPO_QV* object);

}  // namespace zelvaro_init
