// Reading the stand-in's input files (catalogues, plans) and the files the plug-in names through the host.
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

// Whether the host lets the plug-in read the file it names (CQvOsUtils::FileExists2, CQVTable::ReadFile); "\" and
// "/" both separate folders. The plug-in builds these paths from texts of the plan (manufacturer, program), so a
// path is readable only below the application folder (none without one), with no "." or ".." part below it; a
// program's sales-dimension file only at its place,
// <applicationPath>/manufacturer/<M>/<P>/tables/_catalog/<P>_sales_dimensions.qvt with M and P one folder name each.
// A text with a separator or a ".." part thus leads to no file at all.
bool PluginMayReadFile(const std::string& path, const std::string& applicationPath);

}  // namespace atrivo::detail
