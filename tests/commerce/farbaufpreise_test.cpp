// Blocked colour tones and the special-colour surcharges of VESKA lowboards and tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// A colour leads to a family by program and option id, and the family to a percentage. WEISS
// belongs to STANDARD, which has no percentage. The row with an empty family and 99 catches a
// lookup made without a family. LB-1 costs 1234, the base of the prices expected below.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "V": { "500": { "id": 7950500 }, "560": { "id": 7950560 }, "561": { "id": 7950561 } } },
  "families": { "V": { "7950500": { "ROT": "SONDER_A", "BLAU": "SONDER_B", "WEISS": "STANDARD",
                                    "[QV_AUSF_NCS]MATT": "NCS_PALETTE" },
                       "7950561": { "GRUEN": "SONDER_G" } },
                "W": { "7950500": { "ROT": "SONDER_B" } } },
  "switchConstants": { "CTP_ZELVARO_AUFPREIS_SONDERFARBE_D": [
      { "keys": ["SONDER_A", ""], "value": 10 }, { "keys": ["SONDER_B", ""], "value": 15 },
      { "keys": ["SONDER_G", ""], "value": 20 }, { "keys": ["NCS_PALETTE", ""], "value": 12.5 },
      { "keys": ["", ""], "value": 99 } ] },
  "colourPicker": { "NCS X": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] } },
  "articles": { "V": { "LB-1": { "prices": { "1": 1234 } } } },
  "texts": { "zelvaro-global": { "txt_AP_Sonderfarbe_Korpus": "Sonderfarbe Korpus",
                                 "txt_AP_Sonderfarbe_Korpus_TB": "Sonderfarbe Tisch",
                                 "txt_AP_Sonderfarbe_Glas_TB": "Sonderfarbe Glas" } }
})";

constexpr QvLong kKeramikKey = 7950560;
constexpr QvLong kGlasKey = 7950561;
constexpr QvLong kKorpusKey = 7950500;

class FarbaufpreiseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // The table tests use this element too. Its article LB-1 is needed for a surcharge, because
    // the percentage is taken from that article's price; under program V it is listed, under W it
    // is not.
    static CPO_QV* Lowboard(const std::string& program = "V") {
        return Place(klasse::KORPUS).Dim({1800, 500, 600}).Maker("zelvaro").Program(program).String(HOST_ID_ARTICLE,
                                                                                                    "LB-1");
    }

    static std::string Artikel(const CPO_QV* position) {
        return position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)");
    }
};

// ----- Blocked colour tones ----------------------------------------------------------------------------------------

TEST_F(FarbaufpreiseTest, BlockedTonesRaiseTheirHintWhateverTheNeighbours) {
    // The list is split at "#" and compared entry by entry: ROTBLAU contains both blocked tones
    // but is neither of them. An empty colour matches nothing.
    const struct {
        const char* colour;
        Hints hints;
    } cases[] = {{"ROT", {"32"}}, {"BLAU", {"32"}}, {"GRUEN", {}}, {"ROTBLAU", {}}, {"", {}}};
    for (const auto& c : cases) {
        // A new lowboard for each colour keeps a hint of the former case out of the comparison.
        CPO_QV* lowboard = Lowboard();
        lowboard->F_SS(FN_ZELVARO_FARBTON_GESPERRT_S, "ROT#BLAU");
        Util().PruefeFarbtonAufGueltigkeit(lowboard, c.colour);
        EXPECT_EQ(HintsOf(lowboard), c.hints) << "'" << c.colour << "'";
    }
}

TEST_F(FarbaufpreiseTest, AFreeStandingToneNeedsEveryVisibleSideCoveredOverItsHeight) {
    // A row that is not live is written with a GUID no element has, as if the neighbour had been
    // deleted. Lower and upper are the heights the neighbour covers.
    struct Row {
        bool live;
        double lower;
        double upper;
    };
    // The lowboard is 600 high. A neighbour has to start at 0 and reach at least 588, so 587 or a
    // start at 1 raises hint 37. Rows are not joined: each live one has to cover the side by
    // itself, and one that reaches only 300 spoils a side another covers fully. A gone neighbour
    // is passed over, and a side with no live one counts as uncovered.
    const struct {
        const char* name;
        const char* sides;
        std::vector<Row> left;
        bool table;
        Hints hints;
    } cases[] = {
        {"CoveredUpTo12BelowTheTop", "L", {{true, 0, 588}}, true, {}},
        {"ReachingTo13BelowTheTop", "L", {{true, 0, 587}}, true, {"37"}},
        {"StartingAboveTheBottom", "L", {{true, 1, 600}}, true, {"37"}},
        {"NoNeighbour", "L", {}, true, {"37"}},
        {"NoTable", "L", {}, false, {"37"}},
        {"EachRowOnItsOwn", "L", {{true, 0, 600}, {true, 0, 300}}, true, {"37"}},
        {"GoneNeighbourIsSkipped", "L", {{false, 0, 100}, {true, 0, 600}}, true, {}},
        {"OnlyAGoneNeighbour", "L", {{false, 0, 600}}, true, {"37"}},
        {"RightSideUncovered", "L#R", {{true, 0, 600}}, true, {"37"}},
        {"NoVisibleSides", "", {}, false, {}},
        {"OtherEntriesAreIgnored", "X", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* lowboard = Lowboard();
        lowboard->F_SS(FN_ZELVARO_FARBTON_GESPERRT_FREISTEHEND_S, "GRUEN#ROT");
        lowboard->F_SS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, c.sides);
        // Creating the table without rows separates "no neighbour" from "no table"; both have to
        // count as uncovered.
        if (c.table) Table(lowboard, Nachbarn_links);
        for (const Row& r : c.left) {
            // The neighbour is always 600 high, whatever the case says. The expected hints follow
            // the heights written in the row, not the neighbour's own size.
            CPO_QV* nachbar = Place(klasse::KORPUS).Dim({600, 500, 600});
            WriteRow(lowboard, Nachbarn_links, r.live ? nachbar->GetGUID() : "GONE", {0, 500, r.lower, r.upper});
        }
        Util().PruefeFarbtonAufGueltigkeit(lowboard, "ROT");
        EXPECT_EQ(HintsOf(lowboard), c.hints);
        // A tone on neither list raises nothing.
        Util().PruefeFarbtonAufGueltigkeit(lowboard, "BLAU");
        // The same hints are expected again: checking BLAU must neither add one nor clear what ROT
        // raised.
        EXPECT_EQ(HintsOf(lowboard), c.hints);
    }
}

// ----- Special colours ---------------------------------------------------------------------------------------------

TEST_F(FarbaufpreiseTest, VeskaSpecialColourIsOnePositionAtTheLargerPercentage) {
    // ROT on the front costs 10 percent and BLAU on the carcass 15. The larger one alone counts:
    // 1234 * 0.15 = 185.10. Adding both would give 25 percent, or 308.50.
    CPO_QV* lowboard = Lowboard();
    lowboard->F_SS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, "ROT");
    lowboard->F_SS(FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S, "BLAU");
    // These two values play the remains of an earlier surcharge. The call has to remove them, as
    // checked at the end of the test.
    lowboard->AddDouble(PID_COLOUR_SURCHARGE_PRICE, 5.0, true);
    lowboard->AddString(PID_COLOUR_SURCHARGE_TEXT, "alt", true);
    Util().PruefeUndSetzeFarbaufpreisVeska(lowboard);

    const std::vector<CPO_QV*> positions = ChildrenOfKind(lowboard, HOST_KIND_SURCHARGE_POSITION);
    ASSERT_EQ(positions.size(), 1u);
    // The position sits in a fixed slot, the same one the table's carcass colour uses further
    // down.
    EXPECT_EQ(ChildInSlot(lowboard, 102, 1213451), positions[0]);
    EXPECT_EQ(positions[0]->GetLOName(), "_global");
    EXPECT_EQ(Artikel(positions[0]), "AP_KORPUS");
    EXPECT_DOUBLE_EQ(positions[0]->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), 185.1);
    EXPECT_EQ(positions[0]->GetStringLocal(HOST_ID_OWNER_GUID, ""), lowboard->GetGUID());
    EXPECT_EQ(ErpTexts(lowboard), (std::vector<std::string>{"Sonderfarbe Korpus - 15%: 185.10,-"}));
    EXPECT_FALSE(lowboard->ExistsDoubleLocal(PID_COLOUR_SURCHARGE_PRICE));
    EXPECT_FALSE(lowboard->ExistsStringLocal(PID_COLOUR_SURCHARGE_TEXT));
}

TEST_F(FarbaufpreiseTest, VeskaSpecialColourByFamilyOrPalette) {
    // NCS X is a picker colour: its first property leads to the family NCS_PALETTE and 12.5
    // percent, 1234 * 0.125 = 154.25. WEISS has a family without a percentage, UNBEKANNT has no
    // family, and neither is charged.
    const struct {
        const char* front;
        const char* carcass;
        const char* text;
    } cases[] = {
        {"NCS X", "WEISS", "Sonderfarbe Korpus - 12.5%: 154.25,-"},
        {"WEISS", "", nullptr},  // no family of its own: not the catalogue's row for an empty family
        {"UNBEKANNT", "WEISS", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        CPO_QV* lowboard = Lowboard();
        lowboard->F_SS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, c.front);
        lowboard->F_SS(FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S, c.carcass);
        Util().PruefeUndSetzeFarbaufpreisVeska(lowboard);
        EXPECT_EQ(ErpTexts(lowboard), c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{});
        // Text and position go together: without a surcharge there must be neither.
        EXPECT_EQ(ChildInSlot(lowboard, 102, 1213451) != nullptr, c.text != nullptr);
    }
}

TEST_F(FarbaufpreiseTest, VeskaInnerFormTakesManufacturerAndProgramFromItsCaller) {
    CPO_QV* lowboard = Lowboard();
    lowboard->F_SS(FN_ZELVARO_VESKA_KORPUSFARBE_RELEVANT_S, "ROT");
    // The lowboard itself belongs to program V, where ROT costs 10 percent. The W given here
    // decides the family and makes it 15 percent, while the price is still 1234, although W lists
    // no article.
    Util().PruefeUndSetzeFarbaufpreisVeska(lowboard, "zelvaro", "W");
    EXPECT_EQ(ErpTexts(lowboard), (std::vector<std::string>{"Sonderfarbe Korpus - 15%: 185.10,-"}));
}

// Unlike on the lowboard, carcass and glass colour are charged separately, each with its own
// position and text: ROT gives 1234 * 0.10 = 123.40 and GRUEN 1234 * 0.20 = 246.80.
TEST_F(FarbaufpreiseTest, TableColoursTheirSurchargesAndChosenCeramicInlays) {
    CPO_QV* tisch = Lowboard();
    tisch->AddString(kKorpusKey, "ROT", true);
    tisch->AddString(kGlasKey, "GRUEN", true);
    // Without this flag the glass colour is ignored, as the next test shows.
    tisch->F_SL(FN_ZELVARO_GLASFARBE_RELEVANT_L, 1);
    // An inlay that is present but has the value 0 is not chosen, so the ceramic key must stay
    // unmarked.
    Place(klasse::TABLES_KERAMIKEINLAGE, tisch).Dim({400, 400, 10}).Long(PID_CERAMIC_INSERT, 0);
    Util().SetzeTablesFarbInfos(tisch);

    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_TB_KORPUSFARBE_S), "ROT");
    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_TB_GLASFARBE_S), "GRUEN");
    EXPECT_TRUE(tisch->IfIsKey(kKorpusKey));
    EXPECT_TRUE(tisch->IfIsKey(kGlasKey));
    EXPECT_FALSE(tisch->IfIsKey(kKeramikKey));
    const CPO_QV* korpus = ChildInSlot(tisch, 102, 1213451);
    const CPO_QV* glas = ChildInSlot(tisch, 6872, 8456);
    ASSERT_NE(korpus, nullptr);
    ASSERT_NE(glas, nullptr);
    EXPECT_EQ(Artikel(korpus), "AP_KORPUS");
    EXPECT_EQ(Artikel(glas), "AP_GLAS");
    EXPECT_DOUBLE_EQ(glas->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), 246.8);
    // The carcass text comes before the glass text, and neither names the percentage, unlike the
    // lowboard's text.
    EXPECT_EQ(ErpTexts(tisch),
              (std::vector<std::string>{"Sonderfarbe Tisch - 123.40,-", "Sonderfarbe Glas - 246.80,-"}));

    // The first inlay stays at 0. One chosen inlay among several is enough to mark the ceramic key
    // on the next call.
    Place(klasse::TABLES_KERAMIKEINLAGE, tisch).Dim({400, 400, 10}).Long(PID_CERAMIC_INSERT, 1);
    Util().SetzeTablesFarbInfos(tisch);
    EXPECT_TRUE(tisch->IfIsKey(kKeramikKey));
}

TEST_F(FarbaufpreiseTest, ATableWithoutGlassColourKeepsToItsCarcass) {
    CPO_QV* tisch = Lowboard();
    tisch->AddString(kKorpusKey, "WEISS", true);
    // GRUEN would cost 20 percent, but the relevance flag is not set: no glass text, no key and no
    // surcharge may come of it. WEISS has no percentage, so the carcass adds none either.
    tisch->AddString(kGlasKey, "GRUEN", true);
    Util().SetzeTablesFarbInfos(tisch);
    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_TB_KORPUSFARBE_S), "WEISS");
    EXPECT_EQ(OwnText(tisch, FN_ZELVARO_TB_GLASFARBE_S), "(none)");
    EXPECT_FALSE(tisch->IfIsKey(kGlasKey));
    EXPECT_TRUE(ChildrenOfKind(tisch, HOST_KIND_SURCHARGE_POSITION).empty());
    EXPECT_TRUE(ErpTexts(tisch).empty());
}

}  // namespace
}  // namespace commerce_test
