#include "standin/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace atrivo::detail {

namespace {

// The room kept behind a file's text while it is read (the fast JSON reader needs 64 bytes of it), and the step by
// which a file that grew while being read gets more.
constexpr std::size_t kReadStep = 64 * 1024;

// Closes the descriptor however the read ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The folder names of a path, "\\" and "/" both separating them; empty names (doubled separators) are left out.
std::vector<std::string_view> PathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/' && path[i] != '\\') continue;
        if (i > start) parts.push_back(path.substr(start, i - start));
        start = i + 1;
    }
    return parts;
}

bool IsRooted(std::string_view path) { return !path.empty() && (path.front() == '/' || path.front() == '\\'); }

constexpr std::string_view kSalesDimensionsSuffix = "_sales_dimensions.qvt";

// A sales-dimension file below the application folder: manufacturer/<M>/<P>/tables/_catalog/<P>_sales_dimensions.qvt.
bool AtTheSalesDimensionsPlace(const std::vector<std::string_view>& below) {
    if (below.size() != 6 || below[0] != "manufacturer" || below[3] != "tables" || below[4] != "_catalog") return false;
    const std::string_view file = below[5];
    return file.size() == below[2].size() + kSalesDimensionsSuffix.size() && file.substr(0, below[2].size()) == below[2];
}

}  // namespace

bool PluginMayReadFile(const std::string& path, const std::string& applicationPath) {
    if (applicationPath.empty() || IsRooted(path) != IsRooted(applicationPath)) return false;
    const std::vector<std::string_view> folder = PathParts(applicationPath);
    const std::vector<std::string_view> parts = PathParts(path);
    if (parts.size() <= folder.size() || !std::equal(folder.begin(), folder.end(), parts.begin())) return false;
    const std::vector<std::string_view> below(parts.begin() + static_cast<std::ptrdiff_t>(folder.size()), parts.end());
    for (const std::string_view part : below) {
        if (part == "." || part == "..") return false;
    }
    const std::string_view file = below.back();
    const bool salesDimensions = file.size() >= kSalesDimensionsSuffix.size() &&
                                 file.substr(file.size() - kSalesDimensionsSuffix.size()) == kSalesDimensionsSuffix;
    return !salesDimensions || AtTheSalesDimensionsPlace(below);
}

bool ReadInputFile(const std::string& path, std::string& text, std::string& why) {
    // O_NONBLOCK: opening a FIFO without a writer must not wait; the type is checked before anything is read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        why = errno == EISDIR ? "is a directory" : std::string("cannot read the file: ") + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        why = std::string("cannot read the file: ") + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "is a directory";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (static_cast<std::size_t>(st.st_size) > kMaxInputFileBytes) {
        why = "too large (" + std::to_string(st.st_size) + " bytes; at most " + std::to_string(kMaxInputFileBytes) +
              ")";
        return false;
    }
    // The text is read straight into the string, with room behind it that the fast JSON reader asks for (else it
    // copies the whole text into a buffer of its own); a file that grew since fstat is read on in steps.
    text.clear();
    std::size_t size = 0;
    std::size_t room = static_cast<std::size_t>(st.st_size) + kReadStep;
    for (;;) {
        text.resize(room);
        const ssize_t n = ::read(fd.get(), text.data() + size, room - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            text.clear();
            why = std::string("cannot read the file: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) {
            text.resize(size);
            return true;
        }
        size += static_cast<std::size_t>(n);
        if (size > kMaxInputFileBytes) {
            text.clear();
            why = "too large (more than " + std::to_string(kMaxInputFileBytes) + " bytes)";
            return false;
        }
        if (size == room) room += kReadStep;
    }
}

}  // namespace atrivo::detail
