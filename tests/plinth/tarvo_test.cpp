// The TARVO plinth transfer on small scenes: how an element stands, how high it and its top units end up, which
// plinth child and surcharge positions it gets, the group copy of the plinth options and the castor checks.
#include <optional>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace plinth_test {

using namespace atrivo::test;
namespace {

using Strings = std::vector<std::string>;

// Fixture for tests that place elements, refresh their side neighbours, set options as longs or
// strings on them and then run the plinth transfer. The helpers leave their result in the two
// shared pointers below, which the tests read after the passes.
class TarvoTest : public PlinthTest {
protected:
    // A TARVO lowboard 1260 wide on the floor with a top unit of its width on it.
    void SetUpLowboardWithTopUnit(double lowboardZ = 0.0) {
        lowboard = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, lowboardZ});
        // The top unit starts exactly on the lowboard's upper face, at 420 for a lowboard on the
        // floor, so the two touch before the transfer moves anything.
        top = Tarvo(klasse::TARVO_AUFSATZELEMENT, {1260, 450, 300}, {0, 0, lowboardZ + 420});
        // The refresh has to follow both placements, because a neighbour that does not exist yet
        // cannot be found.
        RefreshSides({lowboard, top});
    }

    // A fresh scene with the lowboard and its top unit, the lowboard's options set, both plinth passes run.
    void StandWithOptions(const std::vector<QvLong>& options) {
        // The table-driven tests call this once per case. Without the reset, the elements of the
        // previous case would stand in the same place as the new ones.
        Host().ResetScene();
        SetUpLowboardWithTopUnit();
        // Options go on after the elements exist and before the passes, which derive plinth,
        // height and surcharges from them.
        for (QvLong id : options) lowboard->AddLong(id, 1, true);
        BothPasses(lowboard);
    }

    // Both pointers are null until SetUpLowboardWithTopUnit runs, and each StandWithOptions call
    // replaces them. Tests that place their own elements must use their own pointers.
    CPO_QV* lowboard = nullptr;
    CPO_QV* top = nullptr;
};

// ----- standing set-ups ---------------------------------------------------------------------------------------------

struct Standing {
    const char* name;
    std::vector<QvLong> options;
    const char* option504;
    // One number serves four checks: the lowboard's bottom, the top unit's position less 420, the
    // plinth child's height and, negated, the plinth child's position.
    double z;
    // Compared with the label of the child in slot 20/0, whereas footSurcharge is compared with an
    // article.
    const char* plinthArticle;
    const char* footSurcharge;  // article of the castor or feet position, nullptr = no position
};

// Each case starts from a fresh scene with the lowboard at 0, so the final height comes from the
// options alone. With edge feet and castors both set, the expected height is the castors' 50 and
// not the edge feet's 130.
TEST_F(TarvoTest, StandingSetUpsGiveOptionHeightPlinthChildAndSurcharges) {
    const Standing cases[] = {
        {"nothing set: glides", {}, "fussgleiter", 25, "FG-KIT", nullptr},
        {"castors", {PID_CASTORS}, "Rollen (59,-)", 50, "RO-KIT", "AP-RO"},
        {"feet", {PID_PLINTH_OPTION_758}, "Füße, Oberfläche: Schwarz (35,-)", 30, "FU-KIT", "AP-FU"},
        {"edge feet", {PID_PLINTH_OPTION_834}, "Edgefüße, Oberfläche: Schwarz (35,-)", 130, "ED-KIT", nullptr},
        {"edge feet and castors: castors win", {PID_PLINTH_OPTION_834, PID_CASTORS}, "Rollen (59,-)", 50, "RO-KIT", "AP-RO"},
        {"blade", {PID_PLINTH_OPTION_893}, "BLADE", 160, "BL-KIT", nullptr},
    };
    for (const Standing& c : cases) {
        SCOPED_TRACE(c.name);
        StandWithOptions(c.options);

        EXPECT_EQ(Option504(lowboard), c.option504);
        EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), c.z);
        // The top unit must rise by the same amount as the lowboard: on castors 50 + 420 = 470.
        EXPECT_DOUBLE_EQ(top->GetPosZ(), c.z + 420);
        // This slot is filled in every set-up, even with no option set, so a missing child is
        // fatal before the pointer is used.
        const CPO_QV* plinth = ChildInSlot(lowboard, 20, 0);
        ASSERT_NE(plinth, nullptr);
        EXPECT_EQ(Label(plinth), c.plinthArticle);
        EXPECT_DOUBLE_EQ(plinth->GetDimZ(), c.z);
        // The child's position is relative to the lowboard. On castors it starts at -50 and is 50
        // high, so it fills the gap from the floor to the lowboard's bottom.
        EXPECT_DOUBLE_EQ(plinth->GetPosZ(), -c.z);
        const CPO_QV* foot = ChildInSlot(lowboard, 202345, 224345);
        if (c.footSurcharge == nullptr) {
            EXPECT_EQ(foot, nullptr);
        } else {
            EXPECT_EQ(Article(foot), c.footSurcharge);
            // String 11580 ties the surcharge position to the element that caused it by holding
            // that element's GUID.
            EXPECT_EQ(foot->GetStringLocal(11580, ""), lowboard->GetGUID());
        }
        // The castor cases raise no stack hint either: 420 + 300 = 720 stays below the limit that
        // 1500 exceeds in the castor stack test.
        EXPECT_TRUE(HintsOf(lowboard).empty());
    }
}

// With a standard set-up in the catalogue the element stands at that set-up's plinth height; a base option set on
// the element gives the option's height instead.
TEST_F(TarvoTest, StandardSetUpGivesItsHeightUnlessABaseOptionIsSet) {
    std::string catalogue = PlinthCatalogue();
    const std::string tables = R"("switchConstants": {)";
    // The new table goes in directly behind the opening brace of the switch constants, and its
    // trailing comma joins it to the entries that follow. If the marker text is not in the
    // catalogue, find gives npos and replace throws, so the test cannot go on with an unchanged
    // catalogue.
    catalogue.replace(catalogue.find(tables), tables.size(),
                      tables + R"( "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "fuesse" } ],)");
    LoadCatalogue(catalogue);
    struct Case {
        const char* name;
        std::vector<QvLong> options;
        double z;
    };
    // The first case sets no option and expects the 30 of feet, where the same scene without the
    // added table stands on glides at 25.
    const Case cases[] = {
        {"standard feet", {}, 30},
        {"castors", {PID_CASTORS}, 50},
        {"blade", {PID_PLINTH_OPTION_893}, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandWithOptions(c.options);

        // The fallback 0.0 differs from all expected heights, so a feature that was not written
        // fails here.
        EXPECT_DOUBLE_EQ(lowboard->F_GD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 0.0), c.z);
        EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), c.z);
        EXPECT_DOUBLE_EQ(top->GetPosZ(), c.z + 420);
    }
}

// Two lowboards on feet stand side by side, the second starting at 1260 where the first ends. The
// colour surcharge belongs to the left one, the start of the group, and must not appear a second
// time on its neighbour.
TEST_F(TarvoTest, FeetOnTheGroupStartGetTheColourSurchargeUnlessTheExecutionIsFree) {
    SetUpLowboardWithTopUnit();
    CPO_QV* right = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {1260, 0, 0});
    RefreshSides({lowboard, right});
    for (CPO_QV* e : {lowboard, right}) e->AddLong(PID_PLINTH_OPTION_758, 1, true);

    BothPasses(lowboard);
    BothPasses(right);

    const CPO_QV* colour = ChildInSlot(lowboard, 67, 17);
    EXPECT_EQ(Article(colour), "SO-WF");
    EXPECT_EQ(colour->GetStringLocal(11580, ""), lowboard->GetGUID());
    EXPECT_EQ(ChildInSlot(right, 67, 17), nullptr);
    // The text carries no price here, while a lowboard standing alone on feet reads "Schwarz
    // (35,-)".
    EXPECT_EQ(Option504(right), "Füße, Oberfläche: Schwarz");

    // Switch (fuesse, AM_FREI) = 1: that execution costs nothing extra.
    Host().BeginCycle();
    // The execution is changed on the group start, since that is the element holding the colour
    // position.
    lowboard->AddString(k506, "AM_FREI", true);
    BothPasses(lowboard);
    // Only the article is compared, so the test leaves open whether the position object itself
    // remains.
    EXPECT_EQ(Article(ChildInSlot(lowboard, 67, 17)), "");
}

// A connecting-foot object sits at the right edge of its element. The middle element's left joint
// therefore depends on the left element's object and its right joint on its own, which is why the
// right element needs none.
TEST_F(TarvoTest, ConnectingFeetOnBothSidesGiveTheConnectingFootArticle) {
    CPO_QV* left = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {0, 0, 0});
    CPO_QV* middle = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {630, 0, 0});
    CPO_QV* right = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {1260, 0, 0});
    RefreshSides({left, middle, right});
    // The connecting-foot objects of the left element and of the middle one form connecting feet.
    for (CPO_QV* e : {left, middle}) {
        // This call creates the child in slot 3245/3453, so it must come before the line that
        // marks that child as forming a connecting foot.
        Util().SetzeVerbindungsFussOption(e);
        ChildInSlot(e, 3245, 3453)->AddLong(7900739, 1, true);
    }
    // Feet would normally bring the article AP-FU in slot 202345/224345. Setting them here lets
    // the test show that the connecting foot suppresses it.
    middle->AddLong(PID_PLINTH_OPTION_758, 1, true);

    BothPasses(middle);

    EXPECT_EQ(Label(ChildInSlot(middle, 20, 0)), "VF-LR");
    EXPECT_EQ(ChildInSlot(middle, 202345, 224345), nullptr) << "a connecting foot replaces the feet surcharge";
    EXPECT_EQ(middle->GetStringLocal(k568, ""), "ja");
}

// ----- clearance and classification ---------------------------------------------------------------------------------

TEST_F(TarvoTest, LowboardStandsUpToItsClearanceOtherClassesAreRaisedAboveTheFloor) {
    struct Case {
        QvLong classId;
        double z;
        std::vector<QvLong> options;
        bool standing;
    };
    // The limits are tested from both sides: without options a lowboard at 20 still stands and one
    // at 26 does not. At 60 the edge feet's 130 are enough, but the castors' 50 are not. The
    // hanging element is already raised at 1.
    const Case cases[] = {
        {klasse::TARVO_LOWBOARD, 20, {}, true},  {klasse::TARVO_LOWBOARD, 26, {}, false},
        {klasse::TARVO_HAENGEELEMENT, 1, {}, false},
        // Edge feet alone keep 130 mm of clearance, with castors only 50 mm count.
        {klasse::TARVO_LOWBOARD, 60, {PID_PLINTH_OPTION_834}, true}, {klasse::TARVO_LOWBOARD, 60, {PID_PLINTH_OPTION_834, PID_CASTORS}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.classId << " at z " << c.z);
        Host().ResetScene();
        CPO_QV* e = Tarvo(c.classId, {630, 450, 420}, {0, 0, c.z});
        for (QvLong id : c.options) e->AddLong(id, 1, true);
        // Only the early pass runs, because that pass already classifies the element.
        Util().SockeluebertragungTarvo(e, true, false);
        // A standing element has the plinth height and no wall text; a raised one with nothing around hangs.
        EXPECT_EQ(e->FeatureExistsFeatureLocal("FN_ZELVARO_KORPUS_SOCKELHOEHE_D"), c.standing);
        // rfind with position 0 tests for a prefix, since the bracketed suffix after the word
        // depends on the surroundings.
        EXPECT_EQ(Option504(e).rfind("wandhängend", 0) == 0, !c.standing) << Option504(e);
    }
}

// The element's bottom is at 500 and everything placed below is 500 high, so it rests exactly on
// it. Whether that counts as a stack is decided by the base type of the elements below.
TEST_F(TarvoTest, RaisedElementsOnARackOnFullCarriersOrOnTheWall) {
    struct Case {
        const char* name;
        const char* belowBase;  // base type of the two elements below; nullptr = a TARVO rack below
        const char* option504;
    };
    const Case cases[] = {
        {"on a TARVO rack", nullptr, "fussgestell"},
        {"on two elements on feet covering it", "fuesse", "gestapelt"},
        {"on two elements on glides", "fussgleiter", "gestapelt"},
        {"on two elements on a bridge", "BRIDGE", "gestapelt"},
        {"on two elements on a blade", "BLADE", "gestapelt"},
        {"on two elements on castors", "rollen", "gestapelt"},
        {"on two stacked elements", "gestapelt", "gestapelt"},
        {"edge feet below do not carry a stack", "edgefuss", "wandhängend (WG_WH)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 500});
        if (c.belowBase == nullptr) {
            Tarvo(klasse::TARVO_PO_GESTELL, {1260, 450, 500}, {0, 0, 0});
        } else {
            // Two elements of 630 cover the 1260 only together, so the cover has to be summed over
            // both neighbours.
            for (double x : {0.0, 630.0}) {
                // The base type is written directly instead of being produced by a transfer on the
                // lower elements, so each row controls exactly what the upper element finds.
                Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 500}, {x, 0, 0})->AddString(PID_BASE_TYPE, c.belowBase, true);
            }
        }
        // Only the upper element is refreshed, as it is the only one transferred here.
        RefreshSides({e});
        BothPasses(e);
        EXPECT_EQ(Option504(e), c.option504);
        // Unlike a standing element, a stacked, racked or wall-hung one keeps its height.
        EXPECT_DOUBLE_EQ(e->GetPosZ(), 500);
    }
}

// The element hangs at 1000 and ends at 1400. The suffix shows whether something partly supports
// it from below and whether a deep enough cover lies on top.
TEST_F(TarvoTest, WallHungSuffixFollowsWhatIsBelowAndAbove) {
    struct Case {
        const char* name;
        // A height of 1000 makes the lower element touch the bottom of the hanging one, and a
        // width of 600 out of 1260 leaves it only partly supported.
        std::optional<QvPoint3> below;  // dim of an element under it, at x 0
        QvLong aboveClass;              // 0 = nothing above
        double depth;
        bool musicBoard;
        const char* option504;
        std::vector<std::string> hints;
        // The default lets rows leave this out. Only the row with the narrower top unit gives a
        // width, 600 instead of the element's full 1260.
        double aboveWidth = 1260;
    };
    // The depth limit for the full cover is inclusive: 480 gives WG_WHSTW, while 481 falls back to
    // plain WG.
    const Case cases[] = {
        {"free, top unit above", std::nullopt, klasse::TARVO_AUFSATZELEMENT, 450, false, "wandhängend (WG)", {}},
        {"partly resting below", QvPoint3(600, 450, 1000), 0, 450, false, "wandhängend (WG_WH)", {}},
        {"partly resting below, a narrower top unit above", QvPoint3(600, 450, 1000), klasse::TARVO_AUFSATZELEMENT, 450,
         false, "wandhängend (WG_WH)", {}, 600},
        {"full cover above, 480 deep", std::nullopt, klasse::TARVO_HAENGEELEMENT, 480, false, "wandhängend (WG_WHSTW)", {}},
        {"full cover above, 481 deep", std::nullopt, klasse::TARVO_HAENGEELEMENT, 481, false, "wandhängend (WG)", {}},
        {"music board on something", QvPoint3(600, 450, 1000), 0, 450, true, "wandhängend/gestapelt (WG_ST)", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Tarvo(klasse::TARVO_HAENGEELEMENT, {1260, c.depth, 400}, {0, 0, 1000});
        if (c.musicBoard) e->F_SL("FN_ZELVARO_IST_MUSICBOARD_L", 1);
        if (c.below) Tarvo(klasse::TARVO_LOWBOARD, *c.below, {0, 0, 0});
        // 1400 is the element's bottom at 1000 plus its height of 400, so the upper element
        // touches it without a gap.
        if (c.aboveClass != 0) Tarvo(c.aboveClass, {c.aboveWidth, c.depth, 300}, {0, 0, 1400});
        RefreshSides({e});

        // Both flags are set, so one call does the work of the early and the late pass.
        Util().SockeluebertragungTarvo(e, true, true);

        EXPECT_EQ(Option504(e), c.option504);
        // The set-up keyword stays "_W" for each suffix, including the music board's mixed hanging
        // and stacked text.
        EXPECT_EQ(e->F_GS("FN_ZELVARO_AUFSTELLART_S", ""), "_W");
        EXPECT_EQ(e->GetStringLocal(7900755, ""), e->GetStringLocal(zelvaro_rules::PID_SETUP_KEYWORD, ""));
        EXPECT_EQ(HintsOf(e), c.hints);
        // The text must equal the first row's name. If that row is renamed without this line, the
        // graphic and surcharge checks no longer run. The std::string makes the comparison one of
        // characters and not of pointers.
        if (std::string(c.name) == "free, top unit above") {
            EXPECT_EQ(Label(ChildInSlot(e, 184, 946)), "WG-GRAFIK");
            EXPECT_EQ(Article(ChildInSlot(e, 435, 3454)), "APTW-WA");
            EXPECT_EQ(Label(ChildInSlot(e, 347, 36190)), "APTW-WA");
        }
    }
}

// The lower element is marked as stacked and the upper one as a music board of both kinds. The
// hint list is compared as a whole, so the order 51 before 52 counts too.
TEST_F(TarvoTest, MusicBoardsOnStackedElementsRaiseTheirHints) {
    CPO_QV* below = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 1000}, {0, 0, 0});
    below->F_SL("FN_ZELVARO_IST_GESTAPELT_L", 1);
    CPO_QV* e = Tarvo(klasse::TARVO_HAENGEELEMENT, {1260, 450, 300}, {0, 0, 1000});
    e->F_SL("FN_ZELVARO_IST_MUSICBOARD_L", 1);
    e->F_SL("FN_ZELVARO_IST_MUSICBOARD_XTA_L", 1);
    RefreshSides({e});
    Util().SockeluebertragungTarvo(e, true, true);
    EXPECT_EQ(HintsOf(e), (Strings{"51", "52"}));
}

// ----- heights ----------------------------------------------------------------------------------------------------

TEST_F(TarvoTest, NewlyWallHungElementJumpsTo200AndHangsInTheSamePass) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 420}, {0, 0, 0});
    Util().SockeluebertragungTarvo(e, true, false);  // first pass: no history, nothing moves
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 25);
    e->AddLong(zelvaro_rules::PID_WANDHAENGEND, 1, true);
    Util().SockeluebertragungTarvo(e, true, false);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 200);
    EXPECT_EQ(Option504(e), "wandhängend (WG)");
    // The first call wrote this height for the standing element, so hanging it has to remove the
    // value again.
    EXPECT_FALSE(e->FeatureExistsFeatureLocal("FN_ZELVARO_KORPUS_SOCKELHOEHE_D"));
}

TEST_F(TarvoTest, TopUnitsFollowThePlinthDownWithTheElement) {
    SetUpLowboardWithTopUnit();
    lowboard->AddLong(PID_CASTORS, 1, true);
    BothPasses(lowboard);
    // The later steps start from these heights, so a wrong value stops the test here.
    ASSERT_DOUBLE_EQ(lowboard->GetPosZ(), 50);
    ASSERT_DOUBLE_EQ(top->GetPosZ(), 470);

    // Castors off, feet on: 50 mm is within the feet's clearance, so the element stands on its 30 mm feet.
    Host().BeginCycle();
    lowboard->DelLong(PID_CASTORS);
    lowboard->AddLong(PID_PLINTH_OPTION_758, 1, true);
    BothPasses(lowboard);
    EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), 30);
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 450) << "the top unit stays seated on the element";

    // Feet off with a transfer request: the element goes back to the floor first and onto its glides.
    Host().BeginCycle();
    lowboard->DelLong(PID_PLINTH_OPTION_758);
    // Glides hold a lowboard only up to 25, so by height alone one at 30 would count as raised.
    // The request brings it down first, and it ends at 25 with the top unit at 25 + 420 = 445.
    lowboard->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);
    BothPasses(lowboard);
    EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), 25);
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 445);
}

TEST_F(TarvoTest, NoHeightChangeInTheEarlyPassOfADrop) {
    SetUpLowboardWithTopUnit();
    // This temporary value marks the drop. With it the early call leaves both elements alone, and
    // the late call raises the lowboard to its 25.
    lowboard->AddLongTemp(21220, 1);
    Util().SockeluebertragungTarvo(lowboard, true, false);
    EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), 0);
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 420);
    Util().SockeluebertragungTarvo(lowboard, false, true);
    EXPECT_DOUBLE_EQ(lowboard->GetPosZ(), 25);
}

TEST_F(TarvoTest, TopUnitThatLostContactIsSeatedAgain) {
    SetUpLowboardWithTopUnit();
    Util().SockeluebertragungTarvo(lowboard, true, false);  // remembers the top unit
    // From here on, the GUID stored by the early pass is the only link to the top unit, so the
    // test stops if it is missing.
    ASSERT_EQ(lowboard->GetStringLocal(7900869, ""), top->GetGUID());
    top->SetPosZ(900);
    // Moving the top unit alone would leave it listed as an upper neighbour. With the table
    // emptied, the late pass has to find it through the stored GUID.
    lowboard->GetTableContainer()->GetTablePointer("Nachbarn_oben")->Reset();
    // The late pass puts the top unit on the lowboard at 25 + 420 = 445 and then drops the stored
    // GUID, so it acts only once.
    Util().SockeluebertragungTarvo(lowboard, false, true);
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 445);
    EXPECT_FALSE(lowboard->ExistsStringLocal(7900869));
}

// ----- bridge rows ------------------------------------------------------------------------------------------------

TEST_F(TarvoTest, BridgeRowLeaderCarriesThePlinthAndSurchargeOfTheWholeRow) {
    std::vector<CPO_QV*> row;
    for (double x : {0.0, 630.0, 1260.0}) {
        CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {x, 0, 0});
        e->AddLong(PID_PLINTH_OPTION_803, 1, true);
        e->AddString(k504, "BRIDGE", true);  // the option value the plan holds
        row.push_back(e);
    }
    RefreshSides({row[0], row[1], row[2]});
    // The early passes write each element's base type, which the row walk reads.
    for (CPO_QV* e : row) Util().SockeluebertragungTarvo(e, true, false);
    // The late passes must wait until the whole row has had its early pass. With both passes run
    // element by element, the leader would be finished before its followers had a base type.
    for (CPO_QV* e : row) Util().SockeluebertragungTarvo(e, false, true);

    const CPO_QV* plinth = ChildInSlot(row[0], 20, 0);
    ASSERT_NE(plinth, nullptr);
    EXPECT_EQ(Label(plinth), "BR-LONG");
    // The plinth spans the row: 3 x 630 = 1890.
    EXPECT_DOUBLE_EQ(plinth->GetDimX(), 1890);
    const CPO_QV* surcharge = ChildInSlot(row[0], 5646, 4992);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(Article(surcharge), "BR-LONG");
    EXPECT_TRUE(surcharge->IfIsKey(7900753));
    EXPECT_DOUBLE_EQ(surcharge->GetDoubleLocal(10793, 0.0), 335.0);
    EXPECT_EQ(surcharge->GetStringLocal(k506, ""), "AM_SW");
    EXPECT_EQ(ErpTexts(surcharge), Strings{"Sockelfarbe: Schwarz (35,-)"});
    for (CPO_QV* follower : {row[1], row[2]}) {
        EXPECT_EQ(ChildInSlot(follower, 20, 0), nullptr);
        EXPECT_EQ(ChildInSlot(follower, 5646, 4992), nullptr);
    }
}

// The row claims contact over the full height of 420 and depth of 450, but its GUID belongs to no
// object. If it counted, the element would be a follower without a plinth child, so the short
// bridge shows that it leads its own row.
TEST_F(TarvoTest, LeftRowOfAGoneObjectDoesNotMakeAFollower) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {0, 0, 0});
    e->AddLong(PID_PLINTH_OPTION_803, 1, true);
    WriteRow(e, "Nachbarn_links", {"{DEADBEEF-0000-0000-0000-000000000000}", 0, 420, 0, 450});
    BothPasses(e);
    EXPECT_EQ(Label(ChildInSlot(e, 20, 0)), "BR-SHORT");
}

TEST_F(TarvoTest, AluminiumWithBridgeRaisesNinetyInBothPlaces) {
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {0, 0, 0});
    e->AddLong(PID_PLINTH_OPTION_803, 1, true);
    e->AddString(k504, "BRIDGE", true);
    e->AddString(k506, "AM_ALU", true);
    Util().SockeluebertragungTarvo(e, true, false);
    // Equal hints are not merged. The two entries prove that both checks fired in this one pass.
    EXPECT_EQ(HintsOf(e), (Strings{"90", "90"}));
}

// ----- group copy -------------------------------------------------------------------------------------------------

TEST_F(TarvoTest, GroupCopyReachesEveryMemberButTheHighestObjectOnlyWhenRequested) {
    // The combination is the parent of the three members and so their highest object.
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {1890, 450, 420}});
    std::vector<CPO_QV*> members;
    for (double x : {0.0, 630.0, 1260.0}) {
        members.push_back(Tarvo(klasse::TARVO_LOWBOARD, {630, 450, 420}, {x, 0, 0}, combination));
    }
    CPO_QV* source = members[0];
    CQxStringDataTable* group = source->GetTableContainer()->GetTablePointer("POGroup");
    // Writing at the current row count appends a row. Only the source gets the table, so the copy
    // starts from there.
    for (CPO_QV* m : members) group->Set(0, group->GetRowCount(), m->GetGUID());
    // The combination is listed on purpose: being in the group table must not be enough to receive
    // the options.
    group->Set(0, group->GetRowCount(), combination->GetGUID());
    source->AddLong(PID_CASTORS, 1, true);
    source->AddLong(PID_PLINTH_OPTION_893, 1, true);

    Util().SockeluebertragungTarvo(source, true, false);
    // The fallback -1 tells a missing option from one copied as 0.
    EXPECT_EQ(members[1]->GetLongLocal(PID_CASTORS, -1), -1) << "no request, no copy";

    source->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);
    Util().SockeluebertragungTarvo(source, true, false);
    for (CPO_QV* m : members) {
        EXPECT_EQ(m->GetLongLocal(PID_CASTORS, -1), 1);
        EXPECT_EQ(m->GetLongLocal(PID_PLINTH_OPTION_893, -1), 1);
        // This option is not set on the source and arrives as 0, so the copy also switches off
        // what the source does not have.
        EXPECT_EQ(m->GetLongLocal(PID_PLINTH_OPTION_834, -1), 0);
        // The source is one of the members and gets this mark as well.
        EXPECT_EQ(m->GetLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_RECEIVED, 0), 1);
    }
    EXPECT_FALSE(combination->ExistsLongLocal(PID_CASTORS)) << "the highest object receives nothing";

    // The late pass of the source ends the transfer by deleting both marks, so the next early pass
    // does not copy again.
    Util().SockeluebertragungTarvo(source, false, true);
    EXPECT_FALSE(source->ExistsLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST));
    EXPECT_FALSE(source->ExistsLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_RECEIVED));
}

// ----- castors ----------------------------------------------------------------------------------------------------

TEST_F(TarvoTest, CastorStackHeightCountsEachObjectOnceAndOnlyAgainstAGivenLimit) {
    // 400 on castors, two 300 units beside each other on it, one 500 unit resting on both of them.
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 400}, {0, 0, 0});
    CPO_QV* a = Tarvo(klasse::TARVO_AUFSATZELEMENT, {630, 450, 300}, {0, 0, 400});
    CPO_QV* b = Tarvo(klasse::TARVO_AUFSATZELEMENT, {630, 450, 300}, {630, 0, 400});
    CPO_QV* c = Tarvo(klasse::TARVO_AUFSATZELEMENT, {1260, 450, 500}, {0, 0, 700});
    RefreshSides({e, a, b, c});
    // The walk adds to this variable by reference and also returns the total, so it must start at
    // 0.
    double height = 0.0;
    EXPECT_DOUBLE_EQ(Util().CheckRollenGesamtHoeheRekursiv(e, height), 1500);
    EXPECT_DOUBLE_EQ(height, 1500);

    // The castors come only now, because the height walk works without them while the hint needs
    // them.
    e->AddLong(PID_CASTORS, 1, true);
    Util().SockeluebertragungTarvo(e, true, false);
    EXPECT_EQ(HintsOf(e), Strings{"47"});
}

// A missing limit means no check at all. If it were read as 0, the 400 of this element would
// exceed it and raise hint 47.
TEST_F(TarvoTest, CastorStackWithoutALimitInTheCatalogueRaisesNothing) {
    LoadCatalogue(PlinthCatalogue(false));
    CPO_QV* e = Tarvo(klasse::TARVO_LOWBOARD, {1260, 450, 400}, {0, 0, 0});
    e->AddLong(PID_CASTORS, 1, true);
    Util().SockeluebertragungTarvo(e, true, false);
    EXPECT_TRUE(HintsOf(e).empty());
}

TEST_F(TarvoTest, SwitchingCastorsOffTakesTheirSurchargeOutOfTheOrder) {
    SetUpLowboardWithTopUnit();
    lowboard->AddLong(PID_CASTORS, 1, true);
    BothPasses(lowboard);
    ASSERT_EQ(Article(ChildInSlot(lowboard, 202345, 224345)), "AP-RO");

    Host().BeginCycle();
    lowboard->DelLong(PID_CASTORS);
    BothPasses(lowboard);
    const CPO_QV* position = ChildInSlot(lowboard, 202345, 224345);
    // The position is emptied and not deleted, so code that looks for surcharges must test the
    // article and not just whether the child exists.
    ASSERT_NE(position, nullptr) << "the child stays";
    EXPECT_EQ(Article(position), "");
}

}  // namespace
}  // namespace plinth_test
