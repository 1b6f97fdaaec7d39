// Reading the stand-in's input files (catalogues, plans).
#pragma once

#include <cstddef>
#include <string>

namespace atrivo::detail {

// Largest catalogue or plan file the stand-in reads.
constexpr std::size_t kMaxInputFileBytes = 256u * 1024u * 1024u;

// Reads a whole regular file of at most kMaxInputFileBytes. A folder gives "is a directory", a FIFO, device or
// other non-regular file "not a regular file" (without waiting for a writer), a bigger file "too large"; the path
// is taken as given. Returns false and fills why on failure.
bool ReadInputFile(const std::string& path, std::string& text, std::string& why);

}  // namespace atrivo::detail
