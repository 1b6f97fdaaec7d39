// atrivo-run: the command-line stand-in host. Loads the plug-in libraries, reads a catalogue and a plan, replays
// the plan's events and writes the evaluated plan (docs/running.md).
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <new>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/HostSettings.h"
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

// A run that succeeded ends the process as soon as everything is written, without deleting the scene object by
// object and unloading the plug-ins: the system takes the memory back at once. Checked builds take the whole way
// down, so that their leak and lifetime checks see the teardown.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ATRIVO_RUN_SANITIZED 1
#endif
#endif
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(ATRIVO_RUN_SANITIZED)
constexpr bool kEndWithoutTeardown = true;
#else
constexpr bool kEndWithoutTeardown = false;
#endif

// The runner's own messages show what the user gave (paths, texts of the plan) with its control characters
// escaped.
void Error(const std::string& text) {
    std::cerr << "atrivo-run: " << PrintableText(text) << "\n";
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

// The time of each phase of a run, printed on standard error with --timings.
class PhaseClock {
public:
    explicit PhaseClock(bool on) : m_on(on), m_start(Clock::now()) {}
    // Ends the running phase under the given name and starts the next one.
    void Lap(const std::string& phase) {
        const Clock::time_point now = Clock::now();
        if (m_on) {
            const double ms = std::chrono::duration<double, std::milli>(now - m_start).count();
            std::ostringstream line;
            line << std::fixed << std::setprecision(3) << "atrivo-run: time " << phase << ": " << ms << " ms\n";
            std::cerr << line.str();
        }
        m_start = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    bool m_on;
    Clock::time_point m_start;
};

// Progress of a long plan on standard error: on a terminal one line rewritten in place, otherwise a line every
// hundred objects or events.
class ProgressLine {
public:
    ProgressLine(std::string planName, bool show)
        : m_planName(std::move(planName)), m_show(show), m_terminal(::isatty(STDERR_FILENO) == 1) {}
    ~ProgressLine() { Finish(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // The line is made only for the objects or events it is shown for.
    void Report(const std::string& stage, std::size_t done, std::size_t total) {
        if (!m_show || total < kProgressStep || (done % kProgressStep != 0 && done != total)) return;
        const std::string text = "atrivo-run: " + stage + " " + m_planName + ": " + std::to_string(done) + "/" +
                                 std::to_string(total) + (stage == "loading" ? " objects" : " events");
        if (m_terminal) {
            std::cerr << "\r" << text << "\x1b[K" << std::flush;
            m_open = true;
        } else {
            std::cerr << text << "\n";
        }
    }

    // Ends the line on a terminal so that what follows starts on a line of its own.
    void Finish() {
        if (m_open) std::cerr << "\n";
        m_open = false;
    }

private:
    std::string m_planName;
    bool m_show;
    bool m_terminal;
    bool m_open = false;
};

// False with a message naming what was written when standard output refused it (errno as the failed write left it).
bool StandardOutputTookIt(const char* what) {
    if (!std::cout) {
        Error(std::string("cannot write the ") + what + " to standard output: " +
              (errno != 0 ? std::strerror(errno) : "write failed"));
        return false;
    }
    return true;
}

// Writes the text to standard output; false with a message naming what was written when the device refuses it.
bool WriteToStandardOutput(const std::string& text, const char* what) {
    errno = 0;
    std::cout << text << std::flush;
    return StandardOutputTookIt(what);
}

// Flushes what is still buffered for standard output, so that a run counts as a success only once the device took
// everything; false with a message when it refused.
bool StandardOutputFlushed() {
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) std::cout.setstate(std::ios::badbit);
    return StandardOutputTookIt("output");
}

// Writes the result as it is made, a piece at a time, to standard output or into the temporary file of out; the
// clock's "result text" lap ends when the text is written, its "write" lap when the file is in place.
bool WriteResult(StandIn& host, ResultDigest* digest, const std::string& out, PhaseClock& clock) {
    if (out == "-") {
        host.WriteSceneJson(
            [](std::string_view piece) {
                errno = 0;
                return static_cast<bool>(std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size())));
            },
            digest);
        if (std::cout) {
            errno = 0;
            std::cout.flush();
        }
        clock.Lap("result text");
        return StandardOutputTookIt("result");
    }
    std::string why;
    AtomicFile file;
    if (!file.Open(out, &why)) {
        Error(why);
        return false;
    }
    host.WriteSceneJson([&file](std::string_view piece) { return file.Write(piece); }, digest);
    clock.Lap("result text");
    if (!file.Commit(&why)) {
        Error(why);
        return false;
    }
    return true;
}

// A result written over the plan or the catalogue would destroy the input.
bool OutputIsNoInput(const RunOptions& options) {
    if (options.out == "-") return true;
    for (const auto& [what, path] : {std::pair<const char*, const std::string&>{"plan", options.plan},
                                     std::pair<const char*, const std::string&>{"catalogue", options.catalogue}}) {
        if (!path.empty() && SameFile(options.out, path)) {
            Error("cannot write " + options.out + ": it is the " + what + " itself; choose another --out");
            return false;
        }
    }
    return true;
}

bool LoadInputs(StandIn& host, const RunOptions& options, PhaseClock& clock, ProgressLine& progress) {
    LoadError error;
    if (!options.catalogue.empty() && !host.LoadCatalogueFile(options.catalogue, &error)) {
        Error(error.ToString());
        return false;
    }
    if (!ApplyHostSettings(host, options)) {
        return false;
    }
    clock.Lap("plug-ins and catalogue");
    host.SetPlanProgress([&](const std::string& stage, std::size_t done, std::size_t total) {
        progress.Report(stage, done, total);
        if (stage == "replaying") clock.Lap("event " + std::to_string(done));
    });
    if (!host.LoadPlanFile(options.plan, &error)) {
        progress.Finish();
        Error(error.ToString());
        return false;
    }
    progress.Finish();
    clock.Lap("load");
    if (!host.ReplayPlanEvents(&error)) {
        progress.Finish();
        Error(error.ToString());
        return false;
    }
    progress.Finish();
    // The output shows the order as the host would export it: every element carries its position number.
    host.SettleOrder();
    clock.Lap(host.PlanEventCount() == 0 ? "recalculation" : "final recalculation");
    return true;
}

int Run(const RunOptions& options) {
    StandIn& host = StandIn::Instance();
    PluginSession session(host);
    if (!OutputIsNoInput(options)) {
        return kExitFailure;
    }
    host.SetResultShowsDrawing(ShowsDrawing(options));
    PhaseClock clock(options.timings);
    ProgressLine progress(PrintableText(options.plan), !options.quiet);
    if (!LoadPlugins(host, options.pluginDir) || !LoadInputs(host, options, clock, progress)) {
        host.SetPlanProgress({});
        return kExitFailure;
    }
    host.SetPlanProgress({});
    if (!SaveRegistry(host, options)) {
        return kExitFailure;
    }
    ResultDigest digest;
    if (!WriteResult(host, options.quiet ? nullptr : &digest, options.out, clock)) {
        return kExitFailure;
    }
    clock.Lap("write");
    if (!options.quiet) {
        if (options.out == "-") {
            std::cerr << Summary(digest, options);
        } else if (!WriteToStandardOutput(Summary(digest, options), "summary")) {
            return kExitFailure;
        }
        clock.Lap("summary");
    }
    if (kEndWithoutTeardown) {
        // Nothing is left to write once standard output took everything; the plug-ins stay loaded, so that no
        // static object of theirs or of the stand-in is destroyed around a scene that still lives.
        if (!StandardOutputFlushed()) return kExitFailure;
        std::cerr.flush();
        std::_Exit(kExitSuccess);
    }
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
        return WriteToStandardOutput(HelpText(), "help text") ? kExitSuccess : kExitFailure;
    }
    int status = kExitFailure;
    try {
        status = Run(parsed.options);
    } catch (const std::bad_alloc&) {
        Error("the run failed: out of memory");
    } catch (const std::exception& e) {
        Error(std::string("the run failed: ") + e.what());
    }
    return status == kExitSuccess && !StandardOutputFlushed() ? kExitFailure : status;
}
