// What the command line sets in the host beyond the plan: its date, its debug folder and its registry file.
#pragma once

#include "runner/Options.h"
#include "standin/StandIn.h"

namespace atrivo::runner {

// After the catalogue is read (its environment block comes first, the options override it): the date, the debug
// folder and the registry file. A registry file that does not exist yet starts an empty registry. False with a
// message on standard error when the registry file is unreadable or malformed.
bool ApplyHostSettings(StandIn& host, const RunOptions& options);

// Writes the registry back to its file when the run changed it, whole or not at all; false with a message when
// the file cannot be written (the old file then stays as it was).
bool SaveRegistry(StandIn& host, const RunOptions& options);

}  // namespace atrivo::runner
