// The trace and catch guard of the product library.
//
// A traced method opens its guarded region with ZELVARO_GUARD_BEGIN(qualified name), closes it with
// ZELVARO_GUARD_END and writes its fallback right behind it:
//
//     void C_ZELVARO_MASTERPO::Run() {
//         ZELVARO_GUARD_BEGIN("C_ZELVARO_MASTERPO::Run")
//             ... steps ...
//         ZELVARO_GUARD_END
//     }
//
//     bool C_ZELVARO_TARVO_LOWBOARD::SetAlignByDrop(QvLong code, double m[4][4]) {
//         ZELVARO_GUARD_BEGIN("C_ZELVARO_TARVO_LOWBOARD::SetAlignByDrop")
//             ... return true; ...
//         ZELVARO_GUARD_END
//         return false;
//     }
//
// On entry the method leaves its opening line in the line-number file (negated, only while line-number logging
// is on), resets the host's error index and pushes its line and name onto the line tracer. An exception inside
// the region is reported to the host's trace library under the line of ZELVARO_GUARD_END (both handlers report
// that one line), counted, and finished there; the method then goes on behind the region with its fallback.
// Nothing is rethrown. ZELVARO_TRACE_MARK(qualified name) pushes a further trace line at the statement it
// precedes, in guarded and unguarded methods alike.
//
// The guard keeps no state of its own; the tracer, the error index and the catch counter belong to the host.
#pragma once

#include <exception>
#include <string>

#include "host/GrivetDLL.h"
#include "host/QvBase.h"

namespace zelvaro_trace {

inline constexpr short kEntryLevel = 1;
inline constexpr short kMarkLevel = 3;

// Entry step before the region opens: the line-number file receives the negated entry line.
inline void LogEntryLine(QvLong entryLine) {
    if (GetGrivet()->IsLineNumberLog()) Grivet_AddLine2NumberFile(-entryLine);
}

// First two statements of the region.
inline void OpenRegion(QvLong entryLine, const char* qualifiedName) {
    CQVErrorBaseXII::SetErrorIndex(0);
    _QVLineTracer.PushBuffer(entryLine, qualifiedName, kEntryLevel);
}

// What both handlers report besides the exception: the tracer's last lines and last traced line, and the
// host's last Run and ChildRun identifiers.
struct CatchReport {
    std::string lines;
    QvLong lastLine = 0;
    std::string lastFunction;
    QvLong runIdent = 0;
    QvLong childRunIdent = 0;
};

// Common first steps of both handlers: tell the listener, count the catch, then gather the report values.
inline CatchReport NoteCatch(const char* exceptionText, QvLong catchLine, const char* qualifiedName) {
    _QVLineTracer.SendCatchInfoToListener(exceptionText, catchLine, qualifiedName);
    CQVErrorBaseXII::AddCatchCount();
    CatchReport report;
    report.lines = _QVLineTracer.GetLastLinesAsString("\n");
    report.lastLine = _QVLineTracer.GetLastGVLLine();
    report.lastFunction = _QVLineTracer.GetLastGVLFunction();
    report.runIdent = GetGrivet()->GetLastRunInstanceIdent();
    report.childRunIdent = GetGrivet()->GetLastChildRunInstanceIdent();
    return report;
}

// Handler for exceptions derived from std::exception.
inline void ReportStandardCatch(const std::exception& caught, QvLong catchLine, const char* qualifiedName) {
    const char* text = caught.what();
    const CatchReport r = NoteCatch(text, catchLine, qualifiedName);
    Grivet_File2(catchLine, qualifiedName,
                 "CATCH: [%s]   LGVL %d|%s \nLast TraceLines (backwards): RII=%d  CRII=%d\n%s", text, r.lastLine,
                 r.lastFunction.c_str(), r.runIdent, r.childRunIdent, r.lines.c_str());
}

// Handler for every other exception.
inline void ReportUnknownCatch(QvLong catchLine, const char* qualifiedName) {
    const CatchReport r = NoteCatch("", catchLine, qualifiedName);
    Grivet_File2(catchLine, qualifiedName,
                 "CATCH: unknown  in %d|%s LGVL %d|%s  RII=%d  CRII=%d \nLast TraceLines (backwards):\n%s",
                 catchLine, qualifiedName, r.lastLine, r.lastFunction.c_str(), r.runIdent, r.childRunIdent,
                 r.lines.c_str());
}

}  // namespace zelvaro_trace

#define ZELVARO_GUARD_BEGIN(qualifiedName)                                   \
    {                                                                        \
        const char* const zelvaroGuardName = (qualifiedName);                \
        ::zelvaro_trace::LogEntryLine(__LINE__);                             \
        try {                                                                \
            ::zelvaro_trace::OpenRegion(__LINE__, zelvaroGuardName);

#define ZELVARO_GUARD_END                                                                   \
        }                                                                                   \
        catch (const std::exception& zelvaroCaught) {                                       \
            ::zelvaro_trace::ReportStandardCatch(zelvaroCaught, __LINE__, zelvaroGuardName); \
        }                                                                                   \
        catch (...) {                                                                       \
            ::zelvaro_trace::ReportUnknownCatch(__LINE__, zelvaroGuardName);                \
        }                                                                                   \
    }

#define ZELVARO_TRACE_MARK(qualifiedName) _QVLineTracer.PushBuffer(__LINE__, (qualifiedName), ::zelvaro_trace::kMarkLevel)
