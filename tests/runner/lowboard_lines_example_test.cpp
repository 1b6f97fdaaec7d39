// End-to-end run of the lowboard-lines example: producing the order writes the ERP attributes of a PRAVEL group, a
// LUMBRA lowboard with its glass top and accessory, a MIRAL with a SIKKENS top plate, a UVEN with a sound bar and a
// GRENT with a door into the sales-order file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "tests/runner/RunnerTest.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kLowboardPlan = ZELVARO_EXAMPLES_DIR "/plan-lowboard-lines.json";

// The ATTRIBUTE element of the order line of the article, its elements joined without the layout; "" when the file
// has no such line.
std::string AttributesOf(const std::string& file, const std::string& article) {
    const std::size_t item = file.find("<ItemID>" + article + "</ItemID>");
    if (item == std::string::npos) return "";
    const std::size_t begin = file.find("<ATTRIBUTE>", item);
    const std::size_t end = file.find("</ATTRIBUTE>", item);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return "";
    std::string out;
    for (char c : file.substr(begin + 11, end - begin - 11)) {
        if (c != '\t' && c != '\n') out += c;
    }
    return out;
}

class LowboardLinesExampleTest : public RunnerTest {};

TEST_F(LowboardLinesExampleTest, TheOrderFileHoldsTheAttributesOfTheFiveLines) {
    const fs::path out = Scratch() / "lowboards.result.json";
    const ProcessResult run =
        Run({"-q", "--catalogue", kExampleCatalogue, "--date", "20261216", "--out", out.string(), kLowboardPlan});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json result = json::parse(ReadFile(out));
    ASSERT_EQ(result.at("xmlFiles"), json::array({"4711_20261216_1.xml"}));
    const std::string file = ReadFile(Scratch() / "4711_20261216_1.xml");
    const std::pair<const char*, const char*> expected[] = {
        {"PR-2BE",
         "<Grp>PRAVEL-2-BE</Grp><COLOR_DP>Eiche</COLOR_DP><FUNC_FRONT_LEFT>FF</FUNC_FRONT_LEFT>"
         "<FUNC_FRONT_RIGHT>FF</FUNC_FRONT_RIGHT><COLOR_FRONT_LEFT>Schiefer</COLOR_FRONT_LEFT>"
         "<COLOR_FRONT_RIGHT>Schiefer</COLOR_FRONT_RIGHT><SIDE_GLAZING>LR</SIDE_GLAZING>"},
        {"LQ4",
         "<Grp>LUMBRA</Grp><COLOR_GLAS>Eiche SAT</COLOR_GLAS><FUNC_FRONT>KL</FUNC_FRONT><SIDE_GLAZING>LR</SIDE_GLAZING>"
         "<BREITE>1210.00</BREITE><HOEHE>400.00</HOEHE><TIEFE>450.00</TIEFE><TGD>JA</TGD><AUFSTELLART>-</AUFSTELLART>"},
        {"LQ-GL01",
         "<Grp>LUMBRA</Grp><COLOR_TGD>Eiche SAT</COLOR_TGD><SATINIERT>JA</SATINIERT><POS_CATV1>420.00</POS_CATV1>"
         "<POS_WLC1>900.00</POS_WLC1><BREITE>1200.00</BREITE><HOEHE>8.00</HOEHE><TIEFE>450.00</TIEFE>"},
        {"LQZ4",
         "<Grp>LUMBRA</Grp><KORPUS>LQ4</KORPUS><SIDE_GLAZING>LR</SIDE_GLAZING><BREITE>1210.00</BREITE>"
         "<HOEHE>400.00</HOEHE><TIEFE>450.00</TIEFE>"},
        {"MI180",
         "<Grp>MIRAL</Grp><COLOR_DP>SIKKENS</COLOR_DP><NCS_DP>SI ON.02.81</NCS_DP><SIDE_GLAZING>LR</SIDE_GLAZING>"
         "<AUFSTELLART>fussgleiter</AUFSTELLART><KOMBINATION>NEIN</KOMBINATION><BREITE>1810.00</BREITE>"
         "<HOEHE>420.00</HOEHE><TIEFE>450.00</TIEFE>"},
        {"UQ-02",
         "<Grp>UQ-02</Grp><COLOR_DP>Weiss</COLOR_DP><FUNC_FRONT_LEFT>KL-SP</FUNC_FRONT_LEFT>"
         "<FUNC_FRONT_RIGHT>KLS</FUNC_FRONT_RIGHT><SIDE_GLAZING>LR</SIDE_GLAZING><COLOR_SG>Weiss</COLOR_SG>"
         "<AUFSTELLART>F</AUFSTELLART><BREITE>1600.00</BREITE><HOEHE>400.00</HOEHE><TIEFE>430.00</TIEFE>"},
        {"GR150",
         "<Grp>GRENT</Grp><KORPUSFARBE>Weiss</KORPUSFARBE><SEITENVERGLASUNG>LR</SEITENVERGLASUNG>"
         "<FRONTFUNKTION>DT-R</FRONTFUNKTION><AUFSTELLART>WH</AUFSTELLART><BREITE>1510.00</BREITE>"
         "<HOEHE>450.00</HOEHE><TIEFE>400.00</TIEFE>"},
    };
    for (const auto& [article, attributes] : expected) {
        EXPECT_EQ(AttributesOf(file, article), attributes) << article << "\n" << file;
    }
}

}  // namespace
}  // namespace atrivo::testing
