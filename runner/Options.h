// Command line of atrivo-run.
#pragma once

#include <string>
#include <vector>

namespace atrivo::runner {

struct RunOptions {
    std::string catalogue;  // empty = no catalogue data
    std::string plan;
    std::string out;        // "-" = standard output
    std::string pluginDir;
    bool quiet = false;
    std::string show;       // what the result shows beyond the evaluated plan: "" or "drawing"
    bool timings = false;   // the time of each phase on standard error
    bool help = false;
    std::string registry;   // the host's registry file, read before the plan and written back when it changed
    std::string date;       // today for the host ("YYYYMMDD"); empty = the catalogue's or the system's date
    std::string debugDir;   // the host's debug folder; empty = the result's folder
};

// Result of reading the command line: the options, or the usage error to report (exit status 2).
struct ParsedCommandLine {
    RunOptions options;
    std::string usageError;
};

// Reads the arguments (without the program name). Without a plan the bundled example runs: its plan, its
// catalogue unless one is given, and the result "example.result.json". With a plan the default result is
// "<plan name>.result.json" in the current directory.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& examplesDir,
                                   const std::string& defaultPluginDir);

// Whether the result shows the drawing (--show drawing).
bool ShowsDrawing(const RunOptions& options);

// "<plan file name without its extension>.result.json".
std::string DefaultResultName(const std::string& planPath);

std::string HelpText();

}  // namespace atrivo::runner
