// atrivo-run replays the example plan of the VELDO and TARVO attributes: order production writes the sales-order
// file, and each order line's ATTRIBUTE element holds what the VELD and TARVO blocks derived for its object.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/RunProcess.h"

namespace veldo_test {
namespace {

using nlohmann::json;

// The ATTRIBUTE elements of the order lines, in the order written: article, then the element's lines between
// the group and the end (tabs dropped).
std::vector<std::pair<std::string, std::vector<std::string>>> Attributes(const std::string& file) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    std::size_t at = 0;
    // Works by plain text search, so the tags must appear literally. An order line without
    // attributes is still returned, with an empty list.
    while ((at = file.find("<ItemID>", at)) != std::string::npos) {
        const std::size_t end = file.find("</ItemID>", at);
        // The 8 is the length of the opening ItemID tag.
        const std::string article = file.substr(at + 8, end - at - 8);
        // The end of this order line bounds the attribute search; without it, a line that has no
        // ATTRIBUTE element would pick up the element of a later one.
        const std::size_t itemEnd = file.find("</Item>", end);
        std::vector<std::string> lines;
        std::size_t line = file.find("<ATTRIBUTE>", end);
        while (line != std::string::npos && line < itemEnd) {
            const std::size_t next = file.find('\n', line);
            std::string text = file.substr(line, next - line);
            text.erase(0, text.find_first_not_of('\t'));
            if (text != "<ATTRIBUTE>" && text != "</ATTRIBUTE>") lines.push_back(text);
            // Moves from the line break to the next tag, past the indentation. At the closing Item
            // tag the position equals itemEnd and the loop ends.
            line = file.find('<', next);
        }
        out.push_back({article, lines});
        at = itemEnd;
    }
    return out;
}

// Covers the whole way from the plan file to the written order file by running the program itself,
// so the groups, the tag names and the order of the lines are checked as they appear in the
// output.
TEST(PlanVeldoTarvoRun, TheOrderShowsTheAttributesOfTheVeldoGroupAndTheTarvoLowboard) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    // The fixed date argument keeps the order file's name predictable, because that date is part
    // of the name checked below.
    const atrivo::testing::ProcessResult run = atrivo::testing::RunProcess(
        ATRIVO_RUN_PATH,
        {"-q", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--date", "20261213", "--out", result.string(),
         ZELVARO_EXAMPLES_DIR "/plan-veldo-tarvo.json"},
        dir.Path(), dir.Path());
    // Asserted rather than expected: after a failed run the result file may be absent or
    // incomplete, and the error output explains more than a parse failure would.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json out = json::parse(atrivo::testing::ReadFile(result));
    // Also an assertion, since the attributes are read from a file of exactly this name further
    // down.
    ASSERT_EQ(out.at("xmlFiles"), json::array({"4711_20261213_1.xml"}));
    EXPECT_TRUE(out.at("warnings").empty()) << out.at("warnings");
    const auto items = Attributes(atrivo::testing::ReadFile(dir.Path() / "4711_20261213_1.xml"));
    using Lines = std::vector<std::string>;
    // A list of pairs and not a map, because VK-630 occurs twice with different attributes and the
    // order of the lines counts. The two carry KORPUS_ZUORDNUNG 1 and 6, while DPL-H carries 1,6.
    const std::vector<std::pair<std::string, Lines>> expected = {
        {"VK-630",
         {"<Grp>VK-KORPUS</Grp>", "<KORPUS_ZUORDNUNG>1</KORPUS_ZUORDNUNG>", "<AUFSTELLART>AF-W01-L</AUFSTELLART>",
          "<KABELKANAL>KB_ohne</KABELKANAL>", "<TV-HALTER>VESA400-L</TV-HALTER>", "<HE01>SK</HE01>",
          "<HE01-OBERFLAECHE>Weiss</HE01-OBERFLAECHE>", "<KABELBOHRUNG_LINKS>KB-L2</KABELBOHRUNG_LINKS>",
          "<VERSION>V2</VERSION>", "<MONTAGEMERKMAL>HE02</MONTAGEMERKMAL>", "<FRONT_FUNKTION>DT-</FRONT_FUNKTION>"}},
        {"FG-630", {"<Grp>VK-FUSS</Grp>", "<COLOR>W01</COLOR>", "<TV-HALTER>JA</TV-HALTER>"}},
        {"LED-K2",
         {"<Grp>VK-LED</Grp>", "<BREITE>630.00</BREITE>", "<HOEHE>500.00</HOEHE>",
          "<REFKORPUS_ARTNR>VK-630</REFKORPUS_ARTNR>", "<EINBAUPOSITION>OBEN</EINBAUPOSITION>",
          "<BELEUCHTUNG_LINKS>1</BELEUCHTUNG_LINKS>", "<BELEUCHTUNG_RECHTS>0</BELEUCHTUNG_RECHTS>",
          "<HIPO_ITEMNO>H-4711</HIPO_ITEMNO>", "<HIPO_KK>JA</HIPO_KK>", "<MONTIERT>JA</MONTIERT>"}},
        {"DPL-H",
         {"<Grp>VK-DPL</Grp>", "<KORPUS_ZUORDNUNG>1,6</KORPUS_ZUORDNUNG>", "<KABELKANAL>KB_ohne</KABELKANAL>",
          "<MONTAGEMERKMAL>BE01</MONTAGEMERKMAL>", "<POS_CATV1>120</POS_CATV1>", "<POS_WLC1>480</POS_WLC1>",
          "<POS_BUERSTE1>900</POS_BUERSTE1>", "<FRONT_FUNKTION>DT-</FRONT_FUNKTION>"}},
        {"BGH-QK", {"<Grp>VK-BGH</Grp>", "<KORPUS>VK-630</KORPUS>", "<COLOR>S02</COLOR>"}},
        {"VK-630",
         {"<Grp>VK-KORPUS</Grp>", "<KORPUS_ZUORDNUNG>6</KORPUS_ZUORDNUNG>", "<AUFSTELLART>AF-W01-R</AUFSTELLART>",
          "<KABELKANAL>KB_ohne</KABELKANAL>", "<MONTAGEMERKMAL>HE01</MONTAGEMERKMAL>",
          "<FRONT_FUNKTION>DT-</FRONT_FUNKTION>"}},
        {"SLE01",
         {"<Grp>VK-SLE</Grp>", "<MODELL>VK-630</MODELL>", "<KK>1</KK>", "<HE>HE02</HE>", "<FRONT>F-SL</FRONT>",
          "<BREITE>630.00</BREITE>", "<TIEFE>400.00</TIEFE>", "<HOEHE>100</HOEHE>"}},
        {"BGH-K34", {"<Grp>VK-BGH</Grp>", "<FARBE>W01</FARBE>"}},
        {"TQ8108",
         {"<Grp>TQ-TEXTIL</Grp>", "<KORPUS_ZUORDNUNG>9</KORPUS_ZUORDNUNG>", "<KORPUSFARBE>Weiss</KORPUSFARBE>",
          "<STOFFFRONTFARBE>Grau</STOFFFRONTFARBE>", "<KABELKANAL>JA</KABELKANAL>",
          "<FRONTFUNKTION>SL</FRONTFUNKTION>", "<AUFSTELLART>WHSTW</AUFSTELLART>",
          "<TVHALTERUNG>VESA600</TVHALTERUNG>", "<SOUNDSYSTEM>SB-200</SOUNDSYSTEM>",
          "<DECKPLATTE_MONTIERT>JA</DECKPLATTE_MONTIERT>", "<BREITE>2000.00</BREITE>", "<HOEHE>420</HOEHE>",
          "<TIEFE>450</TIEFE>"}},
    };
    std::vector<std::pair<std::string, Lines>> derived;
    // Order lines without attributes are dropped, so the test does not pin them down; an
    // additional line that does have attributes would still break the comparison.
    for (const auto& item : items) {
        if (!item.second.empty()) derived.push_back(item);
    }
    EXPECT_EQ(derived, expected);
}

}  // namespace
}  // namespace veldo_test
