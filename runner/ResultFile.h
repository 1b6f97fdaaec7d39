// Writing the result of a run.
#pragma once

#include <string>

namespace atrivo::runner {

// Writes text to path as a whole or not at all: into a temporary file next to it, then renamed over it. On
// failure the temporary file is removed, an existing file at path is left as it was, and error says why.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error);

}  // namespace atrivo::runner
