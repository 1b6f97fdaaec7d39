// Runs a program as a child process for the end-to-end tests of atrivo-run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace atrivo::testing {

struct ProcessResult {
    int exitCode = -1;  // the exit status; 128 + signal number when a signal ended the process
    std::string out;    // standard output
    std::string err;    // standard error
};

// Runs program with args in workDir; standard output and error are captured through files in captureDir.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::filesystem::path& captureDir);

// A fresh directory under the system's temporary folder, removed with everything in it at the end of scope.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// Names of the entries of a directory, sorted.
std::vector<std::string> DirectoryEntries(const std::filesystem::path& dir);

}  // namespace atrivo::testing
