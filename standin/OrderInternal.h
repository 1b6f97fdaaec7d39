// Internal interface of the stand-in's order side (function-call registry, order production, registry).
#pragma once

#include "host/QvBase.h"

namespace atrivo::detail {

// After every collection of the order: message 100 to every hook, then every registered named call
// "ModificateErpPelmarDealerCollectTablesFromManufacturer" (FunctionCallOps.cpp).
void AfterCollection();
// The plug-ins are unloaded: their hooks and named calls go with them.
void ForgetFunctionCalls();
// The scene is reset: no order has been produced (OrderProductionOps.cpp).
void ResetOrderProduction();
// A full reset: the registry is emptied (RegistryOps.cpp).
void ResetRegistry();

}  // namespace atrivo::detail
