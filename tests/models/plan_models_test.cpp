// atrivo-run replays the example plan of the models: an OEM ORVIK lowboard with satin glass on set-up type "ST", a
// DORAN SELKA lowboard with a matt wish colour, and an OEM VARNE sideboard dropped beside a wall-hung one, whose pass
// during the drop takes the wall-hung type.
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

std::string Text(const json& obj, const char* id) { return obj.at("strings").value(id, "(none)"); }

TEST(PlanModelsRun, AtrivoRunShowsLabelsExecutionsSurchargesAndHeightsOfTheModels) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run =
        atrivo::testing::RunProcess(ATRIVO_RUN_PATH,
                                    {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--out",
                                     result.string(), ZELVARO_EXAMPLES_DIR "/plan-models.json"},
                                    dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json objects = json::parse(atrivo::testing::ReadFile(result)).at("objects");

    // OEM ORVIK: the mapped colour in its satin form, the satin surcharge, the plinth "ST" priced in the set-up text.
    const json& orvik = ObjectByGuid(objects, "{3C5D7E90-1A2B-4C3D-8E4F-5A6B7C8D9E01}");
    EXPECT_EQ(orvik.at("pos").get<std::vector<double>>(), (std::vector<double>{0, 0, 30}));
    EXPECT_EQ(Text(orvik, "7950532"), "C-EICHE_SAT");
    EXPECT_EQ(Text(orvik, "7950630"), "C-EICHE_SAT");
    EXPECT_EQ(Text(orvik, "7950502"), "GM-EICHE");
    EXPECT_EQ(Text(orvik, "7950504"), "Standfüße (90,-)");
    EXPECT_EQ(Text(orvik, "7900880"), "ST");
    EXPECT_EQ(ChildInSlot(orvik, {10, 0}).at("strings").value("1000", ""), "OR-120");
    EXPECT_EQ(ChildInSlot(orvik, {188, 56}).at("strings").value("1000", ""), "4711");
    EXPECT_EQ(ChildInSlot(orvik, {188, 56}).at("pos").get<std::vector<double>>(), (std::vector<double>{0, 0, -30}));
    EXPECT_EQ(ChildInSlot(orvik, {55, 78}).value("article", ""), "AP-SAT");
    EXPECT_EQ(ChildInSlot(orvik, {55, 78}).value("price", 0.0), 50.0);
    EXPECT_EQ(ChildInSlot(orvik, {1, 0}).value("article", ""), "SO-ST");
    EXPECT_EQ(orvik.at("features").at("FN_ZELVARO_KORPUSHOEHE_DZ_D").value("value", 0.0), 600.0);

    // DORAN SELKA: a matt wish colour books two surcharges; the colour shown carries their sum.
    const json& selka = ObjectByGuid(objects, "{3C5D7E90-1A2B-4C3D-8E4F-5A6B7C8D9E02}");
    EXPECT_EQ(selka.at("pos").get<std::vector<double>>(), (std::vector<double>{0, 2000, 30}));
    EXPECT_EQ(Text(selka, "7950618"), "WEISS");
    EXPECT_EQ(Text(selka, "7900888"), "NCS S1050-Y90R MATT");
    EXPECT_EQ(ChildInSlot(selka, {55, 78}).value("article", ""), "AP-MATT");
    EXPECT_EQ(ChildInSlot(selka, {124, 789}).value("article", ""), "AP-WF");
    EXPECT_NE(Text(selka, "7950630").find(" (120,-)"), std::string::npos) << Text(selka, "7950630");
    EXPECT_EQ(ChildInSlot(selka, {188, 65}).at("strings").value("1000", ""), "4711");
    EXPECT_EQ(ChildInSlot(selka, {1, 0}).value("article", ""), "SO-ST-DR");

    // The dropped VARNE sideboard takes the wall-hung type of the sideboard it was dropped beside: it hangs at the
    // wall-hung height, its plinth label at its own bottom.
    const json& varne = ObjectByGuid(objects, "{3C5D7E90-1A2B-4C3D-8E4F-5A6B7C8D9E04}");
    EXPECT_EQ(varne.at("pos").get<std::vector<double>>(), (std::vector<double>{4200, 0, 500}));
    EXPECT_EQ(Text(varne, "7900861"), "WH");
    EXPECT_EQ(Text(varne, "7950504"), "wandhängend (60,-)");
    EXPECT_EQ(ChildInSlot(varne, {2, 0}).at("strings").value("1000", ""), "VA-120");
    EXPECT_EQ(ChildInSlot(varne, {188, 56}).at("pos").get<std::vector<double>>(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(ChildInSlot(varne, {1, 0}).value("article", ""), "SO-WH");
    EXPECT_FALSE(varne.at("features").contains("FN_ZELVARO_KORPUSHOEHE_DZ_D"));
}

}  // namespace
}  // namespace models_test
