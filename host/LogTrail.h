// The host's log-stamp library: debug lines of a few rules.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "QvBase.h"

ATRIVO_API void LogCLFStamp2(QvLong level, QvLong line, const char* caller, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));

// Driver side: the recorded stamps. A pass writes its stamps again on every recalculation, so only the latest are
// kept: at least this many, at most twice as many (the older half is dropped in one step when the log is full).
inline constexpr std::size_t kLogStampsKept = 1024;
struct LogStamp {
    QvLong level = 0;
    QvLong line = 0;
    std::string caller;
    std::string text;
};
ATRIVO_API const std::vector<LogStamp>& LogStamps();
ATRIVO_API void LogStamps_Clear();
