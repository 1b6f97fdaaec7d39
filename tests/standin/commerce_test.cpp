// Catalogue commerce of the stand-in: range tables with two and three measures, maker texts, the current article and
// prices, the ERP module's article texts with their withdrawal, and the colour picker.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"
#include "support/TestObjects.h"

namespace atrivo::test {
namespace {

// The data is built so that an answer shows where it came from. AP-RO-1260 is listed under both
// TARVO (59.0) and VESKA (61.0), V-ONLY under VESKA alone, and the text directories are spelled in
// different cases. The null in the second AP_Rollen row is a range without bounds. Changing a
// value here changes the expected results of several tests below.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "environment": { "currency": "EUR" },
  "rangeTables": { "TARVO-aufpreise": [
    { "row": "AP_Rollen", "ranges": [[0, 1260], [0, 999]], "value": "AP-RO-1260" },
    { "row": "AP_Rollen", "ranges": [[1260.5, 2520], null], "value": "AP-RO-2520" },
    { "row": "wandaufhaengung", "ranges": [[0, 2000], [0, 500], [300, 500]], "value": "WA-1" },
    { "row": "kurz", "ranges": [[0, 2000]], "value": "K-1" } ] },
  "texts": { "ZELVARO-global": { "txt_JA": "ja" }, "finish": { "AM_ALU": "Aluminium" } },
  "articles": { "TARVO": { "AP-RO-1260": { "prices": { "1": 59.0, "3": 70.0 } } },
                "VESKA": { "AP-RO-1260": { "prices": { "1": 61.0 } }, "V-ONLY": { "prices": { "1": 5.0 } } } },
  "colourPicker": { "NCS S1050-Y90R MATT": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R"] } },
  "priceGroups": { "TARVO": { "EICHE": 3, "HALB": 2.5, "NULL": 0, "TEXT": "3" } }
})";

class CommerceTest : public StandInTest {
protected:
    // The catalogue is loaded before each test, so a test that loads another one starts with
    // zelvaro's already in place.
    void SetUp() override {
        StandInTest::SetUp();
        LoadCatalogue(kCatalogue);
        // The strings 10499 and 10500 give the element its manufacturer and program. The range
        // queries pass only the suffix "-aufpreise", so "TARVO" from the element is what leads
        // them to the table "TARVO-aufpreise".
        element = PlaceBox({.classId = 30000, .dim = {1260, 450, 420}});
        element->AddString(10499, "zelvaro");
        element->AddString(10500, "TARVO");
    }
    // Borrowed pointer, set anew by SetUp for each test; the fixture does not delete it.
    CPO_QV* element = nullptr;
};

TEST_F(CommerceTest, RangeTablesWithTwoAndThreeMeasures) {
    CQvInfoCenter* info = GetQvInfoCenter();
    // 1260.0005 lies just above the row's upper bound of 1260 and still matches, so the bounds
    // allow a small tolerance.
    EXPECT_EQ(info->ZweiBereicheTableGetInfoValue(element, "-aufpreise", "AP_Rollen", 1260.0005, 450.0), "AP-RO-1260");
    // 1800 falls into 1260.5 to 2520, and the row's null range accepts any second measure, here
    // 9999.
    EXPECT_EQ(info->ZweiBereicheTableGetInfoValue(element, "-aufpreise", "AP_Rollen", 1800.0, 9999.0), "AP-RO-2520");
    // 1260.2 falls into the gap between the rows, above 1260 and below 1260.5. The tolerance must
    // not grow enough to close it; a miss gives an empty string.
    EXPECT_EQ(info->ZweiBereicheTableGetInfoValue(element, "-aufpreise", "AP_Rollen", 1260.2, 450.0), "");
    EXPECT_EQ(info->ZweiBereicheTableGetInfoValue(element, "-aufpreise", "kurz", 100.0, 0.0), "")
        << "a row with one range serves no two-measure query";
    // Measures are matched to the ranges by position: 1260 in 0 to 2000, 420 in 0 to 500, 450 in
    // 300 to 500.
    EXPECT_EQ(info->DreiBereicheTableGetInfoValue(element, "-aufpreise", "wandaufhaengung", 1260.0, 420.0, 450.0),
              "WA-1");
    // One measure outside its range rejects the row: 290 is below the third range's lower bound of
    // 300, though the other two fit.
    EXPECT_EQ(info->DreiBereicheTableGetInfoValue(element, "-aufpreise", "wandaufhaengung", 1260.0, 420.0, 290.0),
              "");
    // Both zeros would fit the first AP_Rollen row, so the empty answer comes from the null
    // element, which names no program.
    EXPECT_EQ(info->ZweiBereicheTableGetInfoValue(nullptr, "-aufpreise", "AP_Rollen", 0.0, 0.0), "");
}

TEST_F(CommerceTest, MakerTextsIgnoreTheDirectorysCase) {
    CQvInfoCenter* info = GetQvInfoCenter();
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "txt_JA", "zelvaro-global", "zelvaro"), "ja");
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "AM_ALU", "finish", ""), "Aluminium");
    // Only the directory is matched without regard to case; the text key must be spelled exactly.
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "am_alu", "finish", ""), "");
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "txt_JA", "missing", "zelvaro"), "");
    // Asked again, in another case of the directory, and with the same bytes split otherwise between the two.
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "AM_ALU", "FINISH", "zelvaro"), "Aluminium");
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "AM_ALU", "finish", ""), "Aluminium");
    // "finis" followed by "hAM_ALU" gives the same characters as "finish" followed by "AM_ALU".
    // Answers remembered under the two names simply joined would return "Aluminium" here, so the
    // border between them has to count.
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "hAM_ALU", "finis", ""), "");
    EXPECT_EQ(info->GetTextFromManufacturerDirectory("", "AM_ALU", "finish", ""), "Aluminium");
}

// With two catalogues, the one the manufacturer names answers first, then the others in name order; the same
// question asked with another manufacturer, with none or with an unknown one gets that manufacturer's answer, in
// either order of asking.
TEST_F(CommerceTest, MakerTextsComeFromTheNamedCatalogueFirstThenTheOthersInNameOrder) {
    // Another manufacturer's catalogue is added beside zelvaro's instead of replacing it. The raw
    // string needs its own delimiter because the text "Alu (Kantor)" contains a closing bracket
    // followed by a quote, which would end a plain one.
    LoadCatalogue(R"json({"manufacturer": "Kantor",
                          "texts": { "finish": { "AM_ALU": "Alu (Kantor)", "AM_ONLY": "nur Kantor" } } })json");
    struct Case {
        const char* key;
        const char* directory;
        const char* manufacturer;
        const char* expected;
    };
    // An empty or unknown manufacturer gets Kantor's text because that name sorts before zelvaro.
    // AM_ONLY asked of zelvaro and txt_JA asked of kantor show the fall-through to the other
    // catalogue when the named one lacks the key.
    const std::vector<Case> cases = {
        {"AM_ALU", "finish", "zelvaro", "Aluminium"},
        {"AM_ALU", "finish", "kantor", "Alu (Kantor)"},
        {"AM_ALU", "finish", "", "Alu (Kantor)"},
        {"AM_ALU", "finish", "nobody", "Alu (Kantor)"},
        {"AM_ALU", "FINISH", "ZELVARO", "Aluminium"},
        {"AM_ONLY", "finish", "zelvaro", "nur Kantor"},
        {"txt_JA", "zelvaro-global", "kantor", "ja"},
        {"txt_JA", "zelvaro-global", "", "ja"},
        {"AM_NONE", "finish", "zelvaro", ""},
    };
    CQvInfoCenter* info = GetQvInfoCenter();
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            // Round 0 asks the nine cases from index 0 to 8, round 1 from 8 down to 0, so each
            // question is repeated after different predecessors and an answer kept from one must
            // not leak into another.
            const Case& c = cases[round == 0 ? i : cases.size() - 1 - i];
            EXPECT_EQ(info->GetTextFromManufacturerDirectory("", c.key, c.directory, c.manufacturer), c.expected)
                << c.key << " in " << c.directory << " of " << c.manufacturer << ", round " << round;
        }
    }
}

TEST_F(CommerceTest, PricesComeFromTheCurrentArticlesProgramElseTheFirstProgramListingIt) {
    CQvInfoCenter* info = GetQvInfoCenter();
    // No article has been set yet, so TARVO, the first program listing the number, answers with
    // 59. The first argument selects the key under "prices".
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(1, "", "AP-RO-1260", "", nullptr, ""), 59.0);
    info->SetArtikel("zelvaro", "VESKA", "AP-RO-1260");
    EXPECT_EQ(Host().CurrentArticle(), "AP-RO-1260");
    // The same question now gives 61, since the current article belongs to VESKA.
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(1, "", "AP-RO-1260", "", nullptr, ""), 61.0);
    info->SetArtikel("zelvaro", "TARVO", "AP-RO-1260", "");
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(3, "", "AP-RO-1260", "", nullptr, ""), 70.0);
    // Key 2 is not listed for this article; the price is 0 and does not fall back to key 1.
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(2, "", "AP-RO-1260", "", nullptr, ""), 0.0);
    // The current program TARVO does not list V-ONLY, so the search goes on to VESKA.
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(1, "", "V-ONLY", "", nullptr, ""), 5.0);
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(1, "", "", "", nullptr, ""), 0.0);
    EXPECT_DOUBLE_EQ(info->ArtikelInfoGetPrice(1, "", "NONE", "", nullptr, ""), 0.0);
    EXPECT_EQ(info->GetCurrentCurrency(), "EUR");
}

TEST_F(CommerceTest, PriceGroupOfAColourIsOneUnlessTheCatalogueNamesAGroup) {
    // WEISS is not listed and VESKA has no groups at all. HALB (2.5), NULL (0) and TEXT (the
    // string "3") are listed, but a fraction, a zero or a string does not count as a group, so
    // they also give 1.
    const struct {
        const char* program;
        const char* colour;
        QvLong group;
    } cases[] = {{"TARVO", "EICHE", 3}, {"TARVO", "WEISS", 1}, {"VESKA", "EICHE", 1}, {"TARVO", "HALB", 1},
                 {"TARVO", "NULL", 1},  {"TARVO", "TEXT", 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CQvInfoCenter::ProgInfoGetPriceGroup("zelvaro", c.program, "", c.colour), c.group) << c.colour;
    }
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetPriceGroup("andere", "TARVO", "", "EICHE"), 1);
}

TEST_F(CommerceTest, ErpTextsKeepOrderAndEmptyLinesAndAreWithdrawnAtTheAuthorsNextRun) {
    // Place takes over the object; the raw pointer kept here is only for addressing it.
    auto* master = Place(std::make_unique<ScriptedMaster>());
    CPO_QV* target = PlaceBox({.classId = 30010, .parent = master});
    int pass = 0;
    // The callback captures pass and target by reference and runs inside RunEvent, so both must
    // outlive the last run.
    master->onRun = [&](ScriptedMaster* self) {
        ++pass;
        ClTools::ErpPelmarPutAdditonalArticleText(self, "pass " + std::to_string(pass));
        ClTools::ErpPelmarPutAdditonalArticleText(self, "");
        // Written in the first pass only, so that the second run can show whether the text
        // disappears without anything new being written to the target.
        if (pass == 1) ClTools::ErpPelmarPutAdditonalArticleText(target, "on the position", nullptr);
    };
    Host().RunEvent(master);
    EXPECT_EQ(Host().ErpTexts(master), (std::vector<std::string>{"pass 1", ""}));
    EXPECT_EQ(Host().ErpTexts(target), std::vector<std::string>{"on the position"});
    Host().RunEvent(master);
    EXPECT_EQ(Host().ErpTexts(master), (std::vector<std::string>{"pass 2", ""}));
    // Withdrawal goes by who wrote the text, not by where it sits: the master's second run removed
    // its line from the target, which itself never ran.
    EXPECT_TRUE(Host().ErpTexts(target).empty());
}

TEST_F(CommerceTest, ColourPickerValuesAreThoseTheCatalogueNames) {
    EXPECT_TRUE(ClTools::CheckIfIsColorPickerValue("NCS S1050-Y90R MATT"));
    EXPECT_EQ(ClTools::GetColorPickerType("NCS S1050-Y90R MATT"), "NCS");
    CQvVectorString props;
    ClTools::GetColorPickerPropertys(props, "NCS S1050-Y90R MATT", false);
    EXPECT_EQ(props.Items(), (std::vector<std::string>{"[QV_AUSF_NCS]MATT", "S1050-Y90R"}));
    // Reading past the two stored entries gives an empty string.
    EXPECT_EQ(props[2], "");
    EXPECT_FALSE(ClTools::CheckIfIsColorPickerValue("AM_ALU"));
    // props still holds the two entries of the earlier call; an unknown value must empty it, not
    // leave them standing.
    ClTools::GetColorPickerPropertys(props, "AM_ALU", false);
    EXPECT_EQ(props.size(), 0);
    EXPECT_EQ(ClTools::GetColorPickerType("AM_ALU"), "");
}

// Picker answers depend on every loaded catalogue, the first in name order that names the value.
TEST_F(CommerceTest, ColourPickerAnswersFollowTheCataloguesLoadedNow) {
    const auto type = [](const char* value) { return ClTools::GetColorPickerType(std::string(value)); };
    EXPECT_EQ(type("NCS S1050-Y90R MATT"), "NCS");
    EXPECT_EQ(type("RAL 9010"), "");
    // Loading the same manufacturer again replaces its whole catalogue, which is why the NCS
    // colour is unknown afterwards.
    LoadCatalogue(R"({"manufacturer": "zelvaro",
                      "colourPicker": {"RAL 9010": {"type": "RAL", "properties": ["9010"]}}})");
    EXPECT_EQ(type("NCS S1050-Y90R MATT"), "");
    EXPECT_EQ(type("RAL 9010"), "RAL");
    EXPECT_TRUE(ClTools::CheckIfIsColorPickerValue("RAL 9010"));
    // "andere" sorts before "zelvaro", so it answers for RAL 9010 although zelvaro's catalogue
    // still names that value too.
    LoadCatalogue(R"({"manufacturer": "andere",
                      "colourPicker": {"RAL 9010": {"type": "RAL-A", "properties": []},
                                       "NCS S1050-Y90R MATT": {"type": "NCS-A", "properties": []}}})");
    EXPECT_EQ(type("RAL 9010"), "RAL-A");
    EXPECT_EQ(type("NCS S1050-Y90R MATT"), "NCS-A");
    // "RAL 901" is only the beginning of a listed value; a partial match does not count.
    EXPECT_FALSE(ClTools::CheckIfIsColorPickerValue("RAL 901"));
}

TEST_F(CommerceTest, MalformedPickerColourIsRejected) {
    LoadError error;
    EXPECT_FALSE(Host().LoadCatalogueText(
        R"({"manufacturer": "zelvaro", "colourPicker": {"X": {"type": "NCS", "properties": [1]}}})", "c.json", &error));
    // The place is a path into the JSON text, down to the failing entry: the number 1 at index 0,
    // where a string is expected.
    EXPECT_EQ(error.place, "/colourPicker/X/properties/0");
}

TEST_F(CommerceTest, ResultShowsChildrenWithSlotArticlePriceAndErpTexts) {
    CQvMc* app = Host().App();
    // The first two numbers are the child's slot and come back as the "slot" pair in the result.
    // String 2000 carries the article; with no price set on the child, the result shows the
    // catalogue's 59.
    CPO_QV* priced = app->CreateOrGetChildLO(202345, 224345, element, 30010, "_global");
    priced->AddStringTemp(2000, "AP-RO-1260");
    CPO_QV* fixed = app->CreateOrGetChildLO(5646, 4992, element, 30010, "_global");
    fixed->AddStringTemp(2000, "BR-1");
    // BR-1 is not in the catalogue, so the 335 in the result can only come from this value on the
    // object.
    fixed->AddDouble(10793, 335.0);
    ClTools::ErpPelmarPutAdditonalArticleText(fixed, "Sockelfarbe: Schwarz (35,-)");
    CPO_QV* plinth = app->CreateOrGetChildLO(20, 0, element, 30000, "_global");
    plinth->AddString(1000, "FG-KIT");
    app->CreateOrGetChildLO(67, 17, element, 30010, "_global");  // no article this evaluation

    const nlohmann::json result = nlohmann::json::parse(Host().SceneToJson());
    const nlohmann::json& children = result.at("objects").at(0).at("children");
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[0].at("slot"), nlohmann::json::array({202345, 224345}));
    EXPECT_EQ(children[0].at("article"), "AP-RO-1260");
    EXPECT_EQ(children[0].at("price"), 59.0);
    EXPECT_EQ(children[1].at("price"), 335.0);
    EXPECT_EQ(children[1].at("erpTexts"), nlohmann::json::array({"Sockelfarbe: Schwarz (35,-)"}));
    EXPECT_EQ(children[2].at("slot"), nlohmann::json::array({20, 0}));
    EXPECT_EQ(children[2].at("strings").at("1000"), "FG-KIT");
    // The plinth, of class 30000, has no "article" entry at all, while the child of class 30010
    // without an article shows an empty one and a price of 0.
    EXPECT_FALSE(children[2].contains("article"));
    EXPECT_EQ(children[3].at("article"), "");
    EXPECT_EQ(children[3].at("price"), 0.0);
    // The element stands at the top level and was not created through a slot.
    EXPECT_FALSE(result.at("objects").at(0).contains("slot"));
}

TEST_F(CommerceTest, CollectionNumbersMastersAndTheirPositionsByProgramBlock) {
    // Builds a master with its manufacturer, program and article; a last argument of 1 keeps it
    // out of the collection.
    const auto master = [&](const std::string& program, const std::string& article, QvLong notInOrder) {
        ScriptedMaster* m = Place(std::make_unique<ScriptedMaster>());
        m->AddString(10499, "zelvaro");
        m->AddString(10500, program);
        m->AddString(10501, article);
        m->AddLong(10547, notInOrder);
        return m;
    };
    ScriptedMaster* first = master("TARVO", "TQ123", 0);
    CPO_QV* position = PlaceBox({.classId = 30010, .parent = first});
    position->AddStringTemp(2000, "AP-RO-1260");
    PlaceBox({.classId = 30010, .parent = first});  // no article this time: not in the order
    master("TARVO", "TQ999", 1);                      // not priced
    ScriptedMaster* second = master("VESKA", "V-ONLY", 0);
    ScriptedMaster* third = master("TARVO", "TQ456", 0);
    ClTools::ErpPelmarPutVariable(third, "VAR", "1", -1);
    ClTools::ErpPelmarPutVariable(third, "VAR", "2", -1);

    ClTools::ErpPelmarCollectAll(false, false, "", 0);
    CTableContainer* collect = CQvInfoCenter::GetErpCollectTableContainer();
    ASSERT_NE(collect->GetTable(0), nullptr);
    EXPECT_EQ(collect->GetTable(0)->GetRowCount(), 2);
    // Programs get their table index in the order they first appear: TARVO 1, VESKA 2. Table 0
    // lists the programs, so index 0 can stand for a program that was not collected.
    EXPECT_EQ(ClTools::ErpPelmarDealerCollectTableIndexGet("zelvaro", "TARVO"), 1);
    EXPECT_EQ(ClTools::ErpPelmarDealerCollectTableIndexGet("zelvaro", "VESKA"), 2);
    EXPECT_EQ(ClTools::ErpPelmarDealerCollectTableIndexGet("zelvaro", "OTHER"), 0);
    const CQxStringDataTable* tarvo = collect->GetTable(1);
    ASSERT_NE(tarvo, nullptr);
    ASSERT_EQ(tarvo->GetRowCount(), 3);
    // Numbers run through the whole order, not per program: TQ123 is 1, VESKA's master 2, TQ456 3,
    // so TARVO's table goes from 1 to 3. A position adds its own count to its master's number, as
    // in "1,01". The excluded TQ999 uses up no number.
    const std::string rows[][3] = {{"1", first->GetGUID(), "TQ123"},
                                   {"1,01", position->GetGUID(), "AP-RO-1260"},
                                   {"3", third->GetGUID(), "TQ456"}};
    for (QvLong r = 0; r < 3; ++r) {
        // The table takes the column first, then the row, the reverse of the expected array.
        for (QvLong c = 0; c < 3; ++c) EXPECT_EQ(tarvo->GetString(c, r, "-"), rows[r][c]) << r << "/" << c;
    }
    EXPECT_DOUBLE_EQ(tarvo->GetDouble(6, 1, 0.0), 59.0);
    EXPECT_EQ(collect->GetTable(2)->GetString(0, 0, "-"), "2");
    EXPECT_EQ(collect->GetTable(2)->GetString(1, 0, "-"), second->GetGUID());
    EXPECT_EQ(Scene()->GetTableContainerNumbered()->GetTable(150)->GetRowCount(), 4);
    const CQxStringDataTable* variables = third->GetTableContainerNumbered()->GetTable(400);
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->GetRowCount(), 1) << "a variable handed over again is replaced in place";
    // Column 1 holds the variable's value; the later "2" has replaced "1".
    EXPECT_EQ(variables->GetString(1, 0, ""), "2");
}

}  // namespace
}  // namespace atrivo::test
