// Hinge side of door and flap carcasses: the side handed to the host's front change, the side taken back and
// remembered, the hinge execution that follows it, the flap's upward turn when mounted high, and the fittings asked
// to reload their defaults after a front changed sides.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace {

// The three side values kShownSide, kHandedSide and PID_HINGE_SIDE hold one and the same side once
// a run is over; the case tables below settle which of them decides when they disagree at the
// start.
constexpr QvLong kShownSide = 10503;
constexpr QvLong kHandedSide = 10529;
// Matters to a flap only while it is non-empty. The run leaves an empty text behind instead of
// removing the entry, so a used-up front and one that never existed can be told apart.
constexpr QvLong kViewerFront = 10580;
// Must equal the id of option 503 in the catalogue below. The number serves twice: as the string
// id that holds the execution text and as a key added to the carcass.
constexpr QvLong kHingeOption = 7950503;
constexpr QvLong kFittingKey = 100030;
constexpr QvLong kReloadDefaults = 14452;

// The switch height of 1000.0 and the option for "TARVO" are the two inputs the expectations
// depend on. A program missing from "options" has no id for option 503, which a later test uses on
// purpose.
const std::string kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_KLAPPENWECHSEL_PZ_OBEN_D": [ { "keys": ["SYSTEM", ""], "value": 1000.0 } ]
  },
  "options": { "TARVO": { "503": { "id": 7950503, "default": "" } } }
})";

// What a hinge carcass starts from; "-" leaves the value unset.
struct Start {
    // A marker other than the empty text is needed because an empty value is a case of its own: a
    // viewer front set to "" must behave as if none were pending.
    std::string shown = "-";
    std::string remembered = "-";
    std::string handed = "-";
    std::string viewerFront = "-";
};

// The catalogue is loaded once per test, while the case loops reset the scene themselves and load
// nothing again. The expected execution texts therefore rely on the catalogue outlasting
// Host().ResetScene().
class HingeSideTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    // The height becomes the z position of a carcass without a parent, so it is itself the topmost
    // object whose height the flap tests compare with the switch.
    static CPO_QV* Carcass(const Start& start, double height = 0.0) {
        CPO_QV* carcass = Place(klasse::KORPUS).Dim({600, 400, 500}).At({0, 0, height}).Program("TARVO");
        const std::pair<QvLong, std::string> values[] = {{kShownSide, start.shown},
                                                         {PID_HINGE_SIDE, start.remembered},
                                                         {kHandedSide, start.handed},
                                                         {kViewerFront, start.viewerFront}};
        for (const auto& [id, value] : values) {
            if (value != "-") carcass->AddString(id, value);
        }
        return carcass;
    }

    // The text the host's front change was handed, as it recorded the call.
    static std::string HandedToHost() {
        // The start text keeps "never called" apart from a call with an empty side, which is a
        // valid expectation when no side is set anywhere.
        std::string handed = "(not called)";
        for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
            // There is no break, so a later call overwrites an earlier one and the result is the
            // side of the last front change recorded.
            if (call.function == "ClTools::FrontAnschlagWechselEinzelFront") handed = call.args.at(0);
        }
        return handed;
    }
};

// For a door, a side already handed over wins, then the remembered one, then the shown one. With
// none of them the host is handed "" and the door still ends up with "L", which is why the handed
// and final sides are separate columns.
TEST_F(HingeSideTest, DoorTakesTheSideTheHostLeavesAndPricesIt) {
    struct Case {
        const char* name;
        Start start;
        bool doubleDoor;
        std::string handed;
        std::string side;
        std::string execution;
    };
    const Case cases[] = {
        {"no side anywhere", {}, false, "", "L", "TARVO_ANSCHLAG_L"},
        {"side the host shows", {.shown = "R"}, false, "R", "R", "TARVO_ANSCHLAG_R"},
        {"remembered side wins over the shown one", {.shown = "R", .remembered = "L"}, false, "L", "L",
         "TARVO_ANSCHLAG_L"},
        {"a side already handed over stays", {.remembered = "L", .handed = "R"}, false, "R", "R", "TARVO_ANSCHLAG_R"},
        {"double door whatever the side", {.remembered = "R"}, true, "R", "R", "TARVO_ANSCHLAG_LR"},
        {"double door without a side", {}, true, "", "L", "TARVO_ANSCHLAG_LR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* door = Carcass(c.start);
        // Has to be set before the run, because it replaces the side in the execution text: a door
        // with side "R" keeps "R" in its side values but gets "TARVO_ANSCHLAG_LR".
        if (c.doubleDoor) door->F_SL(FN_ZELVARO_DOPPEL_DREHTUERKORPUS_L, 1);

        Util().Anschlagwechsel(door);

        EXPECT_EQ(HandedToHost(), c.handed);
        // The fallback "?" is no valid side, so a value that was not written fails the comparison.
        for (const QvLong id : {kShownSide, kHandedSide, PID_HINGE_SIDE}) EXPECT_EQ(door->GetStringLocal(id, "?"), c.side);
        EXPECT_EQ(door->F_GS(FN_ZELVARO_ANSCHLAG_DT_S, "?"), c.side);
        EXPECT_EQ(door->GetStringLocal(kHingeOption, "?"), c.execution);
        EXPECT_TRUE(door->IfIsKey(kHingeOption));
        EXPECT_FALSE(door->ExistsStringLocal(PID_FLAP_HINGE)) << "a door has no opening";
    }
}

// A flap ranks its sources differently from a door: a non-empty viewer front first, then the
// remembered side, then the shown one. An earlier handed side does not count, so remembered "L"
// with handed "R" gives "L". Only the exact text "R" opens as "O"; "r" and "RR" are passed on
// unchanged but open as "U".
TEST_F(HingeSideTest, FlapHandsOverItsCurrentSideUnlessAViewerFrontIsPending) {
    struct Case {
        const char* name;
        Start start;
        std::string handed;
        std::string side;
        std::string opening;
    };
    const Case cases[] = {
        {"no side anywhere", {}, "", "L", "U"},
        {"a side handed over before is overwritten", {.remembered = "L", .handed = "R"}, "L", "L", "U"},
        {"pending viewer front decides", {.remembered = "L", .handed = "L", .viewerFront = "R"}, "R", "R", "O"},
        {"an empty viewer front is not pending", {.shown = "R", .viewerFront = ""}, "R", "R", "O"},
        {"lower-case side", {.remembered = "r"}, "r", "r", "U"},
        {"doubled side", {.remembered = "RR"}, "RR", "RR", "U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* flap = Carcass(c.start);

        Util().Anschlagwechsel_Klappe(flap);

        EXPECT_EQ(HandedToHost(), c.handed);
        for (const QvLong id : {kShownSide, kHandedSide, PID_HINGE_SIDE}) EXPECT_EQ(flap->GetStringLocal(id, "?"), c.side);
        // Start values "R" and "" both end as "", while "-" was never stored and so must still
        // yield the fallback "(none)".
        EXPECT_EQ(flap->GetStringLocal(kViewerFront, "(none)"), c.start.viewerFront == "-" ? "(none)" : "")
            << "a pending front is used up";
        // The execution ends in the opening, not in the side: side "R" gives "TARVO_ANSCHLAG_O".
        EXPECT_EQ(flap->GetStringLocal(kHingeOption, "?"), "TARVO_ANSCHLAG_" + c.opening);
        EXPECT_EQ(flap->GetStringLocal(PID_FLAP_HINGE, "?"), c.opening);
        EXPECT_FALSE(flap->FeatureExistsFeatureLocal(FN_ZELVARO_ANSCHLAG_DT_S)) << "a flap writes no door side";
    }
}

// The first run remembers "R" from the shown side. From then on the shown side is "L" before each
// run, so the result would flip if the shown side ranked above the remembered one.
TEST_F(HingeSideTest, SideStaysTheSameOverRepeatedRuns) {
    CPO_QV* door = Carcass({.shown = "R"});
    CPO_QV* flap = Carcass({.shown = "R"});
    for (int run = 0; run < 3; ++run) {
        Util().Anschlagwechsel(door);
        Util().Anschlagwechsel_Klappe(flap);
        // The host showing another side later does not move a remembered front.
        door->AddString(kShownSide, "L");
        flap->AddString(kShownSide, "L");
    }
    EXPECT_EQ(door->GetStringLocal(PID_HINGE_SIDE), "R");
    EXPECT_EQ(flap->GetStringLocal(PID_HINGE_SIDE), "R");
    EXPECT_EQ(flap->GetStringLocal(PID_FLAP_HINGE), "O");
}

// The comparison is strict: 1000.5 lies above the switch height of 1000.0 and turns the flap,
// 1000.0 itself does not.
TEST_F(HingeSideTest, HighFlapOpensUpwardsOnlyOnTheFirstRunThatSeesIt) {
    struct Case {
        const char* name;
        double height;
        bool turned;
    };
    const Case cases[] = {
        {"top object above the switch height", 1000.5, true},
        {"exactly at the switch height", 1000.0, false},
        {"below it", 400.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        // The side is remembered on the parent and the flap gets none. Both "L" and a missing side
        // open as "U", so an "O" can only come from the height.
        CPO_QV* carcass = Carcass({.remembered = "L"}, c.height);
        // The flap carcass sits in its planning object; the height that counts is the planning object's.
        CPO_QV* flap = Place(klasse::KORPUS, carcass).At({0, 0, 0}).Program("TARVO");

        Util().Anschlagwechsel_Klappe(flap);
        EXPECT_EQ(flap->GetStringLocal(PID_FLAP_HINGE), c.turned ? "O" : "U");
        EXPECT_EQ(flap->GetStringLocal(kHingeOption), c.turned ? "TARVO_ANSCHLAG_O" : "TARVO_ANSCHLAG_U");
        // The mark outlives the turn. It is still 1 after the second run although the opening is
        // back at "U", and that is how a later run knows the flap was already turned.
        EXPECT_EQ(flap->GetLongLocal(PID_FLAP_TURNED_UP, 0), c.turned ? 1 : 0);

        // The turn lasts one run: the next run takes the opening from the side again.
        Util().Anschlagwechsel_Klappe(flap);
        EXPECT_EQ(flap->GetStringLocal(PID_FLAP_HINGE), "U");
        EXPECT_EQ(flap->GetLongLocal(PID_FLAP_TURNED_UP, 0), c.turned ? 1 : 0);
    }
}

TEST_F(HingeSideTest, WithoutTheSwitchEveryRaisedTopObjectCountsAsHigh) {
    // This load has to displace the switch constant from SetUp; with 1000.0 still in force the
    // flap at 0.5 would open as "U". Without the constant the limit acts as 0, and a flap at
    // exactly 0 is not above it.
    LoadCatalogue(R"({ "manufacturer": "zelvaro",
                       "options": { "TARVO": { "503": { "id": 7950503, "default": "" } } } })");
    CPO_QV* onFloor = Carcass({});
    CPO_QV* raised = Carcass({}, 0.5);
    Util().Anschlagwechsel_Klappe(onFloor);
    Util().Anschlagwechsel_Klappe(raised);
    EXPECT_EQ(onFloor->GetStringLocal(PID_FLAP_HINGE), "U");
    EXPECT_EQ(raised->GetStringLocal(PID_FLAP_HINGE), "O");
}

TEST_F(HingeSideTest, WithoutAnOptionIdTheExecutionIsStoredNowhere) {
    // A program without option 503: its key is 0, which names nothing, so neither key nor execution is written.
    CPO_QV* door = Carcass({.shown = "R"});
    // Takes the place of the program given by Carcass. "OTHER" is not listed under "options", so
    // the lookup of option 503 finds no id.
    door->AddString(10500, "OTHER");
    CPO_QV* flap = Carcass({});
    flap->AddString(10500, "OTHER");

    Util().Anschlagwechsel(door);
    EXPECT_FALSE(door->ExistsStringLocal(0));
    EXPECT_FALSE(door->IfIsKey(0));
    Util().Anschlagwechsel_Klappe(flap);
    EXPECT_FALSE(flap->ExistsStringLocal(0));
    EXPECT_FALSE(flap->IfIsKey(0));
    EXPECT_EQ(flap->GetStringLocal(PID_FLAP_HINGE, "?"), "U") << "the flap's hinge is still noted";
}

// A fitting must pass two checks, the fitting key and the compartment number, where -1 accepts
// every number. The mark to reload is the long kReloadDefaults set to 1.
TEST_F(HingeSideTest, FittingsOfTheChangedCompartmentReloadTheirDefaults) {
    struct Case {
        const char* name;
        QvLong compartment;
        bool first;
        bool second;
        bool withoutNumber;
    };
    const Case cases[] = {
        {"every compartment", -1, true, true, true},
        {"compartment 2", 2, false, true, false},
        {"compartment 0 takes the fittings without a number", 0, false, false, true},
        {"no such compartment", 7, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* carcass = Carcass({});
        CPO_QV* first = Place(5001, carcass);
        CPO_QV* holder = Place(5002, carcass);
        // Sits one level deeper than the others, so the search has to go through the whole tree
        // and not just the direct children.
        CPO_QV* second = Place(5001, holder);
        CPO_QV* withoutNumber = Place(5001, carcass);
        CPO_QV* noFitting = Place(5001, carcass);
        for (CPO_QV* fitting : {first, second, withoutNumber}) fitting->AddKey(kFittingKey);
        Host().SetAssemblyValue(first, "7900879", QvLong{1});
        Host().SetAssemblyValue(second, "7900879", QvLong{2});
        // Has the number of compartment 2 but not the fitting key, so it would be marked if the
        // number alone decided.
        Host().SetAssemblyValue(noFitting, "7900879", QvLong{2});
        CPO_QV* elsewhere = Place(5001);
        elsewhere->AddKey(kFittingKey);

        // Asked from a front deep inside the carcass: the search starts at its topmost planning object.
        Util().LoadDefaultFittingsOnFrontChangeSide(second, c.compartment);

        EXPECT_EQ(first->GetLongLocal(kReloadDefaults, 0), c.first ? 1 : 0);
        EXPECT_EQ(second->GetLongLocal(kReloadDefaults, 0), c.second ? 1 : 0);
        EXPECT_EQ(withoutNumber->GetLongLocal(kReloadDefaults, 0), c.withoutNumber ? 1 : 0);
        EXPECT_FALSE(noFitting->ExistsLongLocal(kReloadDefaults)) << "not a fitting";
        EXPECT_FALSE(elsewhere->ExistsLongLocal(kReloadDefaults)) << "under another planning object";
    }
}

TEST_F(HingeSideTest, ResettingFrontMessagesRerunsTheTopmostObject) {
    // The front is placed below the carcass and the reset is asked from the front, so the extra
    // run must reach the carcass through its parent.
    CPO_QV* carcass = Carcass({});
    CPO_QV* front = Place(5001, carcass);
    // Read after the scene is built, so that runs caused by placing the objects do not count
    // towards the one expected.
    const QvLong before = Runs(carcass);
    Util().ResetFrontMessages(front);
    EXPECT_EQ(Runs(carcass), before + 1);
}

}  // namespace
