// The execution memory of generated top-plate pieces: a piece with an execution of its own records it on the
// carcasses it rests on, and a piece without one takes the execution recorded at its start, so that the user's
// choice survives when the host cuts the plate anew.
#pragma once

#include <string>

#include "host/QvMcDLL.h"

namespace zelvaro_rules {

// The owners' change-point list of a line's execution.
inline constexpr char kGenlineAusfInfoTabelle[] = "Genline-Ausf-Info";

// How one caller runs the rule: its trace and log name, whether it writes the debug log line after a read, and
// whether it records only for pieces of a pre-configured combination.
struct GenlineAusfAufrufer {
    const char* traceName;
    bool writesLog;
    bool recordsOnlyInCombination;
};

// The execution the piece is to carry under the key (property id of one of its catalogue options). Reads or
// records the owners' change-point lists "Genline-Ausf-Info" (position, key, execution from there on). Traced
// under the caller's name; "#C#LEER#C#", the list's mark for an execution chosen empty, never leaves as a result.
std::string AusfVonGenlineAusfInfo(CPO_QV* segment, QvLong key, const GenlineAusfAufrufer& caller);

}  // namespace zelvaro_rules
