// A master evaluation end to end: the example plan's row of two panel carcasses gets its automatic horizontal
// passage at the drawer and, as a room divider, its vertical passage; evaluating again changes nothing.
#include <filesystem>
#include <functional>

#include "tests/support/Passages.h"
#include "tests/support/RunProcess.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

using nlohmann::json;

// The macro must expand to a string literal, because the path is formed by joining adjacent
// literals at compile time.
constexpr const char* kPlan = ZELVARO_EXAMPLES_DIR "/plan-passages.json";
constexpr const char* kCatalogue = ZELVARO_EXAMPLES_DIR "/catalogue.json";
// These GUIDs must match the objects in the example plan; if one is changed there, Find returns
// null and the test stops at its ASSERT_NE.
const std::string kRightPassage4 = "{3C5E7A90-1B2D-4E6F-8A0B-2C4D6E8F0B06}";
const std::string kBottomPassage1 = "{3C5E7A90-1B2D-4E6F-8A0B-2C4D6E8F0B07}";
const std::string kBottomPassage2 = "{3C5E7A90-1B2D-4E6F-8A0B-2C4D6E8F0B08}";
const std::string kPartnerPassage4 = "{3C5E7A90-1B2D-4E6F-8A0B-2C4D6E8F0B13}";

// Searches depth first, an object before its children. The result points into the passed document,
// so that document must outlive it; null means that no object at any depth has the GUID.
const json* Find(const json& objects, const std::string& guid) {
    for (const json& o : objects) {
        if (o.value("guid", "") == guid) return &o;
        if (!o.contains("children")) continue;
        if (const json* inner = Find(o.at("children"), guid)) return inner;
    }
    return nullptr;
}

// at() throws on a missing key, so an absent feature fails the test instead of being read as 0.
double Feature(const json& o, const std::string& key) { return o.at("features").at(key).at("value").get<double>(); }

TEST(PassagePlanRun, AtrivoRunShowsTheRequestedPassagesWithTheirDrillings) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run = atrivo::testing::RunProcess(
        ATRIVO_RUN_PATH, {"-q", "--catalogue", kCatalogue, "--out", result.string(), kPlan}, dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The array is copied out of the temporary parse result, which keeps the pointers returned by
    // Find valid until the test ends.
    const json objects = json::parse(atrivo::testing::ReadFile(result)).at("objects");

    int requested = 0;
    // A lambda cannot call itself by name through auto, so std::function holds it and is captured
    // by reference for the descent into the children.
    std::function<void(const json&)> count = [&](const json& list) {
        for (const json& o : list) {
            if (o.at("longs").value("7900684", 0) == 1) ++requested;
            count(o.value("children", json::array()));
        }
    };
    count(objects);
    // The exact total rules out requests on passages that are not looked up by GUID below.
    EXPECT_EQ(requested, 2) << "one horizontal and one vertical passage";

    const json* right = Find(objects, kRightPassage4);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->at("longs").value("7900684", 0), 1) << "the last valid pair from the end: the drawer's";
    EXPECT_DOUBLE_EQ(Feature(*right, "FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D"), 40.0);
    EXPECT_DOUBLE_EQ(Feature(*right, "FN_ZELVARO_BOHRUNG_POS_Y_D"), 248.0);
    EXPECT_EQ(right->at("features").at("FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S").at("value"), "_SK");
    const json* partner = Find(objects, kPartnerPassage4);
    ASSERT_NE(partner, nullptr);
    EXPECT_DOUBLE_EQ(Feature(*partner, "FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D"), 52.5);

    const json* bottom1 = Find(objects, kBottomPassage1);
    const json* bottom2 = Find(objects, kBottomPassage2);
    ASSERT_NE(bottom1, nullptr);
    ASSERT_NE(bottom2, nullptr);
    // Stricter than comparing with 0: the property must not have been written at all.
    EXPECT_FALSE(bottom1->at("longs").contains("7900684"));
    EXPECT_EQ(bottom2->at("longs").value("7900684", 0), 1) << "the room divider's last partnerless passage";
    // 472.5 is the middle of the span from 315 to 630; less 315 it leaves 157.5.
    EXPECT_DOUBLE_EQ(Feature(*bottom2, "FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D"), 472.5 - 315.0);
    EXPECT_EQ(bottom2->at("strings").value("7900685", ""), "mittig");
}

// The evaluated scene without the run counters, which count every evaluation.
json WithoutRunCounts(json j) {
    // The document is taken by value, so the erasures do not reach the caller's copy. Objects and
    // arrays are both descended into, which removes the counters at every depth.
    if (j.is_object()) {
        j.erase("runCount");
        // The check is needed because operator[] would insert a null "longs", and erasing a key
        // from null throws.
        if (j.contains("longs")) j["longs"].erase("10541");
        for (auto& [key, value] : j.items()) value = WithoutRunCounts(value);
    } else if (j.is_array()) {
        for (json& value : j) value = WithoutRunCounts(value);
    }
    return j;
}

// The same without what a carcass writes from its drillings into its order texts: it writes them before its
// drillings are evaluated in the same pass, so those texts follow the passages one evaluation later.
json WithoutDrillingTexts(json j) {
    // Only top-level objects are stripped, so a difference in the order texts of a child would
    // still show. Each of them needs a "features" object, as the erase below throws on null.
    for (json& o : j.at("objects")) {
        o.erase("erpTexts");
        for (const char* side : {"R", "L", "O", "U"}) {
            o["features"].erase(std::string("FN_ZELVARO_ERP_KABELBOHRUNG_") + side + "_S");
        }
    }
    return j;
}

class PassagePlanTest : public PassageTest {};

TEST_F(PassagePlanTest, ASecondMasterEvaluationChangesNothing) {
    atrivo::LoadError error;
    ASSERT_TRUE(Host().LoadCatalogueFile(kCatalogue, &error)) << error.message;
    ASSERT_TRUE(Host().LoadPlanFile(kPlan, &error)) << error.message;
    // Catalogue, plan and events are loaded in this order before the first snapshot, so the
    // snapshot already holds the evaluated passages.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.message;
    const json first = WithoutDrillingTexts(WithoutRunCounts(json::parse(Host().SceneToJson())));
    Host().Recalculate();
    // Both snapshots pass through the same two filters, so whatever still differs was changed by
    // the second evaluation, such as a passage requested in addition or moved.
    EXPECT_EQ(WithoutDrillingTexts(WithoutRunCounts(json::parse(Host().SceneToJson()))), first);
}

}  // namespace
}  // namespace passage_test
