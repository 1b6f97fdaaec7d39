// What a plan's events can change between cycles and what the result shows beyond the ordinary values: set events
// of every type on an object and on the scene, snapshots between cycles, slots the host refuses, the temporaries and
// the drawing.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/ObjKitDll.h"
#include "standin/StandIn.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;
using ordered_json = nlohmann::ordered_json;

constexpr const char* kGroupA = "{00000000-0000-0000-0000-0000000000E1}";
constexpr const char* kGroupB = "{00000000-0000-0000-0000-0000000000E2}";

class PlanShowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(StandIn::Instance().LoadPlugin(ZELVARO_DA_PATH, &why)) << why;
    }
    static void TearDownTestSuite() { StandIn::Instance().UnloadPlugins(); }

    void SetUp() override { Host().Reset(); }
    void TearDown() override { Host().Reset(); }

    static StandIn& Host() { return StandIn::Instance(); }
    static CPO_QV* Find(const std::string& guid) { return Host().App()->SearchLObyGuid(guid); }

    // Loads the plan text and replays its events.
    static void Play(const std::string& text) {
        LoadError error;
        ASSERT_TRUE(Host().LoadPlanText(text, "test.json", &error)) << error.ToString();
        ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    }

    // Two host placeholders (kind 30016: they need no plug-in and run no rules) with the events given.
    static std::string TwoObjects(const std::string& events) {
        return std::string(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000E1}", "class": 30016},
                                           {"guid": "{00000000-0000-0000-0000-0000000000E2}", "class": 30016}],
                              "events": [)") +
               events + "]}";
    }
};

// Each form of the set event writes or removes exactly its value; without "object" the scene root's.
TEST_F(PlanShowTest, SetEventWritesAndRemovesEveryTypeOnObjectsAndTheScene) {
    Play(TwoObjects(R"(
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "long": -7},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 6, "value": 8},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "double": 2.5},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "text": "ROT"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "feature": "F_L", "value": 3},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "feature": "F_D",
         "value": {"type": "double", "value": 4}},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "feature": "F_S", "value": "B630"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E2}", "id": 9, "text": "gone"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E2}", "id": 9, "remove": "text"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E2}", "feature": "F_X", "value": 1},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E2}", "feature": "F_X", "remove": "feature"},
        {"do": "set", "id": 7900863, "text": "QMPNL"},
        {"do": "set", "id": 12, "double": 0.5})"));
    CPO_QV* a = Find(kGroupA);
    EXPECT_EQ(a->GetLongLocal(5, 0), -7);
    EXPECT_EQ(a->GetLongLocal(6, 0), 8);
    EXPECT_EQ(a->GetDoubleLocal(5, 0.0), 2.5);
    EXPECT_EQ(a->GetStringLocal(5, ""), "ROT");
    const json result = json::parse(Host().SceneToJson());
    const json& features = result.at("objects")[0].at("features");
    EXPECT_EQ(features.at("F_L"), (json{{"type", "long"}, {"value", 3}}));
    EXPECT_EQ(features.at("F_D"), (json{{"type", "double"}, {"value", 4.0}}));
    EXPECT_EQ(features.at("F_S"), (json{{"type", "text"}, {"value", "B630"}}));
    CPO_QV* b = Find(kGroupB);
    EXPECT_FALSE(b->ExistsStringLocal(9));
    EXPECT_FALSE(b->FeatureExistsFeatureLocal("F_X"));
    EXPECT_EQ(Host().Scene()->GetStringLocal(7900863, ""), "QMPNL");
    EXPECT_EQ(Host().Scene()->GetDoubleLocal(12, 0.0), 0.5);
    EXPECT_EQ(a->GetStringGlobal(7900863, "", 0), "QMPNL");
}

// A property removed by type leaves the other types of the same id alone.
TEST_F(PlanShowTest, RemovingOneTypeKeepsTheOthersOfTheSameId) {
    Play(TwoObjects(R"(
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "long": 1},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "double": 1.5},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "remove": "long"})"));
    EXPECT_FALSE(Find(kGroupA)->ExistsLongLocal(5));
    EXPECT_TRUE(Find(kGroupA)->ExistsDoubleLocal(5));
}

// A snapshot holds the objects as they were at its place in the event list, in the result's own form, and the text
// with snapshots is still the library's own indented form.
TEST_F(PlanShowTest, SnapshotsKeepTheStateAtTheirPlaceInTheEventList) {
    Play(TwoObjects(R"(
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "long": 1},
        {"do": "snapshot", "label": "before"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000E1}", "id": 5, "long": 2},
        {"do": "snapshot", "label": "after", "objects": ["{00000000-0000-0000-0000-0000000000E1}"]})"));
    const std::string text = Host().SceneToJson();
    EXPECT_EQ(text, ordered_json::parse(text).dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n");
    const json result = json::parse(text);
    const json& snapshots = result.at("snapshots");
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[0].at("label"), "before");
    ASSERT_EQ(snapshots[0].at("objects").size(), 2u);
    EXPECT_EQ(snapshots[0].at("objects")[0].at("longs").at("5"), 1);
    EXPECT_EQ(snapshots[1].at("label"), "after");
    ASSERT_EQ(snapshots[1].at("objects").size(), 1u);
    EXPECT_EQ(snapshots[1].at("objects")[0].at("guid"), kGroupA);
    EXPECT_EQ(snapshots[1].at("objects")[0].at("longs").at("5"), 2);
    // The snapshot's object reads as the result's object does.
    json final = result.at("objects")[0];
    json taken = snapshots[1].at("objects")[0];
    EXPECT_EQ(taken, final);

    // A plan without snapshot events writes no such member.
    Play(TwoObjects(R"({"do": "recalculate"})"));
    EXPECT_FALSE(json::parse(Host().SceneToJson()).contains("snapshots"));
}

// A slot refused on one object makes the host answer null there only; other slots and other parents are served.
TEST_F(PlanShowTest, RefusedSlotsOfThePlanHoldForTheirObjectOnly) {
    constexpr QvLong kLongMin = std::numeric_limits<QvLong>::min();
    constexpr QvLong kLongMax = std::numeric_limits<QvLong>::max();
    Play(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000E1}", "class": 30016,
                          "refusedSlots": [[10, 1], [-2147483648, 2147483647]]},
                         {"guid": "{00000000-0000-0000-0000-0000000000E2}", "class": 30016}]})");
    CQvMc* app = Host().App();
    CPO_QV* a = Find(kGroupA);
    CPO_QV* b = Find(kGroupB);
    EXPECT_EQ(app->CreateOrGetChildLO(10, 1, a, 30000, "x"), nullptr);
    EXPECT_EQ(app->CreateOrGetChildLO(kLongMin, kLongMax, a, 30000, "x"), nullptr);
    EXPECT_NE(app->CreateOrGetChildLO(10, 0, a, 30000, "x"), nullptr);
    EXPECT_NE(app->CreateOrGetChildLO(10, 1, b, 30000, "x"), nullptr);
    EXPECT_EQ(a->GetChildCount(), 1);
}

// The temporaries are written as the object holds them; the drawing only when the result is asked to show it.
TEST_F(PlanShowTest, TemporariesAlwaysAndTheDrawingOnRequest) {
    Play(TwoObjects(R"({"do": "recalculate"})"));
    CPO_QV* a = Find(kGroupA);
    a->AddLongTemp(2010, 2);
    a->AddDoubleTemp(2030, 1260.0);
    a->AddStringTemp(2000, "LX-1");
    a->SetDim(600, 400, 700);
    CClPolygonHelper::MakeContactpolyQuader11(a, 0, 0, 0, 600, 400, 700, 10, 63, true, false);
    CClPolygonHelper::PPQuader11(a, 7, 50010, false, 2, 3);
    CClPolygonHelper::MakeContactPoly(a, 1, 7900125, {0, 0, 0}, {600, 0, 0}, {600, 0, 700}, {0, 0, 700});
    a->GetPolyline().AddVertex({0, 0, 0});
    a->GetPolyline().AddVertex({600, 0, 0});
    a->GetGraphicObject()->AddText({300, 0, 0}, {600, 0, 700}, {0, 400, 700}, "QOA3_FEHLER", 5, 1);

    const json plain = json::parse(Host().SceneToJson());
    const json& object = plain.at("objects")[0];
    EXPECT_EQ(object.at("temporaries"), (json{{"longs", {{"2010", 2}}},
                                              {"doubles", {{"2030", 1260.0}}},
                                              {"strings", {{"2000", "LX-1"}}}}));
    EXPECT_EQ(plain.at("objects")[1].at("temporaries"),
              (json{{"longs", json::object()}, {"doubles", json::object()}, {"strings", json::object()}}));
    EXPECT_FALSE(object.contains("drawing"));

    Host().SetResultShowsDrawing(true);
    const json shown = json::parse(Host().SceneToJson());
    const json& drawing = shown.at("objects")[0].at("drawing");
    const json contacts = json::parse(R"([
        {"id": 10, "helper": "MakeContactpolyQuader11", "wholeObject": false, "origin": [0.0, 0.0, 0.0],
         "size": [600.0, 400.0, 700.0], "flags": [63, 1, 0]},
        {"id": 7, "helper": "PPQuader11", "wholeObject": true, "origin": [0.0, 0.0, 0.0],
         "size": [600.0, 400.0, 700.0], "flags": [50010, 0, 2, 3]},
        {"id": 7900125, "helper": "MakeContactPoly", "wholeObject": false, "origin": [0.0, 0.0, 0.0],
         "size": [600.0, 0.0, 700.0],
         "corners": [[0.0, 0.0, 0.0], [600.0, 0.0, 0.0], [600.0, 0.0, 700.0], [0.0, 0.0, 700.0]], "flags": [1]}])");
    EXPECT_EQ(drawing.at("contacts"), contacts);
    EXPECT_EQ(drawing.at("outline"), json::parse("[[0.0, 0.0, 0.0], [600.0, 0.0, 0.0]]"));
    EXPECT_EQ(drawing.at("texts"), json::parse(R"([{"text": "QOA3_FEHLER", "at": [300.0, 0.0, 0.0],
        "along": [600.0, 0.0, 700.0], "up": [0.0, 400.0, 700.0], "size": 5, "style": 1}])"));
    // The drawing adds its member and nothing else.
    json without = shown;
    for (json& o : without.at("objects")) o.erase("drawing");
    EXPECT_EQ(without, plain);
}

}  // namespace
}  // namespace atrivo::testing
