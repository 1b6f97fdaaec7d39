// The plan's drag event: atrivo-run replays the example plan with drags of a width, a height and a free-move
// handle; the event's members reach the host's drag state; malformed drag events are rejected at their place.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "tests/support/Drag.h"
#include "tests/support/ResultJson.h"

namespace drag_test {

using namespace atrivo::test;
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A fresh directory for one run of atrivo-run, removed at the end of scope.
class RunDir {
public:
    RunDir() {
        std::string pattern = (fs::temp_directory_path() / "drag-run-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~RunDir() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    RunDir(const RunDir&) = delete;
    RunDir& operator=(const RunDir&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

using atrivo::testing::ObjectByGuid;

TEST(PlanDragRun, AtrivoRunReplaysTheDragsOfTheExamplePlan) {
    RunDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const fs::path result = dir.Path() / "result.json";
    const std::string command = Quoted(ATRIVO_RUN_PATH) + " -q --catalogue " +
                                Quoted(ZELVARO_EXAMPLES_DIR "/catalogue.json") + " --out " + Quoted(result) + " " +
                                Quoted(ZELVARO_EXAMPLES_DIR "/plan-drag.json") + " 2> " +
                                Quoted(dir.Path() / "stderr.txt");

    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.Path() / "stderr.txt").rdbuf();

    std::ifstream in(result);
    const json objects = json::parse(in).at("objects");
    struct Expected {
        const char* guid;
        std::vector<double> pos;
    };
    const Expected expected[] = {
        // The width handle snaps to the 315 mm raster of the carcass below and carries the marked cabinet along.
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5D02}", {315, 0, 400}},
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5D05}", {3815, 0, 0}},
        // The height handle snaps to the 105 mm raster of the neighbour on the right, a panel carcass standing on
        // its plinth of 19.
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5D03}", {1500, 0, 229}},
        // The free move follows the pointer; the panel carcasses stand on their plinth of 19.
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5D04}", {2130, 500, 19}},
        {"{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5D01}", {0, 0, 19}},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(ObjectByGuid(objects, e.guid).value("pos", json::array()).get<std::vector<double>>(), e.pos)
            << e.guid;
    }
}

class PlanDragTest : public DragTest {
protected:
    static bool Load(const std::string& events, atrivo::LoadError* error) {
        const std::string plan = R"({"objects": [
            {"guid": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}", "class": 7900114, "dim": [630, 450, 400],
             "strings": {"10500": "KORP"}},
            {"guid": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E02}", "class": 7900129, "dim": [630, 450, 400],
             "pos": [2000, 0, 0], "strings": {"10500": "KORP"}}],
            "events": )" + events + "}";
        return Host().LoadPlanText(plan, "plan.json", error);
    }
    static CPO_QV* Object(const std::string& guid) { return Host().App()->SearchLObyGuid(guid); }
};

TEST_F(PlanDragTest, EventMembersReachTheDrag) {
    // Gear 100 per step with a step of its own gear, the travel limited to 250, the marked object kept in place.
    atrivo::LoadError error;
    ASSERT_TRUE(Load(R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}", "pickCode": 3004,
        "gear": [100, 1], "travel": [-1000, 250], "flag": true, "down": [315, 0, 200],
        "mark": ["{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E02}"],
        "steps": [[0, 0, 0], {"gear": [100, 1]}, {"move": [0, 0, 0], "gear": [100, 1], "rotate": 0}]}])",
                     &error))
        << error.ToString();
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();

    EXPECT_DOUBLE_EQ(Object("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}")->GetPosX(), 250);
    EXPECT_DOUBLE_EQ(Object("{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E02}")->GetPosX(), 2000);
}

struct BadDrag {
    const char* name;
    const char* events;
    const char* place;
};

void PrintTo(const BadDrag& c, std::ostream* os) { *os << c.name; }

class BadDragTest : public PlanDragTest, public ::testing::WithParamInterface<BadDrag> {};

TEST_P(BadDragTest, MalformedDragEventIsRejectedAtItsPlace) {
    atrivo::LoadError error;
    EXPECT_FALSE(Load(GetParam().events, &error));
    EXPECT_EQ(error.place, GetParam().place) << error.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDragTest,
    ::testing::Values(
        BadDrag{"MissingSteps", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000}])", "/events/0/steps"},
        BadDrag{"StepOfTwoNumbers", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [[1, 2, 3], [1, 2]]}])", "/events/0/steps/1"},
        BadDrag{"UnknownStepMember", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [{"speed": 3}]}])", "/events/0/steps/0/speed"},
        BadDrag{"StepHitNotInThePlan", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [{"hit": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5EFF}"}]}])",
                "/events/0/steps/0/hit"},
        BadDrag{"MarkedObjectNotInThePlan", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [], "mark": ["{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5EFF}"]}])",
                "/events/0/mark/0"},
        BadDrag{"TravelOfOneNumber", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [], "travel": [5]}])", "/events/0/travel"},
        BadDrag{"FaceCodeNotALong", R"([{"do": "drag", "object": "{6F1C2A90-3B4D-4E5F-8A71-0C2D3E4F5E01}",
            "pickCode": 3000, "steps": [{"face": 2.5}]}])", "/events/0/steps/0/face"}),
    [](const ::testing::TestParamInfo<BadDrag>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace drag_test
