// End-to-end run of the order completion example: the positions the maker's rules add to the collected order, and
// a removed recommendation that the second order no longer offers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/runner/RunnerTest.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;

constexpr const char* kCompletionPlan = ZELVARO_EXAMPLES_DIR "/plan-completion.json";

class CompletionExampleTest : public RunnerTest {};

TEST_F(CompletionExampleTest, TheOrderShowsTheAddedPositionsAndNoRemovedRecommendation) {
    const ProcessResult run = Run({"-q", "--catalogue", kExampleCatalogue, "--out", "-", kCompletionPlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(run.out);
    std::vector<std::string> lines;
    for (const json& block : result.at("order")) {
        for (const json& line : block.at("lines")) {
            lines.push_back(block.at("program").get<std::string>() + " " + line.at("article").get<std::string>());
        }
    }
    for (const char* added : {"VELD ZU1840", "VESK VQ-FLEX02", "VELD ZU9999", "VESK VQ9999", "ZQAA A1"}) {
        EXPECT_EQ(std::count(lines.begin(), lines.end(), added), 1) << added << " in " << json(lines).dump();
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ZQZU ZU2189"), 0) << json(lines).dump();
    EXPECT_EQ(result.at("scene").at("tables").at("ZELVARO_REMOVED_ADDITIONALPOSITIONS"),
              json::parse(R"([["ZU2189", "1"]])"));
}

}  // namespace
}  // namespace atrivo::testing
