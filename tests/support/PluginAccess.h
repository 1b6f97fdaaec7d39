// Access to the product library as the host has it: loaded once through the stand-in, which hands over the
// application object, and driven through the entry points looked up by name in the loaded library; and its class
// table as a validator host reads it.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "plugin/EntryPoints.h"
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

// A product class as the library's exported class table gives it.
struct ExportedClass {
    QvLong classId = 0;
    std::string className;
    bool master = false;
    bool traced = false;
};
inline void PrintTo(const ExportedClass& exported, std::ostream* out) { *out << exported.className; }

struct ExportedClassTable {
    std::vector<ExportedClass> classes;  // in the table's order
    std::string error;                   // why the table could not be read; empty when it was
};

// The library's class table, read once as a validator host reads it: the library opened by its path and the
// entry point ZelvaroClassTable looked up by name. It may be called while the test parameter lists are built
// (static initialisation, before the stand-in loads the library): it reports nothing to GoogleTest itself, the
// caller checks error.
inline const ExportedClassTable& ExportedClasses() {
    static const ExportedClassTable table = [] {
        using ClassTableFn = QvLong (*)(ZelvaroClassEntry* entries, QvLong capacity);
        ExportedClassTable read;
        void* library = dlopen(ZELVARO_DA_PATH, RTLD_NOW | RTLD_LOCAL);  // kept for the process
        if (library == nullptr) {
            const char* why = dlerror();
            read.error = std::string("dlopen: ") + (why != nullptr ? why : "unknown error");
            return read;
        }
        const auto classTable = reinterpret_cast<ClassTableFn>(dlsym(library, "ZelvaroClassTable"));
        if (classTable == nullptr) {
            read.error = "the product library exports no ZelvaroClassTable";
            return read;
        }
        const QvLong count = classTable(nullptr, 0);
        std::vector<ZelvaroClassEntry> entries(count > 0 ? static_cast<std::size_t>(count) : 0);
        const QvLong written = classTable(entries.data(), static_cast<QvLong>(entries.size()));
        if (count <= 0 || written != count) {
            read.error = "the class table gives " + std::to_string(count) + " classes, then " +
                         std::to_string(written);
            return read;
        }
        for (const ZelvaroClassEntry& entry : entries) {
            read.classes.push_back(ExportedClass{entry.classId, entry.className != nullptr ? entry.className : "",
                                                 entry.master != 0, entry.traced != 0});
        }
        return read;
    }();
    return table;
}

}  // namespace frame_test
