// The surcharge position helper of the rule kit: which position it books, what the position carries and whose it
// is, the four forms of an article text line, the percentage surcharge on an object's own price and the pricing
// region.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/kit/Aufpreise.h"
#include "tests/support/Scene.h"

namespace kit_test {

using namespace atrivo::test;
using namespace zelvaro_rules;
namespace {

// The cases rest on these numbers: AP costs 12.5 and is what the FLEX row yields for two measures
// within 0 to 1000, and M1 costs 333.33, which gives the percentage cases a share that needs
// rounding. The objects carry program P because the options, articles and range table are filed
// under it.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "environment": { "pricingRegion": "ch" },
  "options": { "P": { "523": { "id": 7950523, "default": "REGION_AUTO" } } },
  "articles": { "P": { "M1": { "prices": { "1": 333.33 } }, "AP": { "prices": { "1": 12.5 } } } },
  "rangeTables": { "P-aufpreise": [ { "row": "FLEX", "ranges": [[0, 1000], [0, 1000]], "value": "AP" } ] }
})";

// Has to equal the id the catalogue gives option 523, because the region test writes its string
// straight under this key.
constexpr QvLong kRegionKey = 7950523;
constexpr QvLong kSlotErste = 102;
constexpr QvLong kSlotZweite = 12131;

class AufpreiseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        korpus = Place(klasse::KORPUS).Dim({600, 400, 500}).Maker("zelvaro").Program("P");
        // An unnamed part sits between the carcass and this component, so the topmost object is
        // not its direct parent. A helper that climbed just one level would give a different owner
        // GUID.
        bauteil = Place(kHostPart, Place(kHostPart, korpus).Dim({300, 200, 100})).Dim({80, 60, 40});
    }

    // Looks only in the default slot pair; positions booked under a shifted second slot are not
    // found here.
    CPO_QV* Position(CPO_QV* element) const { return ChildInSlot(element, kSlotErste, kSlotZweite); }

    CPO_QV* korpus = nullptr;
    CPO_QV* bauteil = nullptr;
};

// Keiner stands for a position without an owner GUID of its own, seen in the test as the "(none)"
// default coming back.
enum class Eigner { Keiner, Korpus, Bauteil, Gegeben };

struct PositionCase {
    const char* name;
    Aufpreis aufpreis;
    bool gebucht;
    Eigner eigner;
};

TEST_F(AufpreiseTest, APositionIsBookedAndOwnedAsTheRuleAsks) {
    const PositionCase cases[] = {
        {"EmptyArticleBooksNothing", {.artikel = ""}, false, Eigner::Keiner},
        {"EmptyArticleOnRequest", {.artikel = "", .leerBuchen = true}, true, Eigner::Keiner},
        {"TopmostGuidFromADeepComponent", {.artikel = "AP", .besitzer = Besitzer::Hoechstes}, true, Eigner::Korpus},
        {"OwnGuid", {.artikel = "AP", .besitzer = Besitzer::Eigenes}, true, Eigner::Bauteil},
        {"AGivenGuidWins", {.artikel = "AP", .besitzerGuid = "G-1", .besitzer = Besitzer::Hoechstes}, true,
         Eigner::Gegeben},
    };
    // Raised before each case, so the first books under 12132 and the next under 12133. With a
    // shared slot, a case would meet the position left by the one before it.
    QvLong slot = kSlotZweite;
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ++slot;
        CPO_QV* position = AufpreisPosition(bauteil, kSlotErste, slot, c.aufpreis);
        EXPECT_EQ(position != nullptr, c.gebucht);
        // Also covers the case that books nothing: both sides are then null, so no child was left
        // behind in the slot.
        EXPECT_EQ(ChildInSlot(bauteil, kSlotErste, slot), position);
        if (position == nullptr) continue;
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)"), c.aufpreis.artikel);
        const std::string expected = c.eigner == Eigner::Korpus    ? korpus->GetGUID()
                                     : c.eigner == Eigner::Bauteil ? bauteil->GetGUID()
                                     : c.eigner == Eigner::Gegeben ? "G-1"
                                                                   : "(none)";
        // With both a GUID and Besitzer::Hoechstes given, "G-1" has to win over the carcass GUID.
        EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, "(none)"), expected);
    }
}

TEST_F(AufpreiseTest, ThePositionTakesItsParentsSizeAndCarriesWhatTheRuleGives) {
    CPO_QV* position = AufpreisPosition(
        korpus, kSlotErste, kSlotZweite,
        {.artikel = "AP", .menge = 3, .preis = 0.0, .masse = {600.0, 400.0, 120.0}, .flag = 1,
         .folge = kMengeMasseFlagArtikel});
    ASSERT_NE(position, nullptr);
    // The depth tells the two sources apart: the position's own box has the parent's 500, while
    // the 120 from masse shows up only in the third surcharge dimension.
    ExpectShape(ShapeOf(position), {{600, 400, 500}, {0, 0, 0}}, "position");
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, -1), 3);
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 1);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 600.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, -1.0), 400.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, -1.0), 120.0);
    // A price of 0.0 is a given price and must be stored. The -1.0 default would show that it had
    // been taken for no price.
    EXPECT_DOUBLE_EQ(position->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), 0.0);

    // Uses the next slot so that the dimensions of the first position cannot show through. Without
    // masses and without a price, both reads fall back to -1.0.
    CPO_QV* ohneMasse = AufpreisPosition(korpus, kSlotErste, kSlotZweite + 1, {.artikel = "AP", .mitMassen = false});
    ASSERT_NE(ohneMasse, nullptr);
    EXPECT_DOUBLE_EQ(ohneMasse->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), -1.0);
    EXPECT_DOUBLE_EQ(ohneMasse->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), -1.0);
}

TEST_F(AufpreiseTest, TheSameSlotKeepsOnePositionAndOneNoLongerBookedLeavesTheOrder) {
    CPO_QV* first = AufpreisPosition(korpus, kSlotErste, kSlotZweite, {.artikel = "AP"});
    CPO_QV* again = AufpreisPosition(korpus, kSlotErste, kSlotZweite, {.artikel = "AP"});
    EXPECT_EQ(first, again);
    // Equal pointers alone would not rule out a stray second child, so the positions are counted
    // as well.
    EXPECT_EQ(ChildrenOfKind(korpus, HOST_KIND_SURCHARGE_POSITION).size(), 1u);

    // The next evaluation no longer books the article: the position stays, without an article for the order.
    Host().BeginCycle();
    // No helper runs between the two calls, so nothing writes the temporary article text again and
    // the read below gets its default. The object itself survives, which keeps the pointer from
    // the earlier booking usable.
    Host().EndCycle();
    EXPECT_EQ(Position(korpus), first);
    EXPECT_EQ(first->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)"), "(none)");
}

TEST_F(AufpreiseTest, ArticleTextLinesInTheirFourForms) {
    struct TextCase {
        std::string text;
        std::string expected;
    };
    // The price forms print the number as it is, 12.345 or 12.5, while the amount forms fix two
    // decimals, so 12.346 becomes 12.35 and 7.0 becomes 7.00. The percentage stays unpadded. The
    // measure text brings its own trailing blank, and none is added before the bracket.
    const TextCase cases[] = {
        {TextMitPreis("Sockel", 12.345), "Sockel (12.345,-)"},
        {TextMitPreis("Sockel", ArtikelPreis(korpus, ZweiBereicheArtikel(korpus, "FLEX", 500, 500))),
         "Sockel (12.5,-)"},
        {MasstextMitPreis("60 x 40 cm ", 99.5), "60 x 40 cm (99.5,-)"},
        {TextMitBetrag("Sonderfarbe", 12.346), "Sonderfarbe - 12.35,-"},
        {TextMitBetrag("Sonderfarbe", 7.0), "Sonderfarbe - 7.00,-"},
        {TextMitProzentUndBetrag("Sonderfarbe", 12.5, 45.678), "Sonderfarbe - 12.5%: 45.68,-"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(AufpreiseTest, ARulePricedShareOfTheOwnPriceIsRoundedToTheCent) {
    korpus->AddString(HOST_ID_ARTICLE, "M1", true);
    // Ten percent of 333.33 is 33.333, rounded down to 33.33; fifteen percent is 49.9995, rounded
    // up to 50.00.
    EXPECT_DOUBLE_EQ(AnteilAmEigenpreis(korpus, 10.0), 33.33);
    EXPECT_DOUBLE_EQ(AnteilAmEigenpreis(korpus, 15.0), 50.0);
}

TEST_F(AufpreiseTest, ThePercentageSurchargeHoldsOnlyWhileItsConditionDoes) {
    ProzentualerAufschlag(korpus, true, 10.0);
    // Repeating the call must not stack a second 10 percent, since a rule runs again with each
    // evaluation; the list below holds a single entry.
    ProzentualerAufschlag(korpus, true, 10.0);
    EXPECT_EQ(Host().PercentSurcharges(korpus), (std::vector<double>{10.0}));
    ProzentualerAufschlag(korpus, false, 10.0);
    EXPECT_TRUE(Host().PercentSurcharges(korpus).empty());
}

TEST_F(AufpreiseTest, PricingRegion) {
    struct RegionCase {
        const char* region;  // the element's own or inherited string under the option's key
        const char* pricing;
        const char* expected;
    };
    // Only the exact text REGION_AUTO is replaced, by REGION_ plus the pricing region in capitals,
    // so "Uk" gives REGION_UK. A fixed region such as REGION_DE ignores the environment, and the
    // lower-case spelling passes through unchanged.
    const RegionCase cases[] = {
        {"REGION_AUTO", "ch", "REGION_CH"},
        {"REGION_AUTO", "Uk", "REGION_UK"},
        {"REGION_DE", "ch", "REGION_DE"},
        {"region_auto", "ch", "region_auto"},
        {"", "ch", ""},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.region);
        // Works on a copy and hands it back whole, so the other environment settings keep their
        // values.
        atrivo::HostEnvironment env = Host().Environment();
        env.pricingRegion = c.pricing;
        Host().SetEnvironment(env);
        // Written on the carcass but read through the component two levels below, so each case
        // also depends on the value being inherited.
        korpus->AddString(kRegionKey, c.region, true);
        EXPECT_EQ(Preisregion(bauteil), c.expected);
    }
}

}  // namespace
}  // namespace kit_test
