// Fascia and room-divider info of VESKA-type lowboards: carcass colour of the side panels, front finishes, fabric
// fronts and their fabric-flap position, front surcharges by price group, the satin text and the room divider.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// Option property ids: 7950000 + the option number.
constexpr QvLong Option(QvLong n) { return 7950000 + n; }

// The tests' expected values rest on these rows, so a changed entry moves them. SATIN_W belongs to
// SAT_FAM, the one family listed under the satin switch constant, while EICHE belongs to HOLZ.
// EICHE is in price group 3 and WEISS in group 1. The "options" section is absent here because
// SetUp adds it.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "families": { "V":    { "7950500": { "SATIN_W": "SAT_FAM", "EICHE": "HOLZ" } },
                "LUMB": { "7950500": { "SATIN_W": "SAT_FAM" } } },
  "switchConstants": { "CTP_ZELVARO_AUFPREIS_SAT_RELEVANT_L": [ { "keys": ["SAT_FAM", ""], "value": 1 } ] },
  "priceGroups": { "V": { "EICHE": 3, "WEISS": 1 } },
  "articles": { "V": { "FA-1": { "prices": { "1": 10, "3": 45 } } } },
  "models": { "V": { "FR-1": { "assembly": { "FN_ZELVARO_FRONT_AUFPREIS_S": "FA-1" } } } },
  "texts": { "finish": { "EICHE": "Eiche natur" },
             "zelvaro-global": { "txt_JA": "Ja", "txt_Lowboard": "Lowboard", "txt_Raumteilerrueckwand": "Raumteiler" } }
})";

// SetUp registers each of these numbers for both programs. A test that uses a further option
// through Option() needs its number added here.
constexpr QvLong kAlleOptionen[] = {500, 502, 525, 526, 527, 528, 529, 530, 532, 533, 539, 540,
                                    542, 543, 547, 633, 635, 637};

// Each test builds a small scene from a lowboard and its parts, calls the Util() function under
// test directly, and reads the results back from the lowboard. No host recalculation runs in
// between, so the values seen are those of that one call on top of what the test preset.
class VeskaBlendenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        nlohmann::json katalog = nlohmann::json::parse(kCatalogue);
        for (const char* program : {"V", "LUMB"}) {
            // Indexing a non-const json object creates the missing levels, so "options" and the
            // program entry come into being on first use. The nested braces yield an object, for
            // example {"id": 7950526} under "526".
            for (const QvLong n : kAlleOptionen) katalog["options"][program][std::to_string(n)] = {{"id", Option(n)}};
        }
        LoadCatalogueJson(katalog);
    }

    // The maker must match the catalogue's manufacturer, and the program must be one that SetUp
    // gave options to, "V" or "LUMB". Each call places a further lowboard, so one test can hold
    // several independent ones.
    static CPO_QV* Lowboard(const std::string& program = "V") {
        return Place(klasse::KORPUS).Dim({1800, 500, 600}).Maker("zelvaro").Program(program);
    }

    // A front of the lowboard with its finish, fabric colour, suffix and the lowboard options it names.
    static CPO_QV* Front(CPO_QV* lowboard, const std::string& finish, const std::string& suffix = "",
                         QvLong fabricKey = 0, QvLong finishKey = Option(526)) {
        // The front keeps its finish in its own option 500 and its fabric colour in 502. The two
        // key features name the lowboard options these are meant for: with the defaults,
        // Front(lowboard, "EICHE") leads to "EICHE" in the lowboard's 526. A key of 0 names no
        // option. The fabric colour is set on every front, so a lowboard without STOFF_GRAU in 525
        // shows that the key, not the colour, decides.
        CPO_QV* front = KeyedPart(lowboard, PID_BG_FRONT_SEARCH);
        front->AddString(Option(500), finish, true);
        front->AddString(Option(502), "STOFF_GRAU", true);
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, suffix);
        front->F_SL(FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L, fabricKey);
        front->F_SL(FN_ZELVARO_RELEVANTER_FRONT_KEY_L, finishKey);
        return front;
    }

    // The default "(none)" keeps a missing option apart from one that was written empty, so an
    // expected "" means the option exists and holds no text.
    static std::string Wert(const CPO_QV* lowboard, QvLong option) {
        return lowboard->GetStringLocal(Option(option), "(none)");
    }
};

// Both programs get the same front with suffix "_FFM", a fabric key and a finish key. Only the
// program differs, so it alone accounts for the finish being copied in LUMB and left out in V.
TEST_F(VeskaBlendenTest, AFabricFrontBooksTheFabricFlapAndCopiesItsFinishOnlyInLumbra) {
    const struct {
        const char* program;
        const char* finish;
        const char* relevant;
    } cases[] = {{"V", "", "(none)"}, {"LUMB", "EICHE", "EICHE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        CPO_QV* lowboard = Lowboard(c.program);
        // The old text makes the V case meaningful: 526 must end as "", which proves the option
        // was emptied and not merely left unwritten.
        lowboard->AddString(Option(526), "alt", true);
        Front(lowboard, "EICHE", "_FFM", Option(525));
        Util().SetzeVeskaBlendenInfos(lowboard);

        const CPO_QV* klappe = ChildInSlot(lowboard, 102, 12135);
        ASSERT_NE(klappe, nullptr);
        // The defaults "(none)" and -1 differ from the expected values, so these checks pass only
        // if the flap carries an empty surcharge article and a quantity of 1 that were really
        // written.
        EXPECT_EQ(klappe->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)"), "");
        EXPECT_EQ(klappe->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, -1), 1);
        EXPECT_EQ(klappe->GetStringLocal(HOST_ID_OWNER_GUID, ""), lowboard->GetGUID());
        EXPECT_EQ(Wert(lowboard, 525), "STOFF_GRAU");
        EXPECT_TRUE(lowboard->IfIsKey(Option(525)));
        EXPECT_EQ(Wert(lowboard, 526), c.finish);
        EXPECT_EQ(OwnText(lowboard, FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S), c.relevant);
    }
}

TEST_F(VeskaBlendenTest, FabricFrontsByPlanningCodeOrByAFixedFabricKey) {
    // A fabric-front planning makes every front with a fabric key a fabric front.
    CPO_QV* lowboard = Lowboard();
    // The planning code stands on the lowboard, not on the front. The front has no suffix here, so
    // the flap can only come from this code together with the fabric key.
    lowboard->AddString(HOST_ID_FRONT_CODE, "FF-2", true);
    Front(lowboard, "EICHE", "", Option(525));
    Util().SetzeVeskaBlendenInfos(lowboard);
    EXPECT_NE(ChildInSlot(lowboard, 102, 12135), nullptr);
    EXPECT_EQ(Wert(lowboard, 525), "STOFF_GRAU");

    // A fabric key without a finish key: the fabric colour without the flap, and no finish.
    CPO_QV* ohneFinish = Lowboard();
    // The front still carries EICHE in its own option 500. With finish key 0 that finish must not
    // reach the lowboard's relevant colour.
    Front(ohneFinish, "EICHE", "", Option(525), 0);
    Util().SetzeVeskaBlendenInfos(ohneFinish);
    EXPECT_EQ(ChildInSlot(ohneFinish, 102, 12135), nullptr);
    EXPECT_EQ(Wert(ohneFinish, 525), "STOFF_GRAU");
    EXPECT_EQ(OwnText(ohneFinish, FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S), "(none)");

    // A plain front: its finish, no fabric.
    CPO_QV* glatt = Lowboard();
    Front(glatt, "EICHE");
    Util().SetzeVeskaBlendenInfos(glatt);
    EXPECT_EQ(ChildInSlot(glatt, 102, 12135), nullptr);
    EXPECT_EQ(Wert(glatt, 526), "EICHE");
    EXPECT_TRUE(glatt->IfIsKey(Option(526)));
    EXPECT_EQ(OwnText(glatt, FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S), "EICHE");
}

// EICHE is in price group 3, article FR-1 names FA-1 as its surcharge article, and FA-1 costs 45
// in group 3, which gives "Eiche natur (45,-)". WEISS is in group 1 and keeps its bare key
// although FA-1 has a price of 10 there. UNBEKANNT has no price group and also stays as it is.
TEST_F(VeskaBlendenTest, FrontSurchargeShowsInTheErpOptionOutsidePriceGroupOne) {
    const struct {
        const char* finish;
        const char* erp;
    } cases[] = {{"EICHE", "Eiche natur (45,-)"}, {"WEISS", "WEISS"}, {"UNBEKANNT", "UNBEKANNT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        CPO_QV* lowboard = Lowboard();
        CPO_QV* front = Front(lowboard, c.finish);
        front->AddString(HOST_ID_ARTICLE, "FR-1", true);
        // The ERP key names a second target beside the finish key. Option 527 receives the text
        // with the surcharge, while 526 must still hold the plain finish key.
        front->F_SL(FN_ZELVARO_RELEVANTER_FRONT_KEY_ERP_L, Option(527));
        Util().SetzeVeskaBlendenInfos(lowboard);
        EXPECT_EQ(Wert(lowboard, 527), c.erp);
        EXPECT_TRUE(lowboard->IfIsKey(Option(527)));
        EXPECT_EQ(Wert(lowboard, 526), c.finish);
    }
}

// The first case is the only one that yields a colour, and each other case changes one condition
// of it: no side panel below, execution "M" in option 533, or option 743 set to 1. In those three,
// 532 must exist but be empty, and must not be a key.
TEST_F(VeskaBlendenTest, CarcassColourOfTheSidePanels) {
    const struct {
        const char* name;
        bool sidePanels;
        const char* execution;
        QvLong option743;
        const char* value;
    } cases[] = {
        {"WithSidePanels", true, "", 0, "WEISS"},
        {"NoSidePanels", false, "", 0, ""},
        {"ExecutionM", true, "M", 0, ""},
        {"Option743", true, "", 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* lowboard = Lowboard();
        lowboard->AddString(Option(500), "WEISS", true);
        lowboard->AddString(Option(533), c.execution, true);
        // Option 743 is addressed by its own property constant, which is why it does not appear in
        // kAlleOptionen.
        lowboard->AddLong(PID_SIDE_PANEL_OPTION_743, c.option743, true);
        if (c.sidePanels) Place(klasse::VESKA_BG_SEITENBLENDE, lowboard).Dim({20, 500, 600});
        Util().SetzeVeskaBlendenInfos(lowboard);
        EXPECT_EQ(Wert(lowboard, 532), c.value);
        EXPECT_EQ(lowboard->IfIsKey(Option(532)), c.sidePanels && std::string(c.value) != "");
    }
}

// The text depends on two sources: a satin finish on a front together with the lowboard's satin
// article, and a room divider with an article of its own. An empty article switches its source
// off, as the two "Without" cases show.
TEST_F(VeskaBlendenTest, SatinTextByFinishAndRoomDividerArticles) {
    const struct {
        const char* name;
        const char* finish;
        const char* satinArticle;
        const char* dividerArticle;
        const char* text;
    } cases[] = {
        {"SatinFinish", "SATIN_W", "SAT-1", nullptr, "Ja"},
        {"SatinFinishAndDivider", "SATIN_W", "SAT-1", "RT-SAT", "Ja (Lowboard | Raumteiler)"},
        {"DividerOnly", "EICHE", "SAT-1", "RT-SAT", "JaRaumteiler"},
        {"SatinFinishWithoutArticle", "SATIN_W", "", nullptr, ""},
        {"DividerWithoutSatinArticle", "EICHE", "SAT-1", "", ""},
        {"NoSatin", "EICHE", "SAT-1", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* lowboard = Lowboard();
        lowboard->F_SS(FN_ZELVARO_SATINIERT_AUFPREIS_ARTNR_S, c.satinArticle);
        // The preset text proves that the cases without satin overwrite the option with "" instead
        // of skipping it.
        lowboard->AddString(Option(547), "alt", true);
        Front(lowboard, c.finish);
        // A null article means that no divider is placed at all, whereas "" places a divider whose
        // article is empty. The two cases reach the empty text by different ways.
        if (c.dividerArticle != nullptr) {
            Place(klasse::VESKA_BG_RAUMTEILER, lowboard)
                .Dim({1800, 20, 400})
                .Feature(FN_ZELVARO_RAUMTEILER_SAT_AUFPREIS_S, c.dividerArticle);
        }
        Util().SetzeVeskaBlendenInfos(lowboard);
        EXPECT_EQ(Wert(lowboard, 547), c.text);
        // Option 547 is a key in every case, even with an empty text, unlike the carcass colour in
        // 532, which is a key only when it has a value.
        EXPECT_TRUE(lowboard->IfIsKey(Option(547)));
    }
}

// No front is placed, so nothing can refill the options after they are emptied.
TEST_F(VeskaBlendenTest, FrontOptionsAreEmptiedBeforeTheFrontsFillThem) {
    CPO_QV* lowboard = Lowboard();
    for (const QvLong n : {525, 526, 527, 542, 528, 529, 530, 543, 633, 635, 637}) {
        // The key is set beforehand so that the later IfIsKey check shows it was taken away, not
        // just never given.
        lowboard->AddKey(Option(n));
        lowboard->AddString(Option(n), "alt", true);
    }
    Util().SetzeVeskaBlendenInfos(lowboard);
    for (const QvLong n : {525, 526, 527, 542, 528, 529, 530, 543, 633, 635, 637}) {
        EXPECT_EQ(Wert(lowboard, n), "") << n;
        EXPECT_FALSE(lowboard->IfIsKey(Option(n))) << n;
    }
}

TEST_F(VeskaBlendenTest, RoomDividerFlagAndColour) {
    CPO_QV* lowboard = Lowboard();
    lowboard->AddLong(PID_ROOM_DIVIDER, 2, true);
    // The divider's own option 500 is the source of the colour expected in the lowboard's 540 and
    // in its relevant divider colour.
    Place(klasse::VESKA_BG_RAUMTEILER, lowboard).Dim({1800, 20, 400}).String(Option(500), "RT_WEISS");
    Util().SetzeVeskaRaumteilerInfos(lowboard);
    EXPECT_EQ(Wert(lowboard, 539), "RT_JA");
    EXPECT_EQ(Wert(lowboard, 540), "RT_WEISS");
    EXPECT_TRUE(lowboard->IfIsKey(Option(539)));
    EXPECT_TRUE(lowboard->IfIsKey(Option(540)));
    EXPECT_EQ(OwnText(lowboard, FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S), "RT_WEISS");

    // The divider stays in place and only the flag drops to 0. The second call must therefore undo
    // everything the first one wrote, both keys included, even though a colour could still be read
    // below.
    lowboard->AddLong(PID_ROOM_DIVIDER, 0, true);
    Util().SetzeVeskaRaumteilerInfos(lowboard);
    EXPECT_EQ(Wert(lowboard, 539), "");
    EXPECT_EQ(Wert(lowboard, 540), "");
    EXPECT_FALSE(lowboard->IfIsKey(Option(539)));
    EXPECT_FALSE(lowboard->IfIsKey(Option(540)));
    EXPECT_EQ(OwnText(lowboard, FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S), "(none)");

    // The flag without a divider below: the flag's text, and no colour (an earlier pass's colour goes).
    CPO_QV* ohneTeiler = Lowboard();
    ohneTeiler->AddLong(PID_ROOM_DIVIDER, 2, true);
    ohneTeiler->F_SS(FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S, "ALT");
    Util().SetzeVeskaRaumteilerInfos(ohneTeiler);
    EXPECT_EQ(Wert(ohneTeiler, 539), "RT_JA");
    EXPECT_EQ(OwnText(ohneTeiler, FN_ZELVARO_VESKA_RAUMTEILERFARBE_RELEVANT_S), "(none)");
}

// With several fronts the later one overwrites the earlier: EICHE is placed first and WEISS
// second, so WEISS remains. The preset "ALT" must not survive in either half of the test.
TEST_F(VeskaBlendenTest, TheRelevantFrontColourIsTheLastFrontsFinishAndGoesWithoutOne) {
    CPO_QV* lowboard = Lowboard();
    lowboard->F_SS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, "ALT");
    Front(lowboard, "EICHE");
    Front(lowboard, "WEISS");
    Util().SetzeVeskaBlendenInfos(lowboard);
    EXPECT_EQ(OwnText(lowboard, FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S), "WEISS");

    // A fabric front without a finish key names no finish: the colour of an earlier pass goes.
    CPO_QV* ohneFinish = Lowboard();
    ohneFinish->F_SS(FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S, "ALT");
    Front(ohneFinish, "EICHE", "", Option(525), 0);
    Util().SetzeVeskaBlendenInfos(ohneFinish);
    EXPECT_EQ(OwnText(ohneFinish, FN_ZELVARO_VESKA_FRONTFARBE_RELEVANT_S), "(none)");
}

}  // namespace
}  // namespace commerce_test
