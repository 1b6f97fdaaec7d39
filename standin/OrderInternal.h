// Internal interface of the stand-in's order side (function-call registry, order production, registry).
#pragma once

#include <string>

#include "host/QvBase.h"

namespace atrivo::detail {

// After every collection of the order: message 100 to every hook, then every registered named call
// "ModificateErpPelmarDealerCollectTablesFromManufacturer" (FunctionCallOps.cpp).
void AfterCollection();
// The plug-ins are unloaded: their hooks and named calls go with them.
void ForgetFunctionCalls();
// The scene is reset: no order has been produced and no XML file is listed (OrderProductionOps.cpp).
void ResetOrderProduction();
// The XML node writer wrote the file at path (XmlWriterOps.cpp); the result lists it.
void NoteWrittenXmlFile(const std::string& path);
// Whether the test switch makes the XML node writer fail (OrderProductionOps.cpp).
bool XmlWritesFail();
// A full reset: the registry is emptied (RegistryOps.cpp).
void ResetRegistry();

}  // namespace atrivo::detail
