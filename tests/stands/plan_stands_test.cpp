// atrivo-run replays the example plan of the stands and desks: three equal speaker stands evaluated in turn, a ZANTO
// stand with two TV holders, a VOMP carcass with a charger, a DROF desk with its top and a passage, then the order is
// produced: the pairing, hint 95 on the lone stand, the holders' model, the charging option, the desk parts' prices
// and the sales-order file's attributes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"

namespace staender_test {
namespace {

using nlohmann::json;

const json& ObjectByGuid(const json& objects, const std::string& guid) {
    for (const json& o : objects) {
        if (o.value("guid", "") == guid) return o;
        if (o.contains("children")) {
            const json& found = ObjectByGuid(o.at("children"), guid);
            if (!found.empty()) return found;
        }
    }
    static const json none = json::object();
    return none;
}

// The articles the object's surcharge positions book, each with its price.
std::vector<std::string> Aufpreise(const json& obj) {
    std::vector<std::string> out;
    for (const json& c : obj.value("children", json::array())) {
        if (c.value("class", 0) == 30010 && !c.value("article", "").empty()) {
            out.push_back(c.value("article", "") + ":" + std::to_string(static_cast<int>(c.value("price", 0.0))));
        }
    }
    return out;
}

std::string Guid(int n) {
    char text[64];
    std::snprintf(text, sizeof text, "{5C1B7E20-3A4D-4B6E-8F90-2A3B4C5D6E%02d}", n);
    return text;
}

TEST(PlanStaenderRun, AtrivoRunShowsThePairTheLoneStandTheHoldersTheChargerTheDeskAndTheOrderFile) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run = atrivo::testing::RunProcess(
        ATRIVO_RUN_PATH,
        {"-q", "--show", "drawing", "--date", "20261216", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json",
         "--out", result.string(), ZELVARO_EXAMPLES_DIR "/plan-stands.json"},
        dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json r = json::parse(atrivo::testing::ReadFile(result));
    const json& objects = r.at("objects");

    // The first two stands pair, the first priced; the third is lone with hint 95 drawn on it.
    const json& s1 = ObjectByGuid(objects, Guid(1));
    const json& s2 = ObjectByGuid(objects, Guid(2));
    const json& s3 = ObjectByGuid(objects, Guid(3));
    EXPECT_EQ(s1.at("strings").value("7900896", ""), Guid(2));
    EXPECT_EQ(s2.at("strings").value("7900896", ""), Guid(1));
    EXPECT_FALSE(s1.at("longs").contains("10547"));
    EXPECT_EQ(s2.at("longs").value("10547", 0), 1);
    EXPECT_EQ(s3.at("longs").value("10547", 0), 1);
    EXPECT_FALSE(s3.at("strings").contains("7900896"));
    for (const json* s : {&s1, &s2}) EXPECT_TRUE(s->at("drawing").at("texts").empty());
    ASSERT_EQ(s3.at("drawing").at("texts").size(), 1u);
    EXPECT_EQ(s3.at("drawing").at("texts")[0].value("text", ""), "Lautsprecherständer nur paarweise");

    // Both holders placed; the stand keeps the model of the last one, which has none of its own.
    EXPECT_EQ(ObjectByGuid(objects, Guid(5)).at("longs").value("7900606", 0), 1);
    EXPECT_EQ(ObjectByGuid(objects, Guid(6)).at("longs").value("7900606", 0), 1);
    EXPECT_EQ(ObjectByGuid(objects, Guid(4)).at("strings").value("7950535", ""), "VESA400");

    const json& vomp = ObjectByGuid(objects, Guid(7));
    EXPECT_EQ(vomp.at("strings").value("7950537", ""), "WLC");
    EXPECT_EQ(vomp.at("pos")[2].get<double>(), 40.0);
    EXPECT_EQ(vomp.at("doubles").value("10574", 0.0), 540.0);

    EXPECT_EQ(ObjectByGuid(objects, Guid(9)).at("longs").value("10547", 0), 1);
    const json& platte = ObjectByGuid(objects, Guid(10));
    EXPECT_EQ(Aufpreise(platte), std::vector<std::string>{"DP-160_SN:540"});
    EXPECT_EQ(platte.at("strings").value("7950601", ""), "RAL9010");
    EXPECT_EQ(Aufpreise(ObjectByGuid(objects, Guid(11))), std::vector<std::string>{"DL-80:35"});

    // The order lists the priced stand only, and the file carries the stands' and the desk top's attributes.
    std::vector<std::string> artikel;
    for (const json& block : r.at("order")) {
        for (const json& line : block.at("lines")) artikel.push_back(line.value("article", ""));
    }
    EXPECT_EQ(std::count(artikel.begin(), artikel.end(), "LS-1"), 1);
    ASSERT_EQ(r.at("xmlFiles").size(), 1u);
    const std::string xml = atrivo::testing::ReadFile(dir.Path() / r.at("xmlFiles")[0].get<std::string>());
    for (const char* element : {"<TVHALTER>VESA400</TVHALTER>", "<ROHR>BLACK</ROHR>", "<LADEN>WLC</LADEN>",
                                "<GLAS>GLAS_SAT</GLAS>", "<FARBE_DP>WE</FARBE_DP>", "<FARBE_KANTE>WE</FARBE_KANTE>",
                                "<BREITE>1600.00</BREITE>"}) {
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    }
}

}  // namespace
}  // namespace staender_test
