// atrivo-run replays the equipment example of the models and produces its order: a DORAN ORVIK lowboard with LED,
// the colours of its stock model and two TV holders (a DORSK combination: the glass cover instead of the holders'
// colour), an OEM VARNE sideboard with LED, doors and a top plate, and a DORAN TV lift whose recommended size is
// blocked. The sales-order file carries each model's ERP attributes; the stock model has none.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ResultJson.h"
#include "tests/support/RunProcess.h"

namespace models_test {
namespace {

using nlohmann::json;
using atrivo::testing::ChildInSlot;

using atrivo::testing::ObjectByGuid;

constexpr char kOrvik[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E01}";
constexpr char kPosition1[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E11}";
constexpr char kPosition2[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E12}";
constexpr char kVarne[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E02}";
constexpr char kLift[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E03}";
constexpr char kLiftTV[] = "{5E7F9A12-3B4C-4D5E-9F60-7A8B9C0D1E31}";

std::string Text(const json& obj, const char* id) {
    return obj.contains("strings") ? obj.at("strings").value(id, "(none)") : "(none)";
}

// The ATTRIBUTE element of the file's order line of the article.
std::string Attribute(const std::string& file, const std::string& article) {
    const std::size_t line = file.find("<ItemID>" + article + "</ItemID>");
    if (line == std::string::npos) return "(no line)";
    const std::size_t begin = file.find("<ATTRIBUTE", line);
    const std::size_t end = file.find("</Item>", line);
    return file.substr(begin, end - begin);
}

TEST(PlanModelsEquipmentRun, AtrivoRunShowsTheModelsEquipmentAndTheirAttributes) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run = atrivo::testing::RunProcess(
        ATRIVO_RUN_PATH,
        {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--date", "20260101", "--out", result.string(),
         ZELVARO_EXAMPLES_DIR "/plan-models-equipment.json"},
        dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json out = json::parse(atrivo::testing::ReadFile(result));
    const json& objects = out.at("objects");

    // DORAN ORVIK: recognised as the stock model, so its holders get the glass cover and lose the colour.
    const json& orvik = ObjectByGuid(objects, kOrvik);
    EXPECT_EQ(Text(orvik, "10542"), "OR-ST-EI-SAT");
    EXPECT_EQ(ChildInSlot(orvik, {2, 0}).value("article", ""), "LED-OR");
    EXPECT_EQ(ChildInSlot(orvik, {3, 0}).at("strings").value("1000", ""), "LED");
    const json& cover = ChildInSlot(orvik, {4, 0});
    EXPECT_EQ(cover.value("article", ""), "GC-OR-SNG-SAT");
    EXPECT_EQ(cover.at("strings").value("10659", ""), kPosition2) << "the last holder's position";
    for (const char* guid : {kPosition1, kPosition2}) {
        const json& position = ObjectByGuid(orvik.at("children"), guid);
        EXPECT_EQ(Text(position, "7950656"), "(none)") << guid;
    }

    // OEM VARNE: the LED beside its label, the priced LED text, the doors and the top plate.
    const json& varne = ObjectByGuid(objects, kVarne);
    EXPECT_EQ(ChildInSlot(varne, {2, 0}).at("strings").value("1000", ""), "VA-120");
    EXPECT_EQ(ChildInSlot(varne, {5, 0}).value("article", ""), "LED-VA");
    EXPECT_EQ(ChildInSlot(varne, {6, 0}).at("strings").value("1000", ""), "LED");
    EXPECT_EQ(Text(varne, "7950572"), "ja (45,-)");
    EXPECT_EQ(Text(varne, "7950617"), "DTL");
    EXPECT_EQ(Text(varne, "7950644"), "PTO");
    EXPECT_EQ(ChildInSlot(varne, {22, 11}).value("article", ""), "DP-VA-E");
    EXPECT_EQ(ChildInSlot(varne, {500, 100}).at("pos").get<std::vector<double>>(), (std::vector<double>{1200, 0, 604}));
    EXPECT_NE(Text(varne, "7950630").find(" (120,-)"), std::string::npos) << Text(varne, "7950630");

    // The lift shows the recommended size, which the catalogue blocks for it.
    const json& tv = ObjectByGuid(ObjectByGuid(objects, kLift).at("children"), kLiftTV);
    EXPECT_EQ(Text(tv, "7900610"), "#RECOMMENDED");
    EXPECT_EQ(ChildInSlot(tv, {1, 0}).at("strings").value("1000", ""), "55");
    EXPECT_EQ(ChildInSlot(tv, {2, 0}).at("strings").value("4000", ""), "100");

    ASSERT_EQ(out.at("xmlFiles"), json::array({"4712_20260101_1.xml"}));
    const std::string file = atrivo::testing::ReadFile(dir.Path() / "4712_20260101_1.xml");
    EXPECT_EQ(Attribute(file, "OR-ST").find("<V_"), std::string::npos) << "a stock model has no attribute";
    for (const char* part : {"<V_FARBE_KORPUS>EICHE</V_FARBE_KORPUS>", "<V_FARBE_DECKPLATTE>EICHE</V_FARBE_DECKPLATTE>",
                             "<V_AUSF_FRONT>PTO</V_AUSF_FRONT>", "<V_FUNKTION_FRONT>DT-L</V_FUNKTION_FRONT>",
                             "<V_AUFSTELLART>ST</V_AUFSTELLART>", "<V_LED>JA</V_LED>"}) {
        EXPECT_NE(Attribute(file, "VA-120").find(part), std::string::npos) << part;
    }
    EXPECT_NE(Attribute(file, "LIFT-1").find("<V_FARBE_KORPUS>WEISS</V_FARBE_KORPUS>"), std::string::npos);
}

}  // namespace
}  // namespace models_test
