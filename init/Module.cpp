/*
 * Holds the library's state in file-local variables that other files reach only through these
 * accessors; the application pointer is not owned here, so nothing deletes it.
 */
#include "init/Module.h"

#include "frame/ZelvaroKeys.h"

namespace zelvaro_init {

namespace {

CQvMc* g_anwendung = nullptr;
bool g_registriert = false;
bool g_produktionLaeuft = false;

}  // namespace

CQvMc* Anwendung() { return g_anwendung; }
void SetzeAnwendung(CQvMc* application) { g_anwendung = application; }
bool AnwendungDa() { return g_anwendung != nullptr; }

bool Registriert() { return g_registriert; }
// Sets only: no function here clears the flag again.
void SetzeRegistriert() { g_registriert = true; }

bool ProduktionLaeuft() { return g_produktionLaeuft; }
void SetzeProduktionLaeuft(bool on) { g_produktionLaeuft = on; }

CQvVectorString& GemeinsameZubehoerliste() { return ZelvaroSharedAccessoryList(); }

}  // namespace zelvaro_init
