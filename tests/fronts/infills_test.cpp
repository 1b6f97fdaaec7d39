// Front infills in a 1260 fitting: separator shelves, labels, graphics, surcharges, function ids, the drawer's
// depth and the hints of drawers, door containers and flaps.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Fronts.h"

namespace fronts_test {

using namespace atrivo::test;

namespace {

// These ids repeat the ones in the catalogue of InfillTest::SetUp and have to match it. The tests
// use 7950500 for the finish, 7950502 as a key on flaps and 7950523 for the region.
constexpr QvLong kOption500 = 7950500;
constexpr QvLong kOption502 = 7950502;
constexpr QvLong kOption523 = 7950523;

// The tests place infills by bottom edge and height, evaluate them and then read their child
// slots: 5 and 6 for the shelves above and below, 7 for the label, 10 for the graphic, and 102 for
// surcharges with 12131 as first and 12132 as second position.
class InfillTest : public FrontSceneTest {
protected:
    // The range table has a single row, "SL-105-WS". Surcharges that need any other row find
    // nothing, and several tests below depend on that.
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "options": { "KORP": { "500": { "id": 7950500 }, "502": { "id": 7950502 }, "523": { "id": 7950523 } } },
          "families": { "KORP": { "7950500": { "WEISS": "WSX" } } },
          "rangeTables": { "KORP-aufpreise": [
            { "row": "SL-105-WS", "ranges": [null, null], "value": "AP-SL-105-WS" } ] }
        })");
        Carcass({630, 400, 1260});
    }
};

TEST_F(InfillTest, SeparatorShelvesFollowTheNeighboursInTheFitting) {
    struct Stapel {
        // The bottom edge z plus the height gives the top of an infill, which is what counts
        // against the 1260 of the fitting.
        QvLong klasse;
        double z, height;
    };
    struct Case {
        const char* what;
        // Listed from the bottom up, with the expected shelves under the same index. A part
        // between two stacked infills is expected once, above the lower one, and the upper one
        // reports nothing below itself.
        std::vector<Stapel> infills;
        // per infill: shelf above (5, 0) and shelf below (6, 0)
        std::vector<std::pair<std::string, std::string>> shelves;
    } cases[] = {
        {"a drawer filling the fitting", {{klasse::SCHUBLADE, 0, 1260}}, {{"(none)", "(none)"}}},
        {"a top 0.0005 below the fitting height", {{klasse::SCHUBLADE, 0, 1259.9995}}, {{"ZWISCHENBODEN", "(none)"}}},
        {"two stacked drawers",
         {{klasse::SCHUBLADE, 0, 630}, {klasse::SCHUBLADE, 630, 630}},
         {{"TRAVERSE", "(none)"}, {"(none)", "(none)"}}},
        {"a door container above a drawer",
         {{klasse::SCHUBLADE, 0, 630}, {klasse::TUERCONTAINER, 630, 630}},
         {{"ZWISCHENBODEN", "(none)"}, {"(none)", "(none)"}}},
        {"a drawer above a gap", {{klasse::SCHUBLADE, 420, 840}}, {{"(none)", "ZWISCHENBODEN"}}},
        {"a drawer on a door container", {{klasse::TUERCONTAINER, 0, 630}, {klasse::SCHUBLADE, 630, 630}},
         {{"ZWISCHENBODEN", "(none)"}, {"(none)", "(none)"}}},
    };
    // Some sums behind the table: 0 + 1260 reaches the top, so no shelf is needed, while 1259.9995
    // already counts as short and gets one. The drawer at 420 with height 840 also ends at 1260,
    // so it gets nothing above, but the free space under it calls for a shelf below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshCarcass({630, 400, 1260});
        std::vector<CPO_QV*> infills;
        for (const Stapel& s : c.infills) infills.push_back(Infill(s.klasse, s.z, s.height));
        // Evaluation waits until the whole stack stands. If each infill were evaluated as it is
        // placed, the lower one would not yet see its upper neighbour and would get the wrong part
        // above.
        for (CPO_QV* infill : infills) Evaluate(infill);
        for (std::size_t i = 0; i < infills.size(); ++i) {
            EXPECT_EQ(Label(infills[i], 5, 0), c.shelves[i].first) << i;
            EXPECT_EQ(Label(infills[i], 6, 0), c.shelves[i].second) << i;
        }
    }
}

// The z of 630 is the drawer's bottom edge 0 plus its height 630. Width and depth are the
// carcass's 630 and 400.
TEST_F(InfillTest, ShelfAboveSpansTheCarcassDepthOnTheInfillsTop) {
    CPO_QV* drawer = Infill(klasse::SCHUBLADE, 0, 630);
    Evaluate(drawer);
    ExpectShape(ShapeOf(ChildInSlot(drawer, 5, 0)), {{630, 400, 19}, {0, 20, 630}}, "shelf above");
}

// Both infills end at 630 + 630 = 1260 and so earn the suffix "_OBEN". The drawer has it in its
// label after one pass; the door container builds its label from the suffix known before the pass,
// so it lags one evaluation behind.
TEST_F(InfillTest, DrawerLabelCarriesThisPassesSuffixTheDoorContainerThePreviousOne) {
    CPO_QV* drawer = Infill(klasse::SCHUBLADE, 630, 630);
    CPO_QV* door = Infill(klasse::TUERCONTAINER, 630, 630, 315);
    for (CPO_QV* infill : {drawer, door}) infill->F_SS(FN_ZELVARO_INNENAUSSTATTUNG_ID_S, "IA7");
    Evaluate(drawer);
    Evaluate(door);
    EXPECT_EQ(Label(drawer, 7, 0), "IA7_OBEN");
    EXPECT_EQ(Label(door, 7, 0), "IA7");
    // Nothing in the scene has changed since the last pass. The label changes because the suffix
    // found in that pass is now available.
    Evaluate(door);
    EXPECT_EQ(Label(door, 7, 0), "IA7_OBEN");
}

// The drawer has no finish, so the one table row, "SL-105-WS", does not fit, and the graphic id
// "SL_GRAFIK" is booked as article instead. The order guid is set on the carcass and has to arrive
// on the position.
TEST_F(InfillTest, InfillSurchargeFallsBackToTheGraphicIdUnderTheCarcassGuid) {
    m_carcass->AddString(HOST_ID_ORDER_GUID, "ORDER-1", true);
    CPO_QV* drawer = Infill(klasse::SCHUBLADE, 0, 630);
    drawer->AddString(HOST_ID_LABEL, "SL_GRAFIK", true);
    drawer->AddString(HOST_ID_ARTICLE_CODE, "SL-105", true);
    Evaluate(drawer);
    EXPECT_EQ(Label(drawer, 10, 0), "SL_GRAFIK");
    EXPECT_EQ(Booked(drawer, 102, 12131), "SL_GRAFIK");
    const CPO_QV* position = ChildInSlot(drawer, 102, 12131);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, -1), 1);
    // The expected flag is 0, so the default has to be something else; with -1 a flag that was
    // never written would fail the check.
    EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 0);
    EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), "ORDER-1");
}

// ----- Drawer ------------------------------------------------------------------------------------------------------

class DrawerTest : public InfillTest {
protected:
    // A drawer of the code in a carcass of that depth with a cable duct, its recorded depth as given.
    CPO_QV* Drawer(const std::string& code, double depth, double recorded, double z = 630) {
        // The fitting is 1260 high and the drawer 630, so the default z of 630 puts the drawer at
        // the top, while z = 0 puts it at the bottom.
        FreshCarcass({630, depth, 1260});
        // Goes on the carcass after FreshCarcass, because m_carcass refers to the new carcass from
        // then on.
        m_carcass->AddLong(PID_CABLE_DUCT_SELECTED, 1, true);
        CPO_QV* drawer = Infill(klasse::SCHUBLADE, z, 630);
        drawer->AddString(HOST_ID_ARTICLE_CODE, code, true);
        drawer->F_SD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, recorded);
        return drawer;
    }
};

// "SL-105" gets hint 5 at the top, but "SL-105X" and "SL-10" do not, so neither a prefix nor a
// shortened code is enough. In a carcass 497 deep, "SL-210" at the top keeps the reference depth
// 356 with nothing added, whereas at the bottom it gets 100 extra and the reference 497. "SL-105X"
// gets the same 100 and 497 even at the top.
TEST_F(DrawerTest, DuctHintAndDepthReferenceNeedTheExactCodeAtTheTop) {
    struct Case {
        const char* code;
        double depth, recorded, z;
        std::vector<std::string> hints;
        double dy, reference;
    } cases[] = {
        {"SL-105", 356, 356, 630, {"5"}, 0, 356},
        {"SL-105X", 356, 356, 630, {}, 0, 356},
        {"SL-10", 356, 356, 630, {}, 0, 356},
        {"SL-210", 497, 497, 630, {}, 0, 356},
        {"SL-210", 497, 497, 0, {}, 100, 497},
        {"SL-105X", 497, 497, 630, {}, 100, 497},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.z));
        CPO_QV* drawer = Drawer(c.code, c.depth, c.recorded, c.z);
        Evaluate(drawer);
        EXPECT_EQ(HintsOf(drawer), c.hints);
        // The default -1.0 separates a written 0 from a value that was never written; the same
        // holds for the reference depth.
        EXPECT_EQ(drawer->F_GD(FN_ZELVARO_ADDITIONAL_DY_D, -1.0), c.dy);
        EXPECT_EQ(drawer->F_GD(FN_ZELVARO_SCHUBLADENTIEFE_REFERENZ_D, -1.0), c.reference);
    }
}

// A carcass that is no longer 497 deep takes the additional depth back.
TEST_F(DrawerTest, AdditionalDepthReturnsToZeroWhenTheCarcassLeaves497) {
    CPO_QV* drawer = Drawer("SL-210", 497, 497, 0);
    Evaluate(drawer);
    EXPECT_EQ(drawer->F_GD(FN_ZELVARO_ADDITIONAL_DY_D, -1.0), 100.0);
    // The drawer itself is left as it is. Just the carcass depth drops from 497 to 356, and
    // evaluating the same drawer again has to undo the 100 of the first pass.
    m_carcass->SetDim(630, 356, 1260);
    Evaluate(drawer);
    EXPECT_EQ(drawer->F_GD(FN_ZELVARO_ADDITIONAL_DY_D, -1.0), 0.0);
}

// The front code fills the function id when there is none yet. Once "J" is stored, a later front
// code "N" does not replace it, so the second position stays booked.
TEST_F(DrawerTest, FunctionIdIsKeptAndJBooksTheSecondPositionWithoutARow) {
    CPO_QV* drawer = Drawer("SL-105", 400, 0);
    drawer->AddString(HOST_ID_FRONT_CODE, "J", true);
    Evaluate(drawer);
    EXPECT_EQ(drawer->GetStringLocal(PID_DRAWER_FUNCTION_ID, ""), "J");
    // An empty string means that the position exists with an empty article, since no table row
    // matches. "(none)" would mean that nothing is booked.
    EXPECT_EQ(Booked(drawer, 102, 12132), "");

    drawer->AddString(HOST_ID_FRONT_CODE, "N", true);
    Evaluate(drawer);
    EXPECT_EQ(drawer->GetStringLocal(PID_DRAWER_FUNCTION_ID, ""), "J");
    EXPECT_EQ(Booked(drawer, 102, 12132), "");

    // Writing the stored id directly is what changes the function here, and with "N" the second
    // position disappears.
    drawer->AddString(PID_DRAWER_FUNCTION_ID, "N", true);
    Evaluate(drawer);
    EXPECT_EQ(Booked(drawer, 102, 12132), "(none)");
}

// ----- Door container ----------------------------------------------------------------------------------------------

TEST_F(InfillTest, DoorContainerHints) {
    // Hint 8 appears for one door of 1260 whatever the carcass width, but not for two doors of 630
    // that fill the same height. At a height of 1470, depth 400 raises hint 7 and depth 356 does
    // not. The door 315 wide raises hint 6 with 630 of the 1260 filled.
    struct Case {
        const char* what;
        QvPoint3 carcass;
        std::vector<double> heights;
        std::vector<std::string> hints;  // of the last door container
    } cases[] = {
        {"a single 1260 door", {630, 400, 1260}, {1260}, {"8"}},
        {"two doors of 630", {630, 400, 1260}, {630, 630}, {}},
        {"a single 1260 door in a 1260 wide carcass", {1260, 400, 1260}, {1260}, {"8"}},
        {"1470 high and 400 deep", {630, 400, 1470}, {1470}, {"7"}},
        {"1470 high and 356 deep", {630, 356, 1470}, {1470}, {}},
        {"315 wide, not filling its fitting", {315, 400, 1260}, {630}, {"6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshCarcass(c.carcass);
        CPO_QV* door = nullptr;
        double z = 0;
        for (double h : c.heights) {
            // Stacks the doors from the bottom, so {630, 630} gives doors at 0 and 630. The
            // carcass width serves as door width. The list of heights must not be empty, or there
            // would be no door to evaluate.
            door = Infill(klasse::TUERCONTAINER, z, h, c.carcass.x);
            z += h;
        }
        Evaluate(door);
        EXPECT_EQ(HintsOf(door), c.hints);
    }
}

// The hinge side is read from the carcass, not from the door. Without one the label stays "TC";
// with "L" it is joined by an underscore.
TEST_F(InfillTest, DoorContainerGraphicTakesTheHingeSide) {
    CPO_QV* door = Infill(klasse::TUERCONTAINER, 0, 1260);
    door->AddString(HOST_ID_LABEL, "TC", true);
    Evaluate(door);
    EXPECT_EQ(Label(door, 10, 0), "TC");
    m_carcass->AddString(PID_HINGE_SIDE, "L", true);
    Evaluate(door);
    EXPECT_EQ(Label(door, 10, 0), "TC_L");
}

// ----- Flaps -------------------------------------------------------------------------------------------------------

TEST_F(InfillTest, STFlapIsTheCodeEndingInST) {
    // "S" and the empty code are shorter than the ending itself and have to count as not matching.
    // "KL-105-ST" shows that the ending decides, not the whole code.
    struct Case {
        const char* code;
        bool st;
    } cases[] = {{"ST", true}, {"KL-105-ST", true}, {"KL-105", false}, {"S", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CPO_QV* flap = Infill(klasse::KLAPPE, 0, 1260);
        flap->AddString(HOST_ID_ARTICLE_CODE, c.code, true);
        Evaluate(flap);
        // A flap without the ending must have an empty text written. The default "?" would show up
        // if the property were missing.
        EXPECT_EQ(flap->GetStringLocal(PID_FLAP_INFO_665, "?"), c.st ? "ST" : "");
        EXPECT_EQ(flap->IfIsKey(PID_FRONT_PART), !c.st);
        EXPECT_EQ(flap->IfIsKey(PID_FRONT_PLATE_PART), !c.st);
        EXPECT_EQ(flap->IfIsKey(kOption502), c.st);
    }
}

// With a height of 630 the flap reaches the top of 1260 when it starts at 630. There, duct value 1
// writes the spine text and value 2 leaves the old one alone; below the top the text is cleared
// even with the duct.
TEST_F(InfillTest, FlapSpineFollowsTheTopAndTheDuct) {
    struct Case {
        const char* what;
        double z;
        QvLong duct;
        std::string expected;
    } cases[] = {
        {"at the top with the duct", 630, 1, "_Rueckgrat"},
        {"at the top with duct value 2: unchanged", 630, 2, "vorher"},
        {"below the top", 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPO_QV* flap = Infill(klasse::KLAPPE, c.z, 630);
        // The duct is set on the flap itself here, whereas the drawer tests set it on the carcass.
        flap->AddLong(PID_CABLE_DUCT_SELECTED, c.duct, true);
        // A recognisable old value, so that "unchanged" can be told from "cleared".
        flap->F_SS(FN_ZELVARO_VELDO_MITTELSTEG_RUECKGRAT_S, "vorher");
        Evaluate(flap);
        EXPECT_EQ(flap->F_GS(FN_ZELVARO_VELDO_MITTELSTEG_RUECKGRAT_S, "?"), c.expected);
    }
}

// Hint 71 needs both the function "O" and the element width "1890"; either one alone raises
// nothing. The width is a string, so it is given as text.
TEST_F(InfillTest, FlapFunctionIdSuffixesTheGraphicAndRaises71) {
    struct Case {
        const char* code;
        const char* breite;
        std::string graphic;
        std::vector<std::string> hints;
    } cases[] = {
        {"U", "1890", "KL", {}},
        {"O", "1890", "KL_O", {"71"}},
        {"O", "1260", "KL_O", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.breite);
        CPO_QV* flap = Infill(klasse::KLAPPE, 0, 630);
        flap->AddString(HOST_ID_LABEL, "KL", true);
        flap->AddString(HOST_ID_FRONT_CODE, c.code, true);
        flap->F_SS(FN_ZELVARO_ELEMENTBREITE_S, c.breite);
        Evaluate(flap);
        // The id is stored with its underscore for "U" as well, although the graphic then stays
        // plain "KL". The stored id therefore does not show whether the graphic has a suffix.
        EXPECT_EQ(flap->GetStringLocal(PID_FLAP_FUNCTION_ID, ""), std::string("_") + c.code);
        EXPECT_EQ(Label(flap, 10, 0), c.graphic);
        EXPECT_EQ(HintsOf(flap), c.hints);
    }
}

// The element width comes from the carcass in this test. The first position falls back to the
// graphic id "SP", while the second has no such fallback and keeps an empty article.
TEST_F(InfillTest, SPFlapIn630ElementRaises41AndBooksAPSPWithoutARow) {
    m_carcass->F_SS(FN_ZELVARO_ELEMENTBREITE_S, "630");
    CPO_QV* flap = Infill(klasse::KLAPPE_SP, 0, 630);
    flap->AddString(HOST_ID_LABEL, "SP", true);
    Evaluate(flap);
    EXPECT_EQ(HintsOf(flap), Hints{"41"});
    EXPECT_EQ(Booked(flap, 102, 12131), "SP");
    EXPECT_EQ(Booked(flap, 102, 12132), "");
    EXPECT_TRUE(flap->IfIsKey(kOption502));
}

// The counterpart to the fallback test: with the finish "WEISS" the drawer code "SL-105" leads to
// row "SL-105-WS", and the value of that row is booked instead of a graphic id.
TEST_F(InfillTest, SurchargeRowCarriesTheFinishsColourIdent) {
    CPO_QV* drawer = Infill(klasse::SCHUBLADE, 0, 630);
    drawer->AddString(HOST_ID_ARTICLE_CODE, "SL-105", true);
    drawer->AddString(kOption500, "WEISS", true);
    Evaluate(drawer);
    EXPECT_EQ(Booked(drawer, 102, 12131), "AP-SL-105-WS");
    EXPECT_TRUE(drawer->IfIsKey(kOption500));
}

TEST_F(InfillTest, InnerDepthIdFollowsTheCarcassDepthExceptOnFireplaceFlaps) {
    struct DepthCase {
        QvLong klasse;
        double carcassDepth;
        const char* id;  // "" for none written
    };
    // The depth of 496.9 lies just under 497 and already gives "38", so the depth is not rounded
    // up before it is compared. Both fireplace flaps stand in a carcass of 497, where the other
    // kinds get "52", so their empty result comes from the kind and not from the depth.
    const DepthCase cases[] = {
        {klasse::SCHUBLADE, 497, "52"},         {klasse::SCHUBLADE, 400, "38"},
        {klasse::TUERCONTAINER, 497, "52"},     {klasse::KLAPPE, 497, "52"},
        {klasse::KLAPPE_SP, 496.9, "38"},       {klasse::SOUNDSYSTEM, 497, "52"},
        {klasse::KLAPPE_FYRON, 497, ""},        {klasse::KLAPPE_EMBRIX, 497, ""},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.klasse) + " in " + std::to_string(c.carcassDepth));
        FreshCarcass({630, c.carcassDepth, 1260});
        CPO_QV* infill = Infill(c.klasse, 0, 630);
        Evaluate(infill);
        EXPECT_EQ(infill->F_GS(FN_ZELVARO_INNENTIEFE_SUFFIX_S, "", 0, false, false), c.id);
    }
}

TEST_F(InfillTest, FyronFlapBooksZU1396OnlyInRegionCH) {
    struct RegionCase {
        const char* region;
        const char* pricing;
        bool booked;
    };
    // A region named in the option wins over the pricing region: "REGION_DE" books nothing even
    // when priced "ch". With "REGION_AUTO" the pricing region decides.
    const RegionCase cases[] = {
        {"REGION_CH", "de", true},
        {"REGION_DE", "ch", false},
        {"REGION_AUTO", "ch", true},
        {"REGION_AUTO", "de", false},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(std::string(c.region) + " priced " + c.pricing);
        // Works on a copy of the current environment and changes one field, so the other settings
        // remain as they were.
        atrivo::HostEnvironment env = Host().Environment();
        env.pricingRegion = c.pricing;
        Host().SetEnvironment(env);
        FreshCarcass({630, 400, 1260});
        CPO_QV* flap = Infill(klasse::KLAPPE_FYRON, 0, 630);
        flap->AddString(HOST_ID_PART_ARTICLE, "FYRON-KL", true);
        flap->AddString(kOption523, c.region, true);
        Evaluate(flap);
        EXPECT_EQ(Label(flap, 7, 0), "FYRON-KL");
        EXPECT_EQ(Booked(flap, 102, 12131), c.booked ? "ZU1396" : "(none)");
        if (c.booked) {
            // The position is booked with a written size of 0. The default -1.0 would reveal a
            // missing size.
            EXPECT_EQ(ChildInSlot(flap, 102, 12131)->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 0.0);
        }
    }
}

// Unlike the drawer, this flap does not fall back to its graphic id, so the article stays empty
// although a label is set. It also gets no shelf above, while a drawer from 0 to 630 in the same
// carcass would get one.
TEST_F(InfillTest, EmbrixFlapWithoutItsRowBooksAnEmptyArticle) {
    CPO_QV* flap = Infill(klasse::KLAPPE_EMBRIX, 0, 630);
    flap->AddString(HOST_ID_LABEL, "EMBRIX_GRAFIK", true);
    Evaluate(flap);
    EXPECT_EQ(Booked(flap, 102, 12131), "");
    EXPECT_EQ(Label(flap, 5, 0), "(none)");
}

}  // namespace

}  // namespace fronts_test
