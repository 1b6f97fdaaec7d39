#include "runner/ResultFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace atrivo::runner {

namespace {

// Refuses a target that exists and is not a regular file: a symbolic link, a FIFO, a device or a folder would be
// replaced or written through.
bool TargetIsWritable(const std::string& path, std::string* why) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return true;  // a new file
    }
    if (S_ISDIR(st.st_mode)) {
        *why = "is a directory";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = "not a regular file";
        return false;
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The permissions of the result: those of the file it replaces, so that a replaced result is never opened wider;
// for a new file those it gets under the process's umask.
mode_t ResultMode(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string* error) {
    AtomicFile file;
    if (!file.Open(path, error)) return false;
    file.Write(text);
    return file.Commit(error);
}

AtomicFile::~AtomicFile() { Discard(); }

bool AtomicFile::Open(const std::string& path, std::string* error) {
    std::string why;
    if (!TargetIsWritable(path, &why)) {
        *error = "cannot write " + path + ": " + why;
        return false;
    }
    // An unpredictable name made with O_EXCL in the target's folder, so that the rename stays on one file system
    // and nothing planted at the name is followed.
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string leaf(1, '.');
    leaf.append(target.filename().string()).append(".XXXXXX");
    const std::string pattern = (folder / leaf).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        *error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    m_path = path;
    m_temporary = name.data();
    m_fd = fd;
    if (::fchmod(fd, ResultMode(path)) != 0) {
        m_failed = true;
        m_failure = errno;
    }
    return true;
}

bool AtomicFile::Write(std::string_view piece) {
    if (m_fd < 0 || m_failed) return false;
    if (!WriteAll(m_fd, piece)) {
        m_failed = true;
        m_failure = errno;
        return false;
    }
    // The device starts taking the piece now, while the next one is made, so that the sync at the commit waits
    // for little more than the last piece. Only a hint: where it fails the sync does it all.
    (void)::sync_file_range(m_fd, static_cast<off_t>(m_written), static_cast<off_t>(piece.size()),
                            SYNC_FILE_RANGE_WRITE);
    m_written += piece.size();
    return true;
}

bool AtomicFile::Commit(std::string* error) {
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    int failure = m_failed ? m_failure : (ok ? 0 : errno);
    if (::close(m_fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    m_fd = -1;
    if (ok && std::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        Discard();
        *error = "cannot write " + m_path + ": " + std::strerror(failure);
        return false;
    }
    m_temporary.clear();
    return true;
}

void AtomicFile::Discard() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    const auto normal = [](const std::string& p) {
        std::error_code ignored;
        return std::filesystem::weakly_canonical(std::filesystem::absolute(p, ignored), ignored);
    };
    return normal(a) == normal(b);
}

}  // namespace atrivo::runner
