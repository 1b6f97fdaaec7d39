// The one-screen summary atrivo-run prints after a run.
#pragma once

#include <string>

#include "runner/Options.h"

namespace atrivo::runner {

// Summary of a written result (the evaluated plan as JSON text): objects per class id and type text, hint codes
// raised, warnings, features written and where the result went.
std::string Summary(const std::string& resultJson, const RunOptions& options);

}  // namespace atrivo::runner
