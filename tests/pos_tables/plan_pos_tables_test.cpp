// atrivo-run orders the example plan of the point-of-sale displays and the tables range: a podium with two cable
// openings and a chosen inlay, a table below its minimum height with a chosen ceramic inlay, and a sound line in a
// scene of the dealer variant "QMPNL" with a KWX dealer; it prints the front view, then produces the order.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/ResultJson.h"
#include "tests/support/RunProcess.h"

namespace pos_tables_test {
namespace {

using nlohmann::json;
using atrivo::testing::ChildInSlot;

constexpr char kPodest[] = "{7A3F5D20-6C4E-4A71-8D92-2E3F405B6C01}";
constexpr char kEinlage[] = "{7A3F5D20-6C4E-4A71-8D92-2E3F405B6C04}";
constexpr char kTisch[] = "{7A3F5D20-6C4E-4A71-8D92-2E3F405B6C05}";
constexpr char kKeramik[] = "{7A3F5D20-6C4E-4A71-8D92-2E3F405B6C06}";

// The object of the GUID anywhere in the tree; null when none.
const json* ObjectByGuid(const json& objects, const std::string& guid) {
    for (const json& o : objects) {
        if (o.value("guid", "") == guid) return &o;
        if (o.contains("children")) {
            if (const json* found = ObjectByGuid(o.at("children"), guid)) return found;
        }
    }
    return nullptr;
}

// The text between <tag> and </tag> after the item of the article in the sales-order file; "(none)" when missing.
std::string ItemValue(const std::string& xml, const std::string& article, const std::string& tag) {
    const std::size_t item = xml.find("<ItemID>" + article + "</ItemID>");
    if (item == std::string::npos) return "(no item)";
    const std::size_t ende = xml.find("</Item>", item);
    const std::size_t anfang = xml.find("<" + tag + ">", item);
    if (anfang == std::string::npos || anfang > ende) return "(none)";
    const std::size_t wert = anfang + tag.size() + 2;
    return xml.substr(wert, xml.find("</" + tag + ">", wert) - wert);
}

TEST(PlanPosTablesRun, AtrivoRunShowsTheOpeningsTheLiftedTableTheDealerTextsAndTheAttributes) {
    atrivo::testing::TempDir dir;
    const std::filesystem::path result = dir.Path() / "result.json";
    const atrivo::testing::ProcessResult run = atrivo::testing::RunProcess(
        ATRIVO_RUN_PATH,
        {"-q", "--date", "20261213", "--catalogue", ZELVARO_EXAMPLES_DIR "/catalogue.json", "--out", result.string(),
         ZELVARO_EXAMPLES_DIR "/plan-pos-tables.json"},
        dir.Path(), dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json r = json::parse(atrivo::testing::ReadFile(result));
    const json& objects = r.at("objects");

    // The podium's openings, the inlay's booked article.
    const json* podest = ObjectByGuid(objects, kPodest);
    ASSERT_NE(podest, nullptr);
    EXPECT_EQ(podest->at("strings").value("7950535", ""), "CA2-HINTENCA1-RECHTS");
    const json* einlage = ObjectByGuid(objects, kEinlage);
    ASSERT_NE(einlage, nullptr);
    EXPECT_EQ(ChildInSlot(*einlage, {2, 2}).value("article", ""), "PO-EINLAGE");

    // The table stands at its minimum height, carries its position number and prints it; its inlay is booked with
    // the inlay's order text.
    const json* tisch = ObjectByGuid(objects, kTisch);
    ASSERT_NE(tisch, nullptr);
    EXPECT_EQ(tisch->at("pos").get<std::vector<double>>(), (std::vector<double>{3000, 0, 450}));
    EXPECT_EQ(tisch->at("features").at("FN_ZELVARO_POSITION_HAUPTOBJEKT_S").value("value", ""), "2");
    const json& druck = r.at("prints").at(0).at("texts");
    ASSERT_EQ(druck.size(), 1u);
    EXPECT_EQ(druck.at(0).value("object", ""), kTisch);
    EXPECT_EQ(druck.at(0).value("text", ""), "2");
    const json* keramik = ObjectByGuid(objects, kKeramik);
    ASSERT_NE(keramik, nullptr);
    EXPECT_EQ(ChildInSlot(*keramik, {92, 0}).value("article", ""), "KE-120");
    EXPECT_EQ(keramik->at("erpTexts"), json::array({"Keramikeinlage, geschliffen"}));

    // The KWX dealer's sound line: both texts, no price, the KWX block text.
    bool gefunden = false;
    for (const json& block : r.at("order")) {
        if (block.value("program", "") != "ZQZU") continue;
        gefunden = true;
        EXPECT_EQ(block.value("text", ""), "Klangsysteme KWX-Aktion");
        const json& zeile = block.at("lines").at(0);
        EXPECT_EQ(zeile.value("article", ""), "ZU2208");
        EXPECT_EQ(zeile.value("price", -1.0), 0.0);
        EXPECT_EQ(zeile.value("texts", ""), "Sonos über den Fachhandel");
    }
    EXPECT_TRUE(gefunden);

    // The order file's attributes.
    ASSERT_EQ(r.at("xmlFiles"), json::array({"4711_20261213_1.xml"}));
    const std::string xml = atrivo::testing::ReadFile(dir.Path() / "4711_20261213_1.xml");
    EXPECT_EQ(ItemValue(xml, "PO-PODEST", "FARBE"), "ANTHRAZIT");
    EXPECT_EQ(ItemValue(xml, "PO-PODEST", "HOEHE"), "12.00");
    EXPECT_EQ(ItemValue(xml, "PO-EINLAGE", "FARBE"), "EICHE");
    EXPECT_EQ(ItemValue(xml, "PO-EINLAGE", "BREITE"), "600.00");
    EXPECT_EQ(ItemValue(xml, "TI-COUCH", "OBERFLAECHE_TP"), "Keramik");
    EXPECT_EQ(ItemValue(xml, "TI-COUCH", "NCSFARBE_TP"), "S2030-Y90R");
    EXPECT_EQ(ItemValue(xml, "TI-COUCH", "OBERFLAECHE_KE"), "Marmor Calacatta");
}

}  // namespace
}  // namespace pos_tables_test
