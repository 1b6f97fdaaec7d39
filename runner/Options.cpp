/*
 * Turns the argument list into run options or a usage error text. The parser walks the arguments
 * once, sending options to a table-driven reader and the rest to the plan, and stops at the first
 * error. Value checks follow, and defaults are filled in last, only when no error was found.
 * Throughout, an empty string field means "not given", which the duplicate checks and the defaults
 * both rely on.
 */
#include "runner/Options.h"

#include <filesystem>

#include "standin/SceneDriver.h"

namespace atrivo::runner {

namespace {

// Options that take a value: the option text and the field it fills.
struct ValueOption {
    const char* longName;
    const char* shortName;
    std::string RunOptions::*field;
};

// One entry is enough for an option to be parsed in both its forms; the help text is separate and
// has to be extended by hand. A null short name means that there is only the long form.
constexpr ValueOption kValueOptions[] = {
    {"--catalogue", "-c", &RunOptions::catalogue},
    {"--plan", "-p", &RunOptions::plan},
    {"--out", "-o", &RunOptions::out},
    {"--plugin-dir", nullptr, &RunOptions::pluginDir},
    {"--show", nullptr, &RunOptions::show},
    {"--registry", nullptr, &RunOptions::registry},
    {"--date", nullptr, &RunOptions::date},
    {"--debug-dir", nullptr, &RunOptions::debugDir},
};

// What --show can add to the result.
constexpr const char* kShowDrawing = "drawing";

std::string CheckShow(const RunOptions& out) {
    if (out.show.empty() || out.show == kShowDrawing) return "";
    return "unknown value '" + out.show + "' of option '--show'; expected '" + kShowDrawing + "'";
}

const ValueOption* FindValueOption(const std::string& name) {
    for (const ValueOption& o : kValueOptions) {
        // The null test has to come first, since comparing a std::string with a null pointer is
        // undefined.
        if (name == o.longName || (o.shortName != nullptr && name == o.shortName)) {
            return &o;
        }
    }
    return nullptr;
}

// Reads one option; returns a usage error text or "". i advances past a separate value.
std::string ReadOption(const std::vector<std::string>& args, std::size_t& i, RunOptions& out) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
        out.help = true;
        return "";
    }
    // Flags match only as whole arguments and may be repeated; "--quiet=1" falls through to the
    // table lookup and ends as an unknown option.
    if (arg == "--quiet" || arg == "-q") {
        out.quiet = true;
        return "";
    }
    if (arg == "--timings") {
        out.timings = true;
        return "";
    }
    const std::size_t eq = arg.find('=');
    // Only long options accept "=": "--out=a=b" splits at the first sign into "--out" and "a=b",
    // whereas "-o=a" is looked up whole and is unknown.
    const bool inlineValue = arg.rfind("--", 0) == 0 && eq != std::string::npos;
    const std::string name = inlineValue ? arg.substr(0, eq) : arg;
    const ValueOption* option = FindValueOption(name);
    if (option == nullptr) {
        return "unknown option '" + arg + "'";
    }
    std::string value;
    if (inlineValue) {
        value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, so "-o -q" names the output "-q" and
        // does not set quiet. Moving i here keeps the caller's loop from reading the value again
        // as an argument.
        value = args[++i];
    } else {
        return "option '" + name + "' needs a value";
    }
    // An empty value would look like an option that was never given and slip past the duplicate
    // test below.
    if (value.empty()) {
        return "option '" + name + "' needs a non-empty value";
    }
    // Both spellings fill the same field, so "-o a --out=b" is caught here too. The message uses
    // the long name whichever form was typed.
    if (!(out.*(option->field)).empty()) {
        return "option '" + std::string(option->longName) + "' given twice";
    }
    out.*(option->field) = value;
    return "";
}

std::string AddPlanArgument(const std::string& arg, RunOptions& out) {
    if (arg.empty()) {
        return "the plan argument is empty";
    }
    // The plan option fills this field as well, so "--plan a b" is refused here, and "a --plan b"
    // by the duplicate test in ReadOption.
    if (!out.plan.empty()) {
        return "more than one plan given ('" + out.plan + "' and '" + arg + "')";
    }
    out.plan = arg;
    return "";
}

void ApplyDefaults(RunOptions& out, const std::string& examplesDir, const std::string& defaultPluginDir) {
    // The bundled catalogue is paired only with the bundled plan; a plan of the user's own without
    // a catalogue leaves that field empty. This block must precede the general result default,
    // which would otherwise name the example's result "plan.result.json".
    if (out.plan.empty()) {
        out.plan = examplesDir + "/plan.json";
        if (out.catalogue.empty()) {
            out.catalogue = examplesDir + "/catalogue.json";
        }
        if (out.out.empty()) {
            out.out = "example.result.json";
        }
    }
    if (out.out.empty()) {
        out.out = DefaultResultName(out.plan);
    }
    if (out.pluginDir.empty()) {
        out.pluginDir = defaultPluginDir;
    }
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args, const std::string& examplesDir,
                                   const std::string& defaultPluginDir) {
    ParsedCommandLine parsed;
    RunOptions& out = parsed.options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size() && parsed.usageError.empty(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" is swallowed; after it even "-x" counts as a plan, and so does a
        // second "--". A lone "-" is a plan argument at any point because of the size test below.
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            parsed.usageError = ReadOption(args, i, out);
        } else {
            parsed.usageError = AddPlanArgument(arg, out);
        }
    }
    // The checks from here on run only while no error is set, so the first one found is the one
    // reported. A help request does not bypass them: "--help --date=x" is still a usage error.
    if (parsed.usageError.empty() && !out.date.empty() && !IsHostDate(out.date)) {
        parsed.usageError = "option '--date' needs a date YYYYMMDD, not '" + out.date + "'";
    }
    if (parsed.usageError.empty()) {
        parsed.usageError = CheckShow(out);
    }
    if (parsed.usageError.empty()) {
        ApplyDefaults(out, examplesDir, defaultPluginDir);
    }
    return parsed;
}

bool ShowsDrawing(const RunOptions& options) {
    return options.show == kShowDrawing;
}

std::string DefaultResultName(const std::string& planPath) {
    // Only the last extension and the folder are dropped: "plans/a.b.json" becomes
    // "a.b.result.json".
    return std::filesystem::path(planPath).stem().string() + ".result.json";
}

std::string HelpText() {
    return R"(Usage: atrivo-run [OPTIONS] [PLAN]

Plays the planning host for the zelvaro catalogue plug-in: loads libzelvaro_da.so (and libzelvaro_init.so when
it exists), reads a catalogue and a plan, creates every object through the plug-in's factory, replays the plan's
events (a plan without events is recalculated once) and writes the evaluated plan as JSON.

With no PLAN the bundled example runs (its catalogue and plan) and writes example.result.json in the current
directory.

Options:
  -c, --catalogue FILE   catalogue data (JSON); without it the catalogue is empty
  -p, --plan FILE        the plan (JSON); the same as giving PLAN
  -o, --out FILE         where to write the result; '-' writes it to standard output
                         (default: <plan name>.result.json in the current directory)
      --plugin-dir DIR   folder of libzelvaro_da.so and libzelvaro_init.so
                         (default: the build's library folder)
      --show drawing     also write what the rules drew: per object its contact
                         polygons, outline and drawn texts, and every printed
                         element in full
      --registry FILE    the host's registry (JSON), read before the plan and written
                         back when the run changed it (default: an empty registry in memory)
      --date YYYYMMDD    today's date for the host (default: the catalogue's or the system's)
      --debug-dir DIR    the host's debug folder (default: the result's folder)
  -q, --quiet            no summary and no progress lines
      --timings          print the time of each phase (plug-ins and catalogue, load,
                         each event, final recalculation, result text, write,
                         summary) on standard error
  -h, --help             show this text and exit

Exit status: 0 success; 1 a file could not be read, is malformed or the result or the registry could not be
written (nothing is written then), or standard output refused the summary or this text; 2 wrong command line.

Formats: docs/plan-format.md, docs/catalogue-format.md; running: docs/running.md.
)";
}

}  // namespace atrivo::runner
