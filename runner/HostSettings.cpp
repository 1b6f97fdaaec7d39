/*
 * Carries the command line's settings into the host before a run and the registry back to disk
 * after it. Both functions share the host and the registry path.
 */
#include "runner/HostSettings.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "runner/ResultFile.h"

namespace atrivo::runner {

namespace {

void Report(const std::string& text) { std::cerr << "atrivo-run: " << PrintableText(text) << "\n"; }

// The folder the result is written to; the current folder for a result on standard output.
std::string ResultFolder(const std::string& out) {
    // A bare "a.json" has an empty parent and gives ".", while "res/a.json" gives "res".
    if (out == "-") return ".";
    const std::filesystem::path folder = std::filesystem::path(out).parent_path();
    return folder.empty() ? "." : folder.string();
}

}  // namespace

bool ApplyHostSettings(StandIn& host, const RunOptions& options) {
    // Changing a copy of the current environment keeps its date when no option gives one.
    HostEnvironment env = host.Environment();
    if (!options.date.empty()) env.date = options.date;
    env.debugPath = options.debugDir.empty() ? ResultFolder(options.out) : options.debugDir;
    host.SetEnvironment(env);
    host.ClearRegistry();
    if (options.registry.empty()) return true;
    std::error_code ec;
    // Only a definite absence skips the load; if the check itself fails, loading is still tried so
    // that its error gets reported.
    if (!std::filesystem::exists(options.registry, ec) && !ec) return true;
    LoadError error;
    if (!host.LoadRegistryFile(options.registry, &error)) {
        Report(error.ToString());
        return false;
    }
    return true;
}

bool SaveRegistry(StandIn& host, const RunOptions& options) {
    if (options.registry.empty() || !host.RegistryChanged()) return true;
    std::string why;
    if (!WriteFileAtomically(options.registry, host.RegistryToJson(), &why)) {
        Report("cannot write the registry " + options.registry + ": " + why);
        return false;
    }
    return true;
}

}  // namespace atrivo::runner
