// The plain entry points through which the host meets the product library. The host looks them up by name,
// so they carry C linkage.
#pragma once

#include "host/QvBase.h"
#include "frame/ZelvaroExport.h"

extern "C" {

// Creates the product object bound to the class id and hands it over through the slot.
// Result: 1 created, 0 class id not bound (warning 188), 2 no memory (warning 192).
ZELVARO_EXPORT QvLong CreateInstanceLO(CPO_QV** slot, const char* text1, QvLong classId, const char* text2);

// Destroys a product object made by CreateInstanceLO; a null pointer is ignored.
ZELVARO_EXPORT void DeleteInstanceLO(CPO_QV* object);

// Hands the host's application object on to the host libraries; the library keeps no copy of it.
ZELVARO_EXPORT void SetQvMcPointer(CQvMc* application);

// The names of the steps a product class's Run walks, in their order, for a validator host: as many as capacity
// allows are written to names; the result is the number of steps, or -1 when no class is bound to the id.
ZELVARO_EXPORT QvLong ZelvaroRunStepNames(QvLong classId, const char** names, QvLong capacity);

// A product class as the class table gives it to a validator host.
struct ZelvaroClassEntry {
    QvLong classId;
    const char* className;  // "C_ZELVARO_<name>", valid while the library stays loaded
    QvLong master;          // 1: planning object (master), 0: component
    QvLong traced;          // 1: its Run runs under the trace and catch guard "<class name>::Run"
};

// The product classes the factory binds, in rising id order, for a validator host: as many as capacity allows
// are written to entries; the result is the number of classes.
ZELVARO_EXPORT QvLong ZelvaroClassTable(ZelvaroClassEntry* entries, QvLong capacity);

}
