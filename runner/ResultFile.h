// Writing the result of a run.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace atrivo::runner {

// Writes text to path as a whole or not at all: into a temporary file of an unpredictable name made next to it
// (mkstemp), then renamed over it. A path that exists and is not a regular file (a symbolic link, a FIFO, a device,
// a folder) is refused. On failure the temporary file is removed, an existing file at path is left as it was, and
// error says why.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error);

// The same, written in pieces as they are made: Open makes the temporary file, Write appends a piece, Commit syncs
// it and renames it over path. A file not committed is removed when the object goes.
class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool Open(const std::string& path, std::string* error);
    // False once a write failed; Commit then reports why.
    bool Write(std::string_view piece);
    bool Commit(std::string* error);

private:
    void Discard();

    std::string m_path;
    std::string m_temporary;
    int m_fd = -1;
    std::size_t m_written = 0;  // bytes written so far
    bool m_failed = false;
    int m_failure = 0;  // errno of the first failed step
};

// True when the two paths name the same file (the same node, or the same place once resolved).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace atrivo::runner
