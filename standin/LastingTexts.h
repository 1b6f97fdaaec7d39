// Texts whose bytes cannot change at their address: those in the read-only data of a program part that stays loaded.
// The rules name their features with constants whose literals lie in their library's read-only data; a name the
// feature maps found at such an address is known by the address alone, without comparing its bytes again.
//
// The parts loaded with the application (the program and the libraries it was started with) stay for the life of
// the process, and are kept so should one of them have been loaded later (see LastingTexts.cpp); a plug-in the host
// loads counts from its load until the host unloads it, and unloading forgets every name known by its address.
#pragma once

#include <cstddef>

#include "host/QvBase.h"

namespace atrivo::detail {

// Whether the bytes [at, at + size) lie in one read-only part of a program part that stays loaded.
ATRIVO_API bool LiesInLastingReadOnlyData(const void* at, std::size_t size);

// A plug-in the host loaded (its dlopen handle): its read-only parts count as lasting until ForgetPlugins.
void NotePluginLoaded(void* handle);
// Before the host unloads its plug-ins: their parts no longer count, and names known by an address are forgotten.
void ForgetPlugins();

}  // namespace atrivo::detail
