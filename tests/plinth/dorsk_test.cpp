// Lowboards in a DORSK combination: lifted onto their plinth once, moved onto a changed base, hanging on the wall
// when left above it, with the plinth child and the "_dorsk" surcharge position.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace {

using namespace plinth_test;
using namespace atrivo::test;

// Holds ids separated by "#". The transfer removes the values they name and then the list itself.
constexpr QvLong kLoeschliste = 7900806;
// An explicit base such as "kufe". It wins over the option flags but loses to a model switch, and
// hanging empties it without removing it.
constexpr QvLong kSockelwahl = 7900745;
constexpr QvLong kHoeheMin = 10700;
constexpr QvLong kHoeheMax = 10701;

// The extra switches are spliced in front of the last entry of their list, so a non-empty text has
// to end with a comma or the JSON breaks. Each base has its own height, which lets a test
// recognise the base from the element's z.
std::string DorskCatalogue(QvLong optional, const std::string& extraSwitches = "") {
    return R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["fuesse", ""], "value": 30.0 }, { "keys": ["fussgestell", ""], "value": 100.0 },
                                   { "keys": ["rollen", ""], "value": 50.0 }, { "keys": ["edgefuss", ""], "value": 130.0 },
                                   { "keys": ["kufe", ""], "value": 70.0 } ],
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "fuesse" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["DORSK-EDGE", "504"], "value": "edgefuss" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ )" + extraSwitches + R"(
      { "keys": ["AUFSTELLART_OPTIONAL_WANDHAENGEND", ""], "value": )" + std::to_string(optional) + R"( } ]
  },
  "rangeTables": { "VESK-aufpreise": [
    { "row": "fuesse_dorsk", "ranges": [[0, 2000], null], "value": "DO-FU" },
    { "row": "fussgestell_dorsk", "ranges": [null, null], "value": "DO-FG" },
    { "row": "rollen_dorsk", "ranges": [null, null], "value": "DO-RO" },
    { "row": "edgefuss_dorsk", "ranges": [null, null], "value": "DO-ED" },
    { "row": "kufe_dorsk", "ranges": [null, null], "value": "DO-KU" } ] },
  "articles": { "VESK": { "DO-FU": { "base": { "9": 1200, "13": 400, "11": 30 } } } }
})";
}

// The default configuration has the optional wall-hung switch at 0. Tests that need 1 or further
// switches call Configure again before they place the element.
class DorskTest : public PlinthTest {
protected:
    void SetUp() override {
        PlinthTest::SetUp();
        Configure(0);
    }
    static void Configure(QvLong optional, const std::string& extraSwitches = "") {
        LoadCatalogue(DorskCatalogue(optional, extraSwitches));
    }
    // A VESKA lowboard of the DORSK combination at that height.
    static CPO_QV* Lowboard(double z, const std::string& program = "VESK", const std::string& model = "DORSK-1") {
        // The z given here is what decides between standing and hanging, so each test chooses it
        // on purpose. The model text is also a key in the switch tables.
        CPO_QV* e = Element(klasse::VESKA_LOWBOARD, {1200, 400, 500}, {0, 0, z});
        e->AddString(10499, "zelvaro", true);
        e->AddString(10500, program, true);
        e->AddString(10501, model, true);
        return e;
    }
    // One evaluation of the element's transfer.
    static void Transfer(CPO_QV* e) {
        // Every transfer counts as an evaluation of its own. A surcharge position left over from
        // an earlier cycle then no longer yields an article, which the test of the raised element
        // relies on.
        Host().BeginCycle();
        Util().SockeluebertragungDorsk(e);
    }
    static double Z(const CPO_QV* e) { return e->GetP1w()[2]; }
};

// From z 0 with the standard "fuesse" the element rises by the catalogue height to 30. The plinth
// child hangs at -30 below it and so ends on the floor again.
TEST_F(DorskTest, ANewElementIsLiftedOntoItsPlinthOnce) {
    CPO_QV* e = Lowboard(0);
    Transfer(e);
    EXPECT_DOUBLE_EQ(Z(e), 30.0);
    // The key stays known while its value is gone. That pair is the lasting sign of a lift already
    // done, and other tests recreate it with AddKey alone.
    EXPECT_TRUE(e->IfIsKey(PID_PLINTH_LIFT_PENDING));
    EXPECT_FALSE(e->ExistsLong(PID_PLINTH_LIFT_PENDING)) << "the lift happens once";
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "fuesse");
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(kHoeheMin, -1), 30.0);

    CPO_QV* sockel = ChildInSlot(e, 20, 0);
    ASSERT_NE(sockel, nullptr);
    EXPECT_EQ(Label(sockel), "DO-FU");
    EXPECT_DOUBLE_EQ(sockel->GetDimZ(), 30.0);
    EXPECT_DOUBLE_EQ(sockel->GetPosZ(), -30.0);
    CPO_QV* position = ChildInSlot(e, 75, 9842);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(Article(position), "DO-FU");
    EXPECT_EQ(position->GetLongLocalTemp(2010, 0), 1);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(2030, 0), 1200.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(2040, 0), 400.0);
    EXPECT_DOUBLE_EQ(position->GetDoubleLocalTemp(2050, 0), 30.0);
    EXPECT_EQ(position->GetLongLocalTemp(2020, -1), 0);
    // The LUMBRA colour surcharge does store its owner's GUID under this id, so the two kinds of
    // position must not be treated alike.
    EXPECT_EQ(position->GetStringLocal(11580, ""), "") << "no owner GUID on a DORSK position";

    // Placed high up later: the pending lift is gone, so it is not pulled down again.
    e->SetPosZ(400);
    e->AddLong(PID_PLINTH_LIFT_PENDING, 1, true);
    Transfer(e);
    EXPECT_TRUE(e->ExistsLong(PID_PLINTH_LIFT_PENDING)) << "ph below z: the pending lift stays";
}

TEST_F(DorskTest, DraggedUpItHangsWithOptionsOffAndNoSurchargeCollected) {
    CPO_QV* e = Lowboard(0);
    Transfer(e);
    // Makes sure a surcharge existed while the element stood. Otherwise the empty article at the
    // end would prove nothing.
    ASSERT_EQ(Article(ChildInSlot(e, 75, 9842)), "DO-FU");

    e->SetPosZ(400);
    Transfer(e);
    EXPECT_DOUBLE_EQ(Z(e), 400.0) << "a wall-hung element keeps its height";
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "wandhaengend");
    for (QvLong id : {PID_CASTORS, PID_PLINTH_OPTION_803, PID_PLINTH_OPTION_758}) {
        // The options must be stored as 0 and not removed, which is why existence is checked
        // before the value.
        EXPECT_TRUE(e->ExistsLong(id)) << id;
        EXPECT_EQ(e->GetLongLocal(id, -1), 0) << id;
    }
    EXPECT_TRUE(e->ExistsStringLocal(kSockelwahl));
    EXPECT_EQ(e->GetStringLocal(kSockelwahl, "?"), "");
    // The children of the standing element stay, but its surcharge no longer reaches the order.
    EXPECT_EQ(Article(ChildInSlot(e, 75, 9842)), "");
}

// No earlier transfer has stored a standing base here, so neither child is created, unlike the
// dragged element, which keeps those it had.
TEST_F(DorskTest, ANewElementHighUpHangsAtOnce) {
    CPO_QV* e = Lowboard(400);
    Transfer(e);
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "wandhaengend");
    EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
    EXPECT_EQ(ChildInSlot(e, 75, 9842), nullptr);
}

// The stored base is "fuesse" in each case, so the option is the change. At 150 the foot frame
// pulls the element down to 100, at 80 castors lower it to 50, and at 60 the last option leaves
// the height and makes it hang.
TEST_F(DorskTest, AChangedBaseMovesTheElementOntoIt) {
    struct Case {
        QvLong option;
        double z;
        double expected;
        const char* base;
    } cases[] = {
        {PID_PLINTH_OPTION_803, 0, 100, "fussgestell"},    // foot frame switched on: up to 100
        {PID_PLINTH_OPTION_803, 150, 100, "fussgestell"},  // a foot frame always sets the element on it
        {PID_CASTORS, 80, 50, "rollen"},         // castors lower a raised element
        {PID_PLINTH_OPTION_758, 60, 60, "wandhaengend"},   // feet were the base already: it hangs
    };
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard(c.z);
        // The key without a value says the first lift is over. The movement seen below then comes
        // from the change of base alone.
        e->AddKey(PID_PLINTH_LIFT_PENDING);  // lifted before
        e->AddString(PID_BASE_TYPE, "fuesse", true);
        e->AddLong(c.option, 1, true);
        Transfer(e);
        EXPECT_DOUBLE_EQ(Z(e), c.expected) << c.base;
        EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), c.base);
    }
}

// Both start at 200 and without an option. Coming from castors the element goes down to the 30 of
// the standard feet, while one that already hung stays at 200, so the stored previous base
// decides.
TEST_F(DorskTest, OptionalOneReturnsToTheStandardOnlyFromAnotherStandingBase) {
    Configure(1);
    struct Case {
        const char* previous;
        double expectedZ;
        const char* base;
    } cases[] = {{"rollen", 30, "fuesse"}, {"wandhaengend", 200, "wandhaengend"}};
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard(200);
        e->AddKey(PID_PLINTH_LIFT_PENDING);
        e->AddString(PID_BASE_TYPE, c.previous, true);
        Transfer(e);
        EXPECT_DOUBLE_EQ(Z(e), c.expectedZ) << c.previous;
        EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), c.base) << c.previous;
    }
}

TEST_F(DorskTest, ElevationLimitsOfAPravelLowboard) {
    // The lower limit is the standard plinth's 30 with either switch value. The upper limit exists
    // only with 0, which is why its presence is compared instead of a number.
    for (QvLong optional : {0, 1}) {
        Configure(optional);
        CPO_QV* e = Lowboard(0, "PRAV");
        Transfer(e);
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(kHoeheMin, -1), 30.0) << optional;
        EXPECT_EQ(e->ExistsDoubleLocal(kHoeheMax), optional == 0) << optional;
    }
    CPO_QV* veska = Lowboard(0);
    Transfer(veska);
    EXPECT_FALSE(veska->ExistsDoubleLocal(kHoeheMax)) << "only PRAVEL gets an upper limit";
}

TEST_F(DorskTest, EdgeFeetOrASuppressedSurchargeGiveThePlinthChildOnly) {
    CPO_QV* edge = Lowboard(0);
    // The catalogue does have a "_dorsk" row for edge feet, and the child takes its label from it.
    // The missing position is therefore a decision of the rule and not a failed lookup.
    edge->AddLong(PID_PLINTH_OPTION_834, 1, true);
    Transfer(edge);
    EXPECT_EQ(edge->GetStringLocal(PID_BASE_TYPE, ""), "edgefuss");
    EXPECT_EQ(Label(ChildInSlot(edge, 20, 0)), "DO-ED");
    EXPECT_EQ(ChildInSlot(edge, 75, 9842), nullptr);

    // Keyed by the model that Lowboard uses by default. The trailing comma belongs to the splice
    // in DorskCatalogue.
    Configure(0, R"({ "keys": ["SOCKELAUFPREIS_UNTERBINDEN", "DORSK-1"], "value": 1 },)");
    CPO_QV* ohne = Lowboard(0);
    Transfer(ohne);
    EXPECT_NE(ChildInSlot(ohne, 20, 0), nullptr);
    EXPECT_EQ(ChildInSlot(ohne, 75, 9842), nullptr);
}

// The order of precedence is model switch, then plinth choice, then option flags. A forced base
// also removes the choice, so that no contradicting value stays stored.
TEST_F(DorskTest, TheModelSwitchForcesEdgeFeetOverThePlinthChoice) {
    CPO_QV* e = Lowboard(0, "VESK", "DORSK-EDGE");
    e->AddString(kSockelwahl, "kufe", true);
    Transfer(e);
    EXPECT_EQ(e->GetLongLocal(PID_PLINTH_OPTION_834, 0), 1);
    EXPECT_FALSE(e->ExistsStringLocal(kSockelwahl));
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "edgefuss");

    // The default model has no forced base, so the choice competes with the castors alone: 70 is
    // the height of "kufe", castors would have given 50.
    CPO_QV* wahl = Lowboard(0);
    wahl->AddLong(PID_CASTORS, 1, true);
    wahl->AddString(kSockelwahl, "kufe", true);
    Transfer(wahl);
    EXPECT_EQ(wahl->GetStringLocal(PID_BASE_TYPE, ""), "kufe") << "the plinth choice overrides the options";
    EXPECT_DOUBLE_EQ(Z(wahl), 70.0);
}

TEST_F(DorskTest, TheDeleteListRemovesEveryLongItNamesAsAWholeNumber) {
    CPO_QV* e = Lowboard(0);
    const QvLong deleted[] = {7900700, 7900932, 7900933, 7900599, 12345, -6012};
    // Each id is what a lenient conversion would make of a bad entry: 1000 from "1e3", 5 from
    // "+5", 7900934 from "7900934.0", and the largest 32-bit value from a number too big for the
    // type.
    const QvLong kept[] = {1000, 5, 7900934, 2147483647};
    for (QvLong id : deleted) e->AddLong(id, 5, true);
    for (QvLong id : kept) e->AddLong(id, 5, true);
    // Empty entries and plain text sit between valid ones to show that a bad entry is skipped and
    // does not end the list. The last id has no closing separator and must still be removed.
    e->AddString(kLoeschliste, "7900700#abc#7900933#7900932x#7900599##12345#-6012#1e3#+5#7900934.0#99999999999#7900932",
                 true);
    Transfer(e);
    for (QvLong id : deleted) EXPECT_FALSE(e->ExistsLong(id)) << id;
    for (QvLong id : kept) EXPECT_EQ(e->GetLongLocal(id, 0), 5) << id << ": named by no whole number";
    EXPECT_FALSE(e->ExistsStringLocal(kLoeschliste));
}

}  // namespace
