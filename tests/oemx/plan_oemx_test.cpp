// atrivo-run replays the example plan of the OEMX and project ranges: three OEMX lowboards side by side under one
// continuous veneer top plate, a TV holder in state 2 on the left lowboard whose row centre lies on the middle one
// (which has no holder to take it over), and a project lowboard whose projector lift is animated.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ResultJson.h"
#include "tests/support/RunProcess.h"

namespace oemx_test {
namespace {

using nlohmann::json;
using atrivo::testing::ChildInSlot;

const json& ObjectByGuid(const json& objects, const std::string& guid) {
    for (const json& o : objects) {
        if (o.value("guid", "") == guid) return o;
    }
    static const json none = json::object();
    ADD_FAILURE() << "no object " << guid << " in the result";
    return none;
}

// The first object of the class anywhere in the tree.
const json* FirstOfClass(const json& objects, int klasse) {
    for (const json& o : objects) {
        if (o.value("class", 0) == klasse) return &o;
        if (o.contains("children")) {
            if (const json* found = FirstOfClass(o.at("children"), klasse)) return found;
        }
    }
    return nullptr;
}

std::string Text(const json& obj, const char* id) { return obj.at("strings").value(id, "(none)"); }
double Feature(const json& obj, const char* key) { return obj.at("features").at(key).value("value", 0.0); }

constexpr char kLinks[] = "{7A1E0C52-6B3D-4F20-9C1A-0E5D8B7F6A01}";
constexpr char kMitte[] = "{7A1E0C52-6B3D-4F20-9C1A-0E5D8B7F6A02}";
constexpr char kRechts[] = "{7A1E0C52-6B3D-4F20-9C1A-0E5D8B7F6A03}";
constexpr char kProjekt[] = "{7A1E0C52-6B3D-4F20-9C1A-0E5D8B7F6A04}";

TEST(PlanOemxRun, AtrivoRunShowsThePlateArticleTheHolderOffsetTheMarkerAndTheProjectTexts) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run =
        atrivo::testing::RunProcess(ATRIVO_RUN_PATH,
                                    {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--out",
                                     result.string(), ZELVARO_EXAMPLES_DIR "/plan-oemx.json"},
                                    dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json objects = json::parse(atrivo::testing::ReadFile(result)).at("objects");

    // The continuous veneer plate: the veneer surcharge and the continuous article, which carries no price itself.
    const json* platte = FirstOfClass(objects, 7900263);
    ASSERT_NE(platte, nullptr);
    EXPECT_EQ(ChildInSlot(*platte, {1, 0}).value("article", ""), "DPL-FURNIER");
    const json& durchgehend = ChildInSlot(*platte, {2, 0});
    EXPECT_EQ(durchgehend.value("article", ""), "DPL-DURCH");
    EXPECT_EQ(durchgehend.at("doubles").value("10793", -1.0), 0.0);
    EXPECT_EQ(Text(durchgehend, "7950520"), "Nussbaum furniert");
    EXPECT_EQ(ChildInSlot(*platte, {3, 0}).at("strings").value("1000", ""), "Deckplatte");
    for (const char* guid : {kLinks, kMitte, kRechts}) {
        const json& lowboard = ObjectByGuid(objects, guid);
        EXPECT_EQ(Feature(lowboard, "FN_ZELVARO_DPL_MATERIALSTAERKE_D"), 22.0) << guid;
        EXPECT_EQ(Text(lowboard, "7900888"), "NUSS") << guid;
        EXPECT_EQ(Text(lowboard, "7950647"), "(none)") << guid;
        EXPECT_EQ(Text(lowboard, "7950644"), "PTO") << guid;
        EXPECT_EQ(Text(lowboard, "7950618"), "EICHE") << guid;
        EXPECT_EQ(ChildInSlot(lowboard, {1, 0}).at("strings").value("1000", ""), "LB-1000") << guid;
    }
    EXPECT_EQ(ChildInSlot(ObjectByGuid(objects, kLinks), {30, 55}).at("strings").value("1000", ""),
              "BuersteVertikal_R");
    EXPECT_EQ(ChildInSlot(ObjectByGuid(objects, kMitte), {30, 55}).at("strings").value("1000", ""),
              "BuersteVertikal_LR");

    // The holder keeps state 2 at the row centre, 1500 mm from its corner; the middle carcass has no holder to take
    // it over, so the left carcass is marked.
    const json& links = ObjectByGuid(objects, kLinks);
    EXPECT_EQ(Text(links, "7950645"), "1500.0 mm (45,-)");
    EXPECT_EQ(links.at("doubles").value("7900904", 0.0), 1500.0);
    EXPECT_EQ(ChildInSlot(links, {4, 0}).at("strings").value("4000", ""), "99");
    const json* halter = FirstOfClass(objects, 7900264);
    ASSERT_NE(halter, nullptr);
    EXPECT_EQ(ChildInSlot(*halter, {1, 0}).at("pos").get<std::vector<double>>(), (std::vector<double>{1500, 0, 0}));
    EXPECT_EQ(ChildInSlot(*halter, {3, 0}).value("article", ""), "TVH-1");

    // The project lowboard: animated, its surcharges in price group 3 with their print texts, its side panels, its
    // one move to the wall and its info text.
    const json& projekt = ObjectByGuid(objects, kProjekt);
    EXPECT_EQ(projekt.at("features").at("FN_ZELVARO_BG_ZUSATZ_FUNKTION_S").value("value", ""), "_animiert");
    EXPECT_EQ(Text(projekt, "7950630"), "Eiche massiv (200,-)");
    EXPECT_EQ(Text(projekt, "7950510"), "Eiche massiv (80,-)");
    EXPECT_EQ(ChildInSlot(projekt, {20, 200}).value("article", ""), "DP-1");
    EXPECT_EQ(ChildInSlot(projekt, {30, 300}).value("article", ""), "SB-1");
    EXPECT_EQ(projekt.at("doubles").value("10572", 0.0), 2042.0);
    EXPECT_EQ(projekt.at("pos").get<std::vector<double>>(), (std::vector<double>{0, 2970, 0}));
    EXPECT_EQ(projekt.at("erpTexts"), json::array({"Projektlowboard mit Beamerlift"}));
}

}  // namespace
}  // namespace oemx_test
