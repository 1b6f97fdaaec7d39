// Writing the result of a run.
#pragma once

#include <string>

namespace atrivo::runner {

// Writes text to path as a whole or not at all: into a temporary file of an unpredictable name made next to it
// (mkstemp), then renamed over it. A path that exists and is not a regular file (a symbolic link, a FIFO, a device,
// a folder) is refused. On failure the temporary file is removed, an existing file at path is left as it was, and
// error says why.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error);

// True when the two paths name the same file (the same node, or the same place once resolved).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace atrivo::runner
