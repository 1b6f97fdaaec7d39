// A run of atrivo-run in its own directory: an empty working directory beside the scratch directory that holds the
// captured output (and the inputs a test keeps out of the working directory). The program runs as a child process.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"

namespace atrivo::testing {

inline constexpr const char* kExamplePlan = ZELVARO_EXAMPLES_DIR "/plan.json";
inline constexpr const char* kExampleCatalogue = ZELVARO_EXAMPLES_DIR "/catalogue.json";

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directory(WorkDir()); }

    std::filesystem::path WorkDir() const { return m_dir.Path() / "cwd"; }
    // Holds the captured output, never a plug-in.
    std::filesystem::path Scratch() const { return m_dir.Path(); }

    ProcessResult Run(const std::vector<std::string>& args) {
        return RunProcess(ATRIVO_RUN_PATH, args, WorkDir(), m_dir.Path());
    }

    // Writes a file of that name and text into the directory and returns its path.
    static std::filesystem::path WriteInto(const std::filesystem::path& dir, const std::string& name,
                                           const std::string& text) {
        const std::filesystem::path path = dir / name;
        WriteFile(path, text);
        return path;
    }

private:
    TempDir m_dir;
};

}  // namespace atrivo::testing
