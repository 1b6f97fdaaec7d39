// The state of the initialisation library: the application object the host handed over, whether the named calls
// are registered, whether order production is running, and the shared accessory list. Everything else lives on
// host objects.
#pragma once

#include "host/CQvLevelOneCore.h"
#include "host/QvMcDLL.h"

namespace zelvaro_init {

// The maker's name under which the library registers its calls and whose objects it derives.
inline constexpr char kHersteller[] = "zelvaro";

CQvMc* Anwendung();
void SetzeAnwendung(CQvMc* application);
// True while the host has handed over an application object (not withdrawn with null): a handler or the hook
// called without one returns at once and touches nothing.
bool AnwendungDa();

bool Registriert();
void SetzeRegistriert();

bool ProduktionLaeuft();
void SetzeProduktionLaeuft(bool on);

// The shared accessory list of the product library (one instance for both libraries), handed by reference to the
// host's automatic accessory positions.
CQvVectorString& GemeinsameZubehoerliste();

}  // namespace zelvaro_init
