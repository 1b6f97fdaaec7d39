/*
 * Starts a program in a forked child, sends its standard output and error to two files, waits for
 * it to end and reads those files back with its exit status. Errors before the program starts
 * reach the caller as exit codes of the child; only a failed fork throws. The rest are file
 * helpers for the same tests: a self-removing temporary directory, whole-file reads and writes,
 * and a sorted listing.
 */
#include "tests/support/RunProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace atrivo::testing {

namespace {

[[noreturn]] void ExecChild(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workDir, const std::string& outPath,
                            const std::string& errPath) {
    // Opened before the chdir, so relative capture paths still count from the parent's directory;
    // a relative program path is resolved afterwards, from workDir.
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 || ::chdir(workDir.c_str()) != 0) {
        ::_exit(126);
    }
    // The pointers borrow from program and args, which stay alive until execv replaces the
    // process.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::filesystem::path& captureDir) {
    // The names are fixed, so a second run with the same captureDir overwrites the first run's
    // output.
    const std::string outPath = (captureDir / "stdout.txt").string();
    const std::string errPath = (captureDir / "stderr.txt").string();
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid == 0) {
        ExecChild(program, args, workDir, outPath, errPath);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ProcessResult result;
    // Exit status 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

TempDir::TempDir() {
    // mkdtemp replaces the six X in place, so m_path is taken from the string only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "atrivo-run-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The iterator's order is unspecified, hence the sort; subdirectories are named but not entered.
std::vector<std::string> DirectoryEntries(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace atrivo::testing
