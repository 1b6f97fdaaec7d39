// The TXL and DORSK plinth passes, the simple plinth of carcasses with its output offset, and the hanging fittings.
#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace plinth_test {

using namespace atrivo::test;
namespace {

using Strings = std::vector<std::string>;

// Adds nothing of its own: the articles, prices and texts these tests expect come from what
// PlinthTest sets up.
class SonderfaelleTest : public PlinthTest {};

// ----- TXL and DORSK ----------------------------------------------------------------------------------------------

TEST_F(SonderfaelleTest, TxlOnGlidesLeavesTheOptionAndLifts) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 0});
    // This string selects the plinth: with TXL-GLEIT the element stands on glides 25 high, with
    // TXL-EDGE in the next test on edge feet 130 high.
    e->AddString(10501, "TXL-GLEIT", true);
    // A text no pass would write, so an overwritten option would show at once.
    e->AddString(k504, "as chosen", true);
    Util().SockeluebertragungTXL(e);
    EXPECT_EQ(Option504(e), "as chosen");
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 25);
    EXPECT_DOUBLE_EQ(e->F_GD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 0.0), 25);
    EXPECT_EQ(ChildInSlot(e, 67, 17), nullptr);
}

// AM_ALU brings hint 90 besides the colour text and the surcharge of 35. The edge feet also set
// option 834 and delete the earlier plinth choice, so that the two cannot contradict each other.
TEST_F(SonderfaelleTest, TxlEdgeFeetInAluminiumGetTheFullTextTheSurchargeAndTheHint) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 0});
    e->AddString(10501, "TXL-EDGE", true);
    e->AddString(k506, "AM_ALU", true);
    e->AddString(7900745, "choice", true);
    Util().SockeluebertragungTXL(e);
    EXPECT_EQ(Option504(e), "Edgefüße, Oberfläche: Alu gebürstet (35,-)");
    EXPECT_EQ(HintsOf(e), Strings{"90"});
    EXPECT_EQ(Article(ChildInSlot(e, 67, 17)), "SO-WF");
    EXPECT_EQ(e->GetLongLocal(PID_PLINTH_OPTION_834, 0), 1);
    EXPECT_FALSE(e->ExistsStringLocal(7900745));
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "edgefuss");
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 130);
}

// Nothing names edge feet here, so the glides apply: the element comes down from 300 to 25, and
// the same 25 is stored under 10700 and 10701. The glide set is 25 high and hangs at -25, which
// brings its underside to the floor.
TEST_F(SonderfaelleTest, DorskWithoutItsSwitchStandsOnGlides) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 300});
    Util().SockeluebertragungTarvoDorsk(e);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 25);
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10700, 0.0), 25);
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10701, 0.0), 25);
    const CPO_QV* plinth = ChildInSlot(e, 20, 0);
    ASSERT_NE(plinth, nullptr);
    EXPECT_EQ(Label(plinth), "FG-KIT");
    EXPECT_DOUBLE_EQ(plinth->GetDimZ(), 25);
    EXPECT_DOUBLE_EQ(plinth->GetPosZ(), -25);
}

TEST_F(SonderfaelleTest, DorskEdgeFeetSetTheOptionAndDropThePlinthChoice) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {1260, 450, 420}});
    combination->AddString(10501, "DORSK-EDGE", true);
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 0}, combination);
    // Names no edge feet, so the result shows that the combination's string decides and not the
    // element's own.
    e->AddString(10501, "OWN", true);
    e->AddString(7900745, "choice", true);
    Util().SockeluebertragungTarvoDorsk(e);
    EXPECT_EQ(e->GetLongLocal(PID_PLINTH_OPTION_834, 0), 1);
    EXPECT_FALSE(e->ExistsStringLocal(7900745));
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 130);
    EXPECT_EQ(Label(ChildInSlot(e, 20, 0)), "ED-KIT");
}

// ----- simple plinth ----------------------------------------------------------------------------------------------

class EinfachTest : public PlinthTest {
protected:
    // A carcass of body height 700 and the depth class "T45" (both bases allowed) or another class.
    static CPO_QV* Carcass(double z, const std::string& setUp, const std::string& depthClass = "T45") {
        // The body height of 700 is stored apart from the current height, because a plinth is
        // added to it: 760 on the board, 800 on the frame. The depth class decides whether a base
        // is allowed at all; T30 allows none.
        CPO_QV* e = Tarvo(klasse::KORPUS, {1260, 450, 700}, {0, 0, z});
        e->AddDouble(10510, 700.0, true);
        e->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", depthClass);
        e->AddString(k504, setUp, true);
        return e;
    }
};

// At 0 as well as at 800 the chosen plinth board gives way to hanging, and the carcass keeps both
// its position and its height of 700.
TEST_F(EinfachTest, WithoutAnAllowedBaseTheCarcassHangsWhereverItIs) {
    for (double z : {0.0, 800.0}) {
        SCOPED_TRACE(z);
        Host().ResetScene();
        CPO_QV* e = Carcass(z, "sockelplatte", "T30");
        // A plinth height from an earlier state; it has to be deleted, or the hanging carcass
        // would go on reporting a plinth.
        e->F_SD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 60.0);
        Util().SockeluebertragungEinfach(e);
        EXPECT_EQ(Option504(e), "wandhaengend");
        EXPECT_FALSE(e->FeatureExistsFeatureLocal("FN_ZELVARO_KORPUS_SOCKELHOEHE_D"));
        EXPECT_DOUBLE_EQ(e->GetDimZ(), 700);
        EXPECT_DOUBLE_EQ(e->GetPosZ(), z);
        EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "wandhaengend");
        EXPECT_TRUE(e->IfIsKey(7900600));
        EXPECT_EQ(e->GetLongLocal(7900601, 0), 1);
    }
}

// Height 0 overrules the wall-hung choice. The board's 60 are added to the body height, 700 + 60 =
// 760, and the element stays on the floor with the plinth inside its total height.
TEST_F(EinfachTest, OnTheFloorAWallHungChoiceStandsOnThePlinthBoard) {
    CPO_QV* e = Carcass(0.0, "wandhaengend");
    Util().SockeluebertragungEinfach(e);
    EXPECT_EQ(Option504(e), "sockelplatte");
    EXPECT_DOUBLE_EQ(e->GetDimZ(), 760);
    EXPECT_DOUBLE_EQ(e->F_GD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 0.0), 60);
    const CPO_QV* plinth = ChildInSlot(e, 20, 0);
    ASSERT_NE(plinth, nullptr);
    EXPECT_EQ(Label(plinth), "sockelplatte");
    EXPECT_DOUBLE_EQ(plinth->GetDimZ(), 60);
    const CPO_QV* position = ChildInSlot(e, 102, 12131);
    // The four parts of this article feed the text line below: width 1260 and depth 450 reappear
    // in its brackets.
    EXPECT_EQ(Article(position), "SO-KOMPLETT-1260-450");
    EXPECT_EQ(position->GetStringLocal(11580, "none"), "none") << "the carcass has no own GUID text 1600";
    EXPECT_EQ(ErpTexts(e), (Strings{"inkl. Sockel (1260x2x450)", "80.00 EUR"}));
}

// Two runs on the same carcass, where the second builds on the base type the first one stored.
TEST_F(EinfachTest, RaisedCarcassHangsUntilItsOptionIsChanged) {
    CPO_QV* e = Carcass(800.0, "sockelplatte");
    // Equal to the option, so the option counts as unchanged and the height of 800 decides: the
    // carcass hangs.
    e->AddString(PID_BASE_TYPE, "sockelplatte", true);
    Util().SockeluebertragungEinfach(e);
    EXPECT_EQ(Option504(e), "wandhaengend");
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 800);

    // The planner changes the option while the carcass is above the floor: it goes down onto the frame.
    e->AddString(k504, "gestell", true);
    // The stored base type is now wandhaengend and differs from the new option, so the choice wins
    // over the height. The total becomes 700 + 100 = 800, which equals the former position by
    // chance.
    Util().SockeluebertragungEinfach(e);
    EXPECT_EQ(Option504(e), "gestell");
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 0);
    EXPECT_DOUBLE_EQ(e->GetDimZ(), 800);
    EXPECT_EQ(ChildInSlot(e, 102, 12131), nullptr) << "only the plinth board has a surcharge";
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "gestell");
}

// The text line needs an article of four parts, as in SO-KOMPLETT-1260-450. SO-KURZ has two and
// the blank article none, so both leave the order texts empty, although SO-KURZ is still set on
// the position.
TEST_F(EinfachTest, ArticlesOfFewerThanFourPartsGiveNoTextLines) {
    // 1200 deep: the "Sockel" row gives an article of two parts; 2000 deep: no row at all.
    const std::pair<double, const char*> cases[] = {{1200.0, "SO-KURZ"}, {2000.0, ""}};
    for (const auto& [depth, article] : cases) {
        SCOPED_TRACE(depth);
        Host().ResetScene();
        CPO_QV* e = Carcass(0.0, "sockelplatte");
        e->SetDimY(depth);
        Util().SockeluebertragungEinfach(e);
        EXPECT_EQ(Article(ChildInSlot(e, 102, 12131)), article);
        EXPECT_TRUE(ErpTexts(e).empty());
    }
}

TEST_F(EinfachTest, WithoutTheSetUpOptionTheHangingCarcassWritesNothingUnderIdZero) {
    // The program's catalogue has no set-up option: its key is 0, which names nothing. The carcass hangs all the
    // same, its set-up text goes nowhere, and a part below it inherits nothing under id 0.
    const std::pair<double, const char*> cases[] = {{0.0, "T30"}, {800.0, "T45"}};
    // Covers both ways to hang: on the floor because T30 allows no base, and at 800 because the
    // carcass is raised.
    for (const auto& [z, depthClass] : cases) {
        SCOPED_TRACE(depthClass);
        Host().ResetScene();
        CPO_QV* e = Carcass(z, "", depthClass);
        // Carcass has just written this option, so it is taken away again before the program
        // without a set-up option is set.
        e->DelString(k504);
        e->AddString(10500, "OHNE", true);
        e->F_SD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 60.0);
        // Placed before the call, so that anything stored under id 0 on the carcass would reach it
        // by inheritance.
        CPO_QV* part = Place(atrivo::test::kHostPart, e).Dim({100, 100, 100});
        Util().SockeluebertragungEinfach(e);
        EXPECT_FALSE(e->FeatureExistsFeatureLocal("FN_ZELVARO_KORPUS_SOCKELHOEHE_D")) << "it hangs";
        EXPECT_FALSE(e->ExistsStringLocal(0));
        EXPECT_FALSE(e->IfIsKey(0));
        EXPECT_EQ(part->GetStringGlobal(0, "(none)", 0), "(none)");
    }
}

// The sign is turned, 25 becoming -25, and heights of 0 or below give 0. The same element serves
// all cases, so each call also has to replace the previous offset.
TEST_F(EinfachTest, OutputOffsetIsTheNegativePlinthHeight) {
    CPO_QV* e = Carcass(0.0, "sockelplatte");
    const std::pair<double, double> cases[] = {{25.0, -25.0}, {0.0, 0.0}, {-5.0, 0.0}};
    for (const auto& [height, offset] : cases) {
        Util().SetzeAusgabeMasse(e, height);
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10562, 99.0), offset) << height;
    }
}

// ----- hanging fittings -------------------------------------------------------------------------------------------

TEST_F(SonderfaelleTest, RaisedCarcassGetsTheFittingAlthoughNotWallHung) {
    // Has a fitting article but stands on the floor without a wall-hung option, so it gets neither
    // graphic nor position.
    CPO_QV* floor = Tarvo(klasse::KORPUS, {800, 400, 700}, {0, 0, 0});
    floor->F_SS("FN_ZELVARO_HAENGEBESCHLAG_AUSWERTEN_ARTNR_S", "APTW-WH-1");
    Util().SetzeHaengebeschlag(floor);
    EXPECT_EQ(floor->GetChildCount(), 0);

    CPO_QV* raised = Tarvo(klasse::KORPUS, {800, 400, 700}, {1000, 0, 300});
    // At 300 the raised position alone is enough, even with the plinth board as option. The
    // article becomes part of the graphic's name and gets a position with its own text and price.
    raised->F_SS("FN_ZELVARO_HAENGEBESCHLAG_AUSWERTEN_ARTNR_S", "APTW-WH-1");
    raised->AddString(k504, "sockelplatte", true);
    Util().SetzeHaengebeschlag(raised);
    EXPECT_EQ(Label(ChildInSlot(raised, 89, 0)), "haengebeschlag_APTW-WH-1");
    EXPECT_EQ(Article(ChildInSlot(raised, 102, 12133)), "APTW-WH-1");
    EXPECT_EQ(ErpTexts(raised), (Strings{"inkl. Beschlag Schiene 1", "45.50 EUR"}));
}

// An article without a text still yields both lines, with nothing after the heading. Without the
// article feature only the plain fitting graphic remains: no position and no order text.
TEST_F(SonderfaelleTest, UnknownFittingArticleGivesTheHeadingAndABlank) {
    CPO_QV* e = Tarvo(klasse::KORPUS, {800, 400, 700}, {0, 0, 0});
    e->AddString(k504, "wandhaengend", true);
    e->F_SS("FN_ZELVARO_HAENGEBESCHLAG_AUSWERTEN_ARTNR_S", "APTW-XX-9");
    Util().SetzeHaengebeschlag(e);
    EXPECT_EQ(ErpTexts(e), (Strings{"inkl. Beschlag ", "20.00 EUR"}));

    CPO_QV* without = Tarvo(klasse::KORPUS, {800, 400, 700}, {1000, 0, 0});
    without->AddString(k504, "wandhaengend", true);
    Util().SetzeHaengebeschlag(without);
    EXPECT_EQ(Label(ChildInSlot(without, 89, 0)), "haengebeschlag");
    EXPECT_EQ(ChildInSlot(without, 102, 12133), nullptr);
    EXPECT_TRUE(ErpTexts(without).empty());
}

// The contacts below are cut to the element's width and merged before they are judged. Carried 600
// of 800 gives hint 45, 600 of 1200 gives 44, and 400 of 900 gives both. From -100 to 500 and from
// 500 to 1100, cut to 0 to 900, the element is fully carried and no hint appears. The overlapping
// pair reaches from 0 to 500, so it counts as 500 and not 800. An element with nothing below is
// simply hanging and raises nothing.
TEST_F(SonderfaelleTest, PartlyCarriedWallHungElementsRaiseTheirHints) {
    struct Case {
        double width;
        std::vector<std::pair<double, double>> below;  // x and width of the elements below
        Strings hints;
    };
    const Case cases[] = {
        {800, {{0, 600}}, {"45"}},
        {1200, {{0, 600}}, {"44"}},
        {900, {{0, 400}}, {"44", "45"}},
        {900, {}, {}},
        {900, {{-100, 600}, {500, 600}}, {}},  // contacts beyond the edges are clipped
        {900, {{0, 500}, {200, 300}}, {"45"}},  // overlapping contacts count once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " wide on " << c.below.size());
        Host().ResetScene();
        CPO_QV* e = Tarvo(klasse::TARVO_HAENGEELEMENT, {c.width, 450, 400}, {0, 0, 500});
        e->AddString(k504, "wandhaengend", true);
        // These are 500 high, so their tops meet the bottom of the element at 500.
        for (const auto& [x, w] : c.below) Tarvo(klasse::TARVO_LOWBOARD, {w, 450, 500}, {x, 0, 0});
        // Comes after all elements are placed, since the support check needs the finished
        // neighbour rows.
        RefreshSides({e});
        Util().SetzeHaengebeschlagTarvo(e);
        EXPECT_EQ(HintsOf(e), c.hints);
    }
}

// The same 400 under 900 raises hints 44 and 45 in the test above; a minimum height of 100
// suppresses both, and option 504 does not become a key either.
TEST_F(SonderfaelleTest, MinimumHeightSkipsTheSupportCheckEntirely) {
    CPO_QV* e = Tarvo(klasse::TARVO_HAENGEELEMENT, {900, 450, 400}, {0, 0, 500});
    e->AddString(k504, "wandhaengend", true);
    e->F_SD("FN_ZELVARO_MINDESTHOEHE_PO_D", 100.0);
    Tarvo(klasse::TARVO_LOWBOARD, {400, 450, 500}, {0, 0, 0});
    RefreshSides({e});
    Util().SetzeHaengebeschlagTarvo(e);
    EXPECT_TRUE(HintsOf(e).empty());
    EXPECT_FALSE(e->IfIsKey(k504));
}

// ----- colour print texts -----------------------------------------------------------------------------------------

TEST_F(SonderfaelleTest, ColourPrintTexts) {
    struct Case {
        const char* code;
        const char* text;
    };
    const Case cases[] = {
        {"AM_ALU", "Alu gebürstet"},               // key text "<key>#<code>" first
        {"AM_SW", "Schwarz"},                      // then the code alone
        {"UNKNOWN", ""},
        {"NCS S1050-Y90R MATT", "NCS matt - S10-Y90R"},
        {"SIK AB123456CD", "Sikkens Sockel - AB CD"},
        {"RAL 9005", " - 9005"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util().GetColorCodeText4Print(c.code, k506), c.text) << c.code;
    }
}

}  // namespace
}  // namespace plinth_test
