#include "runner/ResultFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace atrivo::runner {

namespace {

std::string TemporaryName(const std::string& path) {
    return path + ".tmp-" + std::to_string(::getpid());
}

bool WriteAll(const std::string& path, const std::string& text, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        *error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
                         ::fsync(::fileno(f)) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed) {
        *error = std::strerror(written ? errno : writeErrno);
        return false;
    }
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error) {
    const std::string temporary = TemporaryName(path);
    std::string why;
    bool ok = WriteAll(temporary, text, &why);
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        *error = "cannot write " + path + ": " + why;
    }
    return ok;
}

}  // namespace atrivo::runner
