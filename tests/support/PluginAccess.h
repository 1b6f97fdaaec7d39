// Access to the product library as the host has it: loaded once through the stand-in, which hands over the
// application object, and driven through the entry points looked up by name in the loaded library.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "standin/StandIn.h"

namespace frame_test {

using CreateInstanceFn = QvLong (*)(CPO_QV** slot, const char* text1, QvLong classId, const char* text2);
using DeleteInstanceFn = void (*)(CPO_QV* object);
using SetQvMcPointerFn = void (*)(CQvMc* application);

struct PluginEntryPoints {
    CreateInstanceFn createInstance = nullptr;
    DeleteInstanceFn deleteInstance = nullptr;
    SetQvMcPointerFn setQvMcPointer = nullptr;
};

// Loads the product library into the stand-in on the first call and looks up its three plain entry points.
inline const PluginEntryPoints& Plugin() {
    static const PluginEntryPoints entryPoints = [] {
        std::string error;
        if (!atrivo::StandIn::Instance().LoadPlugin(ZELVARO_DA_PATH, &error)) {
            ADD_FAILURE() << "loading the product library failed: " << error;
        }
        PluginEntryPoints found;
        void* library = dlopen(ZELVARO_DA_PATH, RTLD_NOW);  // the library already loaded; kept for the process
        if (library == nullptr) {
            ADD_FAILURE() << "dlopen: " << dlerror();
            return found;
        }
        found.createInstance = reinterpret_cast<CreateInstanceFn>(dlsym(library, "CreateInstanceLO"));
        found.deleteInstance = reinterpret_cast<DeleteInstanceFn>(dlsym(library, "DeleteInstanceLO"));
        found.setQvMcPointer = reinterpret_cast<SetQvMcPointerFn>(dlsym(library, "SetQvMcPointer"));
        return found;
    }();
    return entryPoints;
}

}  // namespace frame_test
