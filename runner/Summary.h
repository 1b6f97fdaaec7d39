// The one-screen summary atrivo-run prints after a run.
#pragma once

#include <string>

#include "runner/Options.h"
#include "standin/PlanDriver.h"

namespace atrivo::runner {

// Summary of a written result from what the writer gathered while writing it: objects per class id and type text,
// hint codes raised, warnings, features written and where the result went.
std::string Summary(const ResultDigest& result, const RunOptions& options);

}  // namespace atrivo::runner
