// atrivo-run orders the example plan of the VESKA, FALVE and OEMX attributes: a VESKA lowboard with its top plate,
// TV holder and two inner drawers, a FALVE sideboard beside a lit open element with a foot frame on a generated line,
// and an OEMX lowboard whose TV holder is offset. The sales-order file carries each object's attributes.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/RunProcess.h"

namespace atrivo::testing {
namespace {

// The ATTRIBUTE element of the order line of the article, the n-th (from 0) of that article.
std::string AttributesOf(const std::string& file, const std::string& article, int n = 0) {
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) {
        at = file.find("<ItemID>" + article + "</ItemID>", at);
        if (at == std::string::npos) return "(no line of " + article + ")";
        ++at;
    }
    const std::size_t from = file.find("<ATTRIBUTE", at);
    return file.substr(from, file.find("</Item>", from) - from);
}

TEST(PlanVeskaFalveRun, TheSalesOrderFileCarriesTheDerivedAttributes) {
    TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const ProcessResult run = RunProcess(ATRIVO_RUN_PATH,
                                         {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--date",
                                          "20261216", "--out", result.string(),
                                          ZELVARO_EXAMPLES_DIR "/plan-veska-falve.json"},
                                         dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json out = nlohmann::json::parse(ReadFile(result));
    ASSERT_EQ(out.at("xmlFiles"), nlohmann::json::array({"4711_20261216_1.xml"}));
    const std::string file = ReadFile(dir.Path() / "4711_20261216_1.xml");

    const auto expectIn = [&](const std::string& article, int n, const std::string& part) {
        EXPECT_NE(AttributesOf(file, article, n).find(part), std::string::npos)
            << article << " " << n << ": " << part << "\n" << AttributesOf(file, article, n);
    };
    // The VESKA lowboard, its top plate's items and the two inner drawers left and right, 10 mm wider for glazing.
    expectIn("VQ189", 0, "<POSITION_SEITENBLENDE>LR</POSITION_SEITENBLENDE>");
    expectIn("VQ189", 0, "<FACHBODEN>HOLZ</FACHBODEN>");
    expectIn("VDP-240", 0, "<POS_CATV1>945.00</POS_CATV1>\n\t\t\t\t<POS_CA1>300.00</POS_CA1>\n"
                           "\t\t\t\t<POS_WLC1>1500.00</POS_WLC1>");
    expectIn("VIS-60", 0, "<KORPUS>VQ189</KORPUS>\n\t\t\t\t<SIDE_GLAZING>LR</SIDE_GLAZING>\n\t\t\t\t<POS>L</POS>\n"
                          "\t\t\t\t<BREITE>1900.00</BREITE>");
    expectIn("VIS-60", 1, "<POS>R</POS>");
    // The FALVE sideboard beside the lit open element, the open element, the framed foot frame's cuts.
    expectIn("SB-120F01", 0, "<FRONTBILD>F01</FRONTBILD>");
    expectIn("SB-120F01", 0, "<OFFENES_REGAL_ANGRENZEND>R-B</OFFENES_REGAL_ANGRENZEND>");
    expectIn("OE-60F02", 0, "<LED_INNENBELEUCHTUNG>JA</LED_INNENBELEUCHTUNG>");
    expectIn("FG-180", 0, "<OBERFLAECHE>AL</OBERFLAECHE>\n\t\t\t\t<POS_KUFE_2>600.00</POS_KUFE_2>\n"
                          "\t\t\t\t<POS_KUFE_3>1200.00</POS_KUFE_3>");
    // The OEMX lowboard with its TV holder's offset.
    expectIn("LB-1", 0, "<FARBE_KORPUS>EICHE</FARBE_KORPUS>");
    expectIn("LB-1", 0, "<TV_HALTER_POS>500.00</TV_HALTER_POS>");
}

}  // namespace
}  // namespace atrivo::testing
