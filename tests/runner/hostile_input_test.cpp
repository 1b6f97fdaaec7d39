// atrivo-run against careless and hostile input: result targets that are no regular file or are an input, input
// files that are no regular file or too large, and what the messages echo.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "tests/runner/RunnerTest.h"

namespace atrivo::testing {
namespace {

namespace fs = std::filesystem;

// Inputs go into the working directory, where the run may be pointed at them.
class HostileInputTest : public RunnerTest {
protected:
    // The tests then hand the run relative names such as "plan.json", which resolve here because
    // the process starts in WorkDir().
    fs::path Input(const std::string& name, const std::string& text) { return WriteInto(WorkDir(), name, text); }
};

// Three targets that exist but are no regular file, each tried in its own run. A refusal means
// exit code 1, a message that gives the reason, and a directory that looks the same afterwards.
TEST_F(HostileInputTest, ResultTargetThatIsNoRegularFileIsRefusedAndLeftAlone) {
    const fs::path victim = Input("victim.txt", "precious");
    // The link points at an ordinary file, so a check that follows links would accept it. The
    // target therefore has to be judged by the link itself.
    fs::create_symlink(victim, WorkDir() / "link.json");
    // Nothing reads from this FIFO, and opening one for writing normally blocks until a reader
    // comes. A run that opened it before checking its type would hang the test.
    ASSERT_EQ(::mkfifo((WorkDir() / "fifo.json").c_str(), 0600), 0);
    fs::create_directory(WorkDir() / "folder.json");
    const struct {
        const char* target;
        const char* message;
    } cases[] = {
        {"link.json", "not a regular file"}, {"fifo.json", "not a regular file"}, {"folder.json", "is a directory"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const ProcessResult run = Run({"-q", "-c", kExampleCatalogue, "-o", c.target, kExamplePlan});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    EXPECT_TRUE(fs::is_symlink(WorkDir() / "link.json"));
    EXPECT_TRUE(fs::is_fifo(WorkDir() / "fifo.json"));
    // Unchanged text proves that nothing was written through the link.
    EXPECT_EQ(ReadFile(victim), "precious");
    // The whole listing is compared, so a temporary file left behind by a refused run fails the
    // test as surely as a lost entry does.
    EXPECT_EQ(DirectoryEntries(WorkDir()),
              (std::vector<std::string>{"fifo.json", "folder.json", "link.json", "victim.txt"}));
}

TEST_F(HostileInputTest, AReplacedResultKeepsThePermissionsOfTheFileItReplaces) {
    const fs::path result = Input("result.json", "old");
    // 0600 is narrower than the 0644 a new file gets under the common umask 022, so a replacement
    // created with default permissions would show.
    ASSERT_EQ(::chmod(result.c_str(), 0600), 0);
    const ProcessResult run = Run({"-q", "-c", kExampleCatalogue, "-o", "result.json", kExamplePlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    struct stat st {};
    ASSERT_EQ(::stat(result.c_str(), &st), 0);
    // The mask drops the file type bits and keeps the permission bits: a regular file's 0100600
    // becomes 0600.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Without this check a run that left the old file in place would pass the permission test too.
    EXPECT_NE(ReadFile(result), "old");
}

// The targets spell the inputs in different ways: the same name, the name with "./" in front, and
// the path built from WorkDir() while -c gets the bare name. Comparing the argument texts would
// catch just the first, so the runner has to recognise the same file.
TEST_F(HostileInputTest, ResultOverThePlanOrTheCatalogueIsRefused) {
    // Copies are used so that a run which did overwrite its input would not damage the shared
    // examples.
    const fs::path plan = Input("plan.json", ReadFile(kExamplePlan));
    const fs::path catalogue = Input("catalogue.json", ReadFile(kExampleCatalogue));
    for (const std::string& out : {std::string("plan.json"), std::string("./plan.json"), catalogue.string()}) {
        SCOPED_TRACE(out);
        const ProcessResult run = Run({"-q", "-c", "catalogue.json", "-o", out, "plan.json"});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("itself"), std::string::npos) << run.err;
    }
    EXPECT_EQ(ReadFile(plan), ReadFile(kExamplePlan));
    EXPECT_EQ(ReadFile(catalogue), ReadFile(kExampleCatalogue));
}

// Each input here could stall or exhaust a reader that opens first and checks later: a FIFO
// without a writer blocks on opening, and /dev/zero has no end.
TEST_F(HostileInputTest, InputThatIsNoRegularFileOrTooLargeIsRefusedWithoutWaiting) {
    fs::create_directory(WorkDir() / "dir.json");
    ASSERT_EQ(::mkfifo((WorkDir() / "fifo.json").c_str(), 0600), 0);
    WriteFile(WorkDir() / "huge.json", "");
    // Truncating upwards sets the size to 314572800 bytes without writing them, so the test stays
    // quick. The content reads as NUL bytes, which are no JSON either; expecting "too large" shows
    // that the size is judged before the content.
    ASSERT_EQ(::truncate((WorkDir() / "huge.json").c_str(), 300L * 1024 * 1024), 0);  // sparse
    const struct {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"plan folder", {"-q", "dir.json"}, "dir.json: is a directory"},
        {"plan FIFO", {"-q", "fifo.json"}, "fifo.json: not a regular file"},
        {"plan device", {"-q", "/dev/zero"}, "/dev/zero: not a regular file"},
        {"huge plan", {"-q", "huge.json"}, "huge.json: too large"},
        {"catalogue folder", {"-q", "-c", "dir.json", kExamplePlan}, "dir.json: is a directory"},
        {"catalogue FIFO", {"-q", "-c", "fifo.json", kExamplePlan}, "fifo.json: not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProcessResult run = Run(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// The event name is unknown, so the message has to quote it. The JSON escapes pass through C++
// untouched and become real control characters only in the plan parser.
TEST_F(HostileInputTest, ControlCharactersOfThePlanAreEscapedInMessages) {
    const struct {
        const char* name;
        const char* event;   // JSON text of the event name
        const char* shown;   // as the message shows it
        // The C1 case looks for the bytes C2 9B, the UTF-8 form of U+009B, which some terminals
        // take as the start of a control sequence just like ESC [.
        const char* raw;     // what must not reach the terminal
    } cases[] = {
        {"C0 controls", "\\u001b[2J\\nfake: ok", "\\x1b[2J\\x0afake: ok", "\x1b"},
        {"C1 controls", "\\u009b2J\\u0085fake: ok", "\\u009b2J\\u0085fake: ok", "\xc2\x9b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path plan = Input("p.json", std::string("{\"events\": [{\"do\": \"") + c.event + "\"}]}");
        const ProcessResult run = Run({"-q", plan.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.find(c.raw), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.shown), std::string::npos) << run.err;
        // One newline means the one that ends the message. An unescaped newline from the name
        // would put "fake: ok" on a line of its own, where it could pass for output of the runner.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

// This text comes from the command line, so no JSON parser has seen it and the bytes arrive raw.
// The folder no-dir is not created, which makes writing the result fail with a message that quotes
// the path.
TEST_F(HostileInputTest, APathGivenWithControlCharactersIsEscapedInTheRunnersOwnMessages) {
    const ProcessResult run = Run({"-q", "-c", kExampleCatalogue, "-o", "no-dir/\x1b[2J\nfake.json", kExamplePlan});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no-dir/\\x1b[2J\\x0afake.json"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

TEST_F(HostileInputTest, ASummaryStandardOutputRefusesFailsTheRun) {
    // /dev/full refuses writes with "no space left", and the shell is needed for the redirection.
    // The result goes to a file, so the summary is what standard output has to take. The quotes
    // keep paths with spaces in one piece.
    const std::string command = std::string("'") + ATRIVO_RUN_PATH + "' -c '" + kExampleCatalogue +
                                "' -o result.json '" + kExamplePlan + "' > /dev/full";
    const ProcessResult run = RunProcess("/bin/sh", {"-c", command}, WorkDir(), Scratch());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write the summary to standard output"), std::string::npos) << run.err;
}

// Output to a stream is usually buffered, so the refusal may show up only when the buffer is
// flushed. The runner has to notice it before it chooses its exit code.
TEST_F(HostileInputTest, AHelpTextStandardOutputRefusesFailsTheRun) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const std::string command = std::string("'") + ATRIVO_RUN_PATH + "' " + option + " > /dev/full";
        const ProcessResult run = RunProcess("/bin/sh", {"-c", command}, WorkDir(), Scratch());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("cannot write the help text to standard output: No space left on device"),
                  std::string::npos)
            << run.err;
    }
}

TEST_F(HostileInputTest, NumberBeyondADoubleIsReportedWithItsPlace) {
    const fs::path plan = Input("p.json", "{\"objects\": [\n  {\"class\": 7900141, \"dim\": [1e400, 1, 1]}]}");
    const ProcessResult run = Run({"-q", plan.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(plan.string() + ": malformed JSON at line 2, column"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1e400"), std::string::npos) << run.err;
}

// The timings must appear on standard error even with -q. Events are numbered from 1, and finding
// "time event 6: " requires the plan to have at least six of them.
TEST_F(HostileInputTest, TimingsNameEveryPhase) {
    const ProcessResult run = Run({"-q", "--timings", "-c", kExampleCatalogue, "-o", "r.json",
                                   ZELVARO_EXAMPLES_DIR "/plan-drops.json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* phase : {"time load: ", "time event 1: ", "time event 6: ", "time final recalculation: ",
                              "time write: "}) {
        EXPECT_NE(run.err.find(phase), std::string::npos) << phase << "\n" << run.err;
    }
}

}  // namespace
}  // namespace atrivo::testing
