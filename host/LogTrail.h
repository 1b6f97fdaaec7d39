// The host's log-stamp library: debug lines of a few rules. Recorded by the stand-in; no effect.
#pragma once

#include "QvBase.h"

ATRIVO_API void LogCLFStamp2(QvLong level, QvLong line, const char* caller, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));
