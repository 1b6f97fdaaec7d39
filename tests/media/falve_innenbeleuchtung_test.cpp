// FALVE interior lighting: the default lights of the compartments, the blocking across a shared wall, the LED
// length, the priced surcharge with its slot and ERP text, and the connection sets of a planning group.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;
using LichtTest = ContactSceneTest;

constexpr QvLong kPositionKey = klasse::FALVE_INNENBELEUCHTUNG_POS;

std::string Catalogue(double pricePerMetre) {
    // The range row leads to the article "LED-IB", and the article's price is found under that
    // same name, so the two must agree. The null bounds leave the range open. std::to_string
    // prints six decimals, so 40.39 enters the JSON as 40.390000. The switch row exempts the model
    // "FALVE-ALL" from the checks.
    return R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["IGNORE_INNENBELEUCHTUNG_PRUEFUNG", "FALVE-ALL"], "value": 1 } ]
  },
  "rangeTables": { "FALV-aufpreise": [ { "row": "LED_Artnr", "ranges": [null, null], "value": "LED-IB" } ] },
  "articles": { "FALV": { "LED-IB": { "prices": { "1": )" +
           std::to_string(pricePerMetre) + R"( } } } },
  "texts": { "zelvaro-global": { "txtInnenbeleuchtung": "Innenbeleuchtung", "txt_JA": "ja" } }
})";
}

class FalveInnenbeleuchtungTest : public LichtTest {
protected:
    // The positions form one flat list: compartment i, counted from 0, has its left position at 2i
    // and its right one at 2i + 1. Index 3 is thus the right side of the second compartment, and
    // the tests address positions this way.
    struct Cabinet {
        CPO_QV* sideboard = nullptr;
        std::vector<CPO_QV*> fronts;
        std::vector<CPO_QV*> compartments;
        std::vector<CPO_QV*> positions;  // left and right of each compartment in turn
    };

    // A sideboard with one front and one compartment of two lighting positions per entry; the entry is whether
    // the front chose lighting.
    static Cabinet Build(const std::vector<QvLong>& frontLight, const std::string& model = "FALVE-STD",
                         double positionHeight = 800.0) {
        // The sideboard is 600 wide per entry, and fronts and compartments are added in the same
        // order, so entry i describes both. The default position height of 800 leads to an LED
        // length of 100 cm.
        Cabinet c;
        c.sideboard = Element(klasse::FALVE_PO_SIDEBOARD, {600.0 * frontLight.size(), 400, 900});
        c.sideboard->AddString(10500, "FALV");
        c.sideboard->AddString(10501, model);
        for (const QvLong light : frontLight) {
            CPO_QV* front = KeyedPart(c.sideboard, PID_FALVE_FRONT_LED);
            front->AddLong(PID_FALVE_FRONT_LIGHT, light);
            c.fronts.push_back(front);
        }
        for (std::size_t i = 0; i < frontLight.size(); ++i) {
            CPO_QV* compartment = KeyedPart(c.sideboard, PID_FALVE_COMPARTMENT);
            // Compartment numbers count from 1. The slot text goes by this number and not by the
            // order of creation, so a test can move a compartment out of range by changing it.
            Host().SetAssemblyValue(compartment, "7900879", static_cast<QvLong>(i + 1));
            c.compartments.push_back(compartment);
            for (int side = 0; side < 2; ++side) {
                c.positions.push_back(KeyedPart(compartment, kPositionKey, {10, 300, positionHeight}));
            }
        }
        return c;
    }

    static std::vector<std::pair<QvLong, QvLong>> Lights(const Cabinet& c) {
        // A value of -1 means that the position holds no entry of its own. This keeps a cleared
        // position apart from one that was set to 0.
        std::vector<std::pair<QvLong, QvLong>> lights;
        for (std::size_t i = 0; i + 1 < c.positions.size(); i += 2) {
            lights.emplace_back(c.positions[i]->GetLongLocal(PID_VITRINE_LIGHT_ON, -1),
                                c.positions[i + 1]->GetLongLocal(PID_VITRINE_LIGHT_ON, -1));
        }
        return lights;
    }

    // This writes the id that holds the user's choice, while Lights reads PID_VITRINE_LIGHT_ON,
    // where the defaults go. A test can therefore tell a choice from a default.
    static void Light(CPO_QV* position, QvLong on) { position->AddLong(PID_VITRINE_LIGHT_POS, on); }
};

using Pairs = std::vector<std::pair<QvLong, QvLong>>;

TEST_F(FalveInnenbeleuchtungTest, DefaultsLightEachSharedWallOnce) {
    LoadCatalogue(Catalogue(10.0));
    struct Case {
        const char* name;
        std::vector<QvLong> fronts;
        Pairs expected;
    };
    // With three lit compartments the middle one lights both of its walls and its neighbours leave
    // those walls dark, so no wall is lit from two sides. With two, the outer walls alone are lit.
    // An unlit compartment in between separates its neighbours, which then count as single ones
    // and light both sides.
    const Case cases[] = {
        {"three lit compartments", {1, 1, 1}, {{1, 0}, {1, 1}, {0, 1}}},
        {"two lit compartments", {1, 1}, {{1, 0}, {0, 1}}},
        {"single lit compartment", {1}, {{1, 1}}},
        {"unlit compartment between lit ones", {1, 0, 1}, {{1, 1}, {-1, -1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        Cabinet cabinet = Build(c.fronts);
        // Starting with 1 on the positions means that the expected 0 and -1 must have been
        // produced by the call: it has to switch off and clear, not just add lights.
        for (CPO_QV* position : cabinet.positions) position->AddLong(PID_VITRINE_LIGHT_ON, 1);
        Util().SetDefaultFalveLedConfig(cabinet.sideboard);
        EXPECT_EQ(Lights(cabinet), c.expected) << c.name;
    }
}

TEST_F(FalveInnenbeleuchtungTest, UsersChoiceStandsAndNoLitFrontClearsEveryPosition) {
    LoadCatalogue(Catalogue(10.0));
    Cabinet chosen = Build({1, 1});
    // One choice on a single position is enough to hold back the defaults for the whole sideboard,
    // so the other compartment gets none either.
    Light(chosen.positions[3], 1);
    Util().SetDefaultFalveLedConfig(chosen.sideboard);
    EXPECT_EQ(Lights(chosen), (Pairs{{-1, -1}, {-1, -1}}));

    Host().ResetScene();
    Cabinet dark = Build({0, 0});
    // With no lit front the call clears the choice and the default alike, so a choice does not
    // outlive the lighting of the fronts.
    Light(dark.positions[0], 1);
    dark.positions[1]->AddLong(PID_VITRINE_LIGHT_ON, 1);
    Util().SetDefaultFalveLedConfig(dark.sideboard);
    EXPECT_FALSE(dark.positions[0]->ExistsLongLocal(PID_VITRINE_LIGHT_POS));
    EXPECT_FALSE(dark.positions[1]->ExistsLongLocal(PID_VITRINE_LIGHT_ON));

    // A model the catalogue exempts from the checks lights both walls of every lit compartment.
    Host().ResetScene();
    Cabinet all = Build({1, 1}, "FALVE-ALL");
    Util().SetDefaultFalveLedConfig(all.sideboard);
    EXPECT_EQ(Lights(all), (Pairs{{1, 1}, {1, 1}}));
}

TEST_F(FalveInnenbeleuchtungTest, ActivityTestMovesAPositionToTheNewId) {
    CPO_QV* position = KeyedPart(Element(klasse::FALVE_PO_SIDEBOARD, {600, 400, 900}), kPositionKey);
    position->AddLong(PID_VITRINE_LIGHT_ON, 1);
    EXPECT_TRUE(Util().IsFalveVitrineInnenbeleuchtungAktiv(position));
    // The choice of 0 outranks the older entry of 1, and that entry is gone afterwards, so the two
    // ids cannot contradict each other.
    position->AddLong(PID_VITRINE_LIGHT_POS, 0);
    EXPECT_FALSE(Util().IsFalveVitrineInnenbeleuchtungAktiv(position));
    EXPECT_FALSE(position->ExistsLongLocal(PID_VITRINE_LIGHT_ON));
}

TEST_F(FalveInnenbeleuchtungTest, LengthCountsTheLedStepThatReachesEachLitPosition) {
    struct Case {
        double height;
        double cm;
    };
    // The length is the smallest LED step that reaches the position's height: 750 needs exactly 75
    // cm, 800 already the step of 100. At 1300 no step is long enough and the position counts as
    // 0. The second position is off and adds nothing, or 800 would give 200.
    for (const Case c : {Case{750, 75}, Case{800, 100}, Case{1250, 125}, Case{1300, 0}}) {
        Host().ResetScene();
        Cabinet cabinet = Build({1}, "FALVE-STD", c.height);
        Light(cabinet.positions[0], 1);
        Light(cabinet.positions[1], 0);
        EXPECT_DOUBLE_EQ(Util().CalculateFalveVitrinenInnenbeleuchtungLength(cabinet.positions[0]), c.cm) << c.height;
    }
}

TEST_F(FalveInnenbeleuchtungTest, PositionAcrossALitWallIsBlocked) {
    LoadCatalogue(Catalogue(10.0));
    Cabinet cabinet = Build({1, 1});
    Light(cabinet.positions[1], 1);  // right of the first compartment
    Light(cabinet.positions[2], 0);  // left of the second
    // This mark is left over from an earlier state and has to disappear, because the position
    // across the wall is not lit. The check thus rebuilds the blocking in both directions instead
    // of only adding marks.
    cabinet.positions[1]->AddLong(PID_VITRINE_LIGHT_BLOCKED, 1);
    Util().CheckFalveInnenbeleuchtungZulaessigkeit(cabinet.sideboard);
    EXPECT_EQ(cabinet.positions[2]->GetLongLocal(PID_VITRINE_LIGHT_BLOCKED, -1), 1);
    EXPECT_FALSE(cabinet.positions[1]->ExistsLongLocal(PID_VITRINE_LIGHT_BLOCKED));

    Host().ResetScene();
    Cabinet exempt = Build({1, 1}, "FALVE-ALL");
    Light(exempt.positions[1], 1);
    Util().CheckFalveInnenbeleuchtungZulaessigkeit(exempt.sideboard);
    EXPECT_FALSE(exempt.positions[2]->ExistsLongLocal(PID_VITRINE_LIGHT_BLOCKED));
}

TEST_F(FalveInnenbeleuchtungTest, SurchargeIsPricedPerMetreAndRoundedHalfUp) {
    struct Case {
        double pricePerMetre;
        double positionHeight;
        double cm;
        double expected;
    };
    // 49.99 x 1.00 m = 49.99; 40.39 x 1.25 m = 50.4875; 50.00 x 1.25 m = 62.5, a half that rounds up.
    for (const Case c : {Case{49.99, 800, 100, 50.0}, Case{40.39, 1250, 125, 50.0}, Case{50.0, 1250, 125, 63.0}}) {
        Host().ResetScene();
        LoadCatalogue(Catalogue(c.pricePerMetre));
        // Two fronts choose lighting, but one position is lit, so the length is that of a single
        // LED. The slot text has six places, one per compartment number, and its first reads "L"
        // for the left side of compartment 1.
        Cabinet cabinet = Build({1, 0, 1}, "FALVE-STD", c.positionHeight);
        Light(cabinet.positions[0], 1);
        Util().BerechneAufpreisVitrinenInnenbeleuchtung(cabinet.sideboard);
        EXPECT_DOUBLE_EQ(cabinet.sideboard->GetDoubleLocal(PID_LED_LENGTH, -1), c.cm);
        // The surcharge is a child of the sideboard, with the price under 10793, the article under
        // 2000, the quantity under 2010 and the sideboard's GUID under 11580 as the link back. The
        // ERP text repeats the rounded price, so the two have to come from the same value.
        const CPO_QV* position = ChildOfKind(cabinet.sideboard, HOST_KIND_SURCHARGE_POSITION);
        ASSERT_NE(position, nullptr);
        EXPECT_DOUBLE_EQ(position->GetDoubleLocal(10793, -1), c.expected);
        EXPECT_EQ(position->GetStringLocalTemp(2000, ""), "LED-IB");
        EXPECT_EQ(position->GetLongLocalTemp(2010, 0), 1);
        EXPECT_EQ(position->GetStringLocal(11580, ""), cabinet.sideboard->GetGUID());
        EXPECT_EQ(cabinet.sideboard->GetStringLocal(PID_VITRINE_LIGHT_TEXT, ""), "L-0-0-0-0-0");
        EXPECT_EQ(Host().ErpTexts(cabinet.sideboard),
                  (std::vector<std::string>{"Innenbeleuchtung: ja | L-0-0-0-0-0 (" + Qv2String(c.expected) + ",-)"}));
    }
}

TEST_F(FalveInnenbeleuchtungTest, SlotTextNamesTheLitSidesOfCompartmentsOneToSix) {
    LoadCatalogue(Catalogue(10.0));
    Cabinet cabinet = Build({1, 1, 1, 1});
    // Index 0 is the left side of compartment 1 and index 5 the right side of compartment 3.
    // Indexes 6 and 7 belong to the fourth compartment, whose number becomes 7 below, so neither
    // shows up in the text.
    Light(cabinet.positions[0], 1);
    Light(cabinet.positions[5], 1);
    Light(cabinet.positions[6], 1);
    Light(cabinet.positions[7], 1);
    Host().SetAssemblyValue(cabinet.compartments[3], "7900879", QvLong{7});  // out of range: leaves no entry
    Util().BerechneAufpreisVitrinenInnenbeleuchtung(cabinet.sideboard);
    EXPECT_EQ(cabinet.sideboard->GetStringLocal(PID_VITRINE_LIGHT_TEXT, ""), "L-0-R-0-0-0");
}

TEST_F(FalveInnenbeleuchtungTest, LengthOfZeroLeavesNoSurcharge) {
    LoadCatalogue(Catalogue(10.0));
    Cabinet cabinet = Build({1});
    // An old length on a sideboard with no lit position must be overwritten with 0, not left
    // standing, since the group's connection sets are counted from this value.
    cabinet.sideboard->AddDouble(PID_LED_LENGTH, 55.0);
    Util().BerechneAufpreisVitrinenInnenbeleuchtung(cabinet.sideboard);
    EXPECT_DOUBLE_EQ(cabinet.sideboard->GetDoubleLocal(PID_LED_LENGTH, -1), 0.0);
    EXPECT_EQ(ChildOfKind(cabinet.sideboard, HOST_KIND_SURCHARGE_POSITION), nullptr);
    EXPECT_FALSE(cabinet.sideboard->ExistsStringLocal(PID_VITRINE_LIGHT_TEXT));
    EXPECT_TRUE(Host().ErpTexts(cabinet.sideboard).empty());
}

TEST_F(FalveInnenbeleuchtungTest, GroupNeedsOneConnectionSetPerStarted500cm) {
    struct Case {
        const char* name;
        std::vector<double> lengths;
        QvLong glimra;
        QvLong sets;  // 0 = no connection-set position
    };
    // The sets are the summed length divided by 500, rounded up: 550 gives 2, exactly 500 gives 1
    // and 500.5 gives 2. The exact 500 also exposes double counting, because the start element is
    // listed twice and 1000 would give 2.
    const Case cases[] = {
        {"300 and 250 cm", {300, 250}, 0, 2},
        {"exactly 500 cm", {500}, 0, 1},
        {"500.5 cm", {500.5}, 0, 2},
        {"1000 cm", {600, 400}, 0, 2},
        {"no lighting", {0, 0}, 0, 0},
        {"start element with GLIMRA lighting", {300, 250}, 1, 0},
    };
    for (const Case& c : cases) {
        Host().ResetScene();
        CPO_QV* start = Element(klasse::FALVE_PO_SIDEBOARD, {600, 400, 900});
        // A start element with this mark gets no set here, whatever the group's length: 550 cm
        // would otherwise need two.
        start->AddLong(7900766, c.glimra);
        CQxStringDataTable* group = Table(start, "POGroup");
        for (std::size_t i = 0; i < c.lengths.size(); ++i) {
            CPO_QV* member = i == 0 ? start : Element(klasse::FALVE_PO_SIDEBOARD, {600, 400, 900}, {600.0 * i, 0, 0});
            member->AddDouble(PID_LED_LENGTH, c.lengths[i]);
            group->Set(0, group->GetRowCount(), member->GetGUID());
        }
        group->Set(0, group->GetRowCount(), start->GetGUID());  // listed twice, counted once
        RefreshSides({start});
        Util().BerechneAnschlussSetInnenbeleuchtung(start);
        const CPO_QV* position = ChildOfKind(start, HOST_KIND_SURCHARGE_POSITION);
        ASSERT_EQ(position != nullptr, c.sets > 0) << c.name;
        if (position == nullptr) continue;
        EXPECT_EQ(position->GetStringLocalTemp(2000, ""), "LED-AN3") << c.name;
        EXPECT_EQ(position->GetLongLocalTemp(2010, 0), c.sets) << c.name;
    }
}

}  // namespace
