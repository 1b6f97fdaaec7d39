// Small reads the toolbox rules of several themes share: an object's manufacturer and program, a program
// setting of its catalogue, whether an object is the master of a pre-configured combination, and the tolerance of
// length comparisons.
#pragma once

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "host/ObjKitDll.h"

namespace zelvaro_rules {

// Lengths and heights within this many millimetres count as equal (a length "is 0" below it).
inline constexpr double kToleranz = 0.001;

// The object's manufacturer (inherited string 10499), "" when none.
inline std::string ManufacturerOf(const CPO_QV* obj) { return obj->GetStringGlobal(HOST_ID_MANUFACTURER, "", 0); }

// The object's program code (inherited string 10500), "" when none.
inline std::string ProgramOf(const CPO_QV* obj) { return obj->GetStringGlobal(HOST_ID_PROGRAM, "", 0); }

// A long program setting for the object's manufacturer and program; 0 when the catalogue has none.
inline QvLong ProgramSettingLong(const CPO_QV* obj, const std::string& key) {
    return GetQvInfoCenter()->ProgInfoGetInfoValue(ManufacturerOf(obj), ProgramOf(obj), key, 0, 1);
}

// True for the host object that holds the elements of a pre-configured combination.
inline bool IsCombinationMaster(const CPO_QV* obj) {
    return obj != nullptr && obj->GetClassID() == HOST_CLASS_COMBINATION_MASTER;
}

}  // namespace zelvaro_rules
