// Test markers the suite's recording line dispatchers read on an object: it belongs to a drawer-insert group; its
// VELDO derivation ends the run; it carries an option its line writes as the ERP variable "OPTION"; its VELDO
// derivation notes the position number the toolbox gives it (PositionLog).
#pragma once

#include <string>
#include <vector>

#include "host/QvBase.h"

namespace zelvaro_init_test {

inline constexpr QvLong kDrawerInsertMarker = 4701;
inline constexpr QvLong kEndsRunMarker = 4702;
inline constexpr QvLong kOptionMarker = 4703;
inline constexpr QvLong kErpVariables = 400;
inline constexpr QvLong kPositionMarker = 4704;

// "<position number>|<article text>" per VELDO derivation of an object with kPositionMarker.
inline std::vector<std::string>& PositionLog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace zelvaro_init_test
