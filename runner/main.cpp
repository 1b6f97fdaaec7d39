// atrivo-run: the command-line stand-in host. Loads the plug-in libraries, reads a catalogue and a plan, replays
// the plan's events and writes the evaluated plan (docs/running.md).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "runner/Options.h"
#include "runner/ResultFile.h"
#include "runner/Summary.h"
#include "standin/StandIn.h"

#ifndef ATRIVO_DEFAULT_PLUGIN_DIR
#define ATRIVO_DEFAULT_PLUGIN_DIR "."
#endif
#ifndef ATRIVO_EXAMPLES_DIR
#define ATRIVO_EXAMPLES_DIR "examples"
#endif

namespace atrivo::runner {
namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr std::size_t kProgressStep = 100;

void Error(const std::string& text) {
    std::cerr << "atrivo-run: " << text << "\n";
}

// Unloads the plug-ins (after every object is deleted) however the run ends.
class PluginSession {
public:
    explicit PluginSession(StandIn& host) : m_host(host) {}
    ~PluginSession() { m_host.UnloadPlugins(); }
    PluginSession(const PluginSession&) = delete;
    PluginSession& operator=(const PluginSession&) = delete;

private:
    StandIn& m_host;
};

// libzelvaro_da.so first, then libzelvaro_init.so when the folder has it; each gets the application object.
bool LoadPlugins(StandIn& host, const std::string& dir) {
    const std::filesystem::path folder(dir);
    std::string why;
    const std::string da = (folder / "libzelvaro_da.so").string();
    if (!host.LoadPlugin(da, &why)) {
        Error("cannot load the plug-in " + da + ": " + why);
        return false;
    }
    const std::string init = (folder / "libzelvaro_init.so").string();
    if (std::filesystem::exists(init) && !host.LoadPlugin(init, &why)) {
        Error("cannot load the plug-in " + init + ": " + why);
        return false;
    }
    return true;
}

// A progress line on standard error every hundred objects or events of a long plan.
StandIn::PlanProgress ProgressPrinter(const std::string& planName) {
    return [planName](const std::string& stage, std::size_t done, std::size_t total) {
        if (done % kProgressStep == 0 || (done == total && total >= kProgressStep)) {
            std::cerr << "atrivo-run: " << stage << " " << planName << ": " << done << "/" << total
                      << (stage == "loading" ? " objects" : " events") << "\n";
        }
    };
}

bool WriteResult(const std::string& text, const std::string& out) {
    if (out == "-") {
        std::cout << text << std::flush;
        return static_cast<bool>(std::cout);
    }
    std::string why;
    if (!WriteFileAtomically(out, text, &why)) {
        Error(why);
        return false;
    }
    return true;
}

bool LoadInputs(StandIn& host, const RunOptions& options) {
    LoadError error;
    if (!options.catalogue.empty() && !host.LoadCatalogueFile(options.catalogue, &error)) {
        Error(error.ToString());
        return false;
    }
    if (!options.quiet) {
        host.SetPlanProgress(ProgressPrinter(options.plan));
    }
    if (!host.LoadPlanFile(options.plan, &error) || !host.ReplayPlanEvents(&error)) {
        Error(error.ToString());
        return false;
    }
    return true;
}

int Run(const RunOptions& options) {
    StandIn& host = StandIn::Instance();
    PluginSession session(host);
    if (!LoadPlugins(host, options.pluginDir) || !LoadInputs(host, options)) {
        return kExitFailure;
    }
    const std::string result = host.SceneToJson();
    if (!WriteResult(result, options.out)) {
        return kExitFailure;
    }
    if (!options.quiet) {
        (options.out == "-" ? std::cerr : std::cout) << Summary(result, options);
    }
    host.SetPlanProgress({});
    return kExitSuccess;
}

}  // namespace
}  // namespace atrivo::runner

int main(int argc, char** argv) {
    using namespace atrivo::runner;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args, ATRIVO_EXAMPLES_DIR, ATRIVO_DEFAULT_PLUGIN_DIR);
    if (!parsed.usageError.empty()) {
        Error(parsed.usageError);
        std::cerr << "Try 'atrivo-run --help' for more information.\n";
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::cout << HelpText();
        return kExitSuccess;
    }
    try {
        return Run(parsed.options);
    } catch (const std::exception& e) {
        Error(std::string("the run failed: ") + e.what());
        return kExitFailure;
    }
}
