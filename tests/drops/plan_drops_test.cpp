// atrivo-run replays the example plan with drops and a drag: a TARVO lowboard docked beside another takes over its
// castors, a board goes where its program's align table puts it, a VESKA lowboard with a docking distance and a
// panel carcass without hit are placed where the user let go of them, and the panel carcass is then dragged.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ResultJson.h"
#include "tests/support/RunProcess.h"

namespace drop_test {
namespace {

using nlohmann::json;

using atrivo::testing::ObjectByGuid;

TEST(PlanDropsRun, AtrivoRunReplaysTheDropsAndTheDragOfTheExamplePlan) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run =
        atrivo::testing::RunProcess(ATRIVO_RUN_PATH,
                                    {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--out",
                                     result.string(), ZELVARO_EXAMPLES_DIR "/plan-drops.json"},
                                    dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const json objects = json::parse(atrivo::testing::ReadFile(result)).at("objects");
    struct Expected {
        const char* guid;
        std::vector<double> pos;
        std::vector<double> rot;
    };
    const Expected expected[] = {
        // Beside the TARVO lowboard on its right, whatever the pose it was let go of at; both stand on their
        // castors, 50 above the floor.
        {"{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B02}", {1260, 0, 50}, {0, 0, 0}},
        // The align table's row for any board on the carcass "K-900": 150 behind its front, on its top.
        {"{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B04}", {0, 2150, 720}, {0, 0, 0}},
        // A docking distance blocks the VESKA module docking: the standard drop puts it where it was let go of,
        // and its own pass sets it on its glides of 25.
        {"{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B06}", {6000, 5000, 25}, {0, 0, 0}},
        // Dropped where nothing is, then moved 250 to the back by its free-move handle; a panel carcass, it stands
        // on its plinth of 19.
        {"{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B07}", {8000, 3250, 19}, {0, 0, 0}},
        {"{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B01}", {0, 0, 50}, {0, 0, 0}},
    };
    for (const Expected& e : expected) {
        const json& o = ObjectByGuid(objects, e.guid);
        EXPECT_EQ(o.value("pos", json::array()).get<std::vector<double>>(), e.pos) << e.guid;
        EXPECT_EQ(o.value("rot", json::array()).get<std::vector<double>>(), e.rot) << e.guid;
    }
    const json& docked = ObjectByGuid(objects, "{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B02}");
    EXPECT_EQ(docked.at("longs").value("7900736", 0), 1) << "castors taken over from the lowboard it docked to";
    EXPECT_EQ(docked.at("longs").value("21219", 0), 1);
    const json& blocked = ObjectByGuid(objects, "{7A2E4C10-5B3D-4F6A-9C81-1D2E3F4A5B06}");
    EXPECT_FALSE(blocked.at("longs").contains("7900834")) << "no takeover after the standard drop";
}

}  // namespace
}  // namespace drop_test
