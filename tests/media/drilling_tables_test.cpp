// Drilling function ids and the catalogue's drilling tables: which front covers a passage, where the passage sits
// on it, and whether the horizontal and vertical tables admit it.
#include "tests/support/Passages.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

using nlohmann::json;

// The horizontal check writes the Z and Y values and the special type, the vertical check the X
// and Y values. The tests mostly read them with defaults such as -1 or "(none)", which no row here
// yields, so a feature that was not written cannot pass for one that was.
const std::string kDrillZ = "FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D";
const std::string kDrillX = "FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D";
const std::string kDrillY = "FN_ZELVARO_BOHRUNG_POS_Y_D";
const std::string kSpecial = "FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S";

// Horizontal rows: a two-unit flap at the bottom (the later of two rows wins), a five-unit door at the top, a
// drawer, a front-less carcass with heights 0 and 17, the A002 carcass, the depth class 384, and cells that are no
// number: the heights of the SP flap, the depth of the drawer under a cable duct.
json HorizontalTable() {
    // Column 0 is the depth class, 1 the front's height in units of 105, 2 the function, 3 the
    // cable duct (J or N) and 4 the position. The heights 0 to 17 use columns 6 to 23, so height 1
    // reads column 7. Column 24 holds the Y value: height 18 would land on it, which is why the
    // heights have to stop at 17.
    return json::array({
        TableRow({{0, "525"}, {1, "2"}, {2, "Klappe"}, {3, "N"}, {4, "UO"}, {6, "30"}, {7, "60"}, {24, "248"}}),
        TableRow({{0, "525"}, {1, "2"}, {2, "Klappe"}, {3, "N"}, {4, "UO"}, {6, "35"}, {7, "65"}, {24, "250"}}),
        TableRow({{0, "525"}, {1, "5"}, {2, "Tuere"}, {3, "N"}, {4, "O"}, {6, "40"}, {24, "248"}}),
        TableRow({{0, "525"}, {1, "2"}, {2, "Schubkasten"}, {3, "N"}, {4, "U"}, {6, "20"}, {7, "70"}, {24, "248"}}),
        TableRow({{0, "525"}, {1, ""}, {2, ""}, {3, "N"}, {4, ""}, {6, "11"}, {23, "12"}, {24, "200"}}),
        TableRow({{0, "525"}, {1, "3"}, {2, "A002 Korpus"}, {3, "N"}, {4, "O"}, {6, "50"}, {7, "50"}, {24, "248"}}),
        TableRow({{0, "384"}, {1, "2"}, {2, "Klappe"}, {3, "J"}, {4, "U"}, {6, "5"}, {24, "100"}}),
        TableRow({{0, "525"}, {1, "2"}, {2, "Klappe SP"}, {3, "N"}, {4, "U"}, {6, "n/a"}, {7, "-"}, {24, "248"}}),
        TableRow({{0, "525"}, {1, "2"}, {2, "Schubkasten"}, {3, "J"}, {4, "U"}, {6, "20"}, {24, "-"}}),
    });
}

json VerticalTable() {
    // Column 0 is the depth class, 1 the function, 2 the element width, 3 the side, 4 the floor
    // flag and 19 the plinth. Raster code BE1 reads column 6 and BE2 column 7, with their position
    // texts in 13 and 14. Column 12 holds the Y value, so BE7, counted on from BE1, would hit it
    // instead of a drilling value.
    return json::array({
        TableRow({{0, "525"}, {1, "Klappe"}, {2, "B630"}, {3, "U"}, {4, "1"}, {6, "100"}, {7, "400"}, {9, "-"},
             {12, "248"}, {13, "links"}, {14, "rechts"}}),
        TableRow({{0, "525"}, {1, "Klappe, WH"}, {2, "B630"}, {3, "U"}, {4, "1"}, {7, "410"}, {12, "248"}}),
        TableRow({{0, "525"}, {1, "Klappe"}, {2, "B630"}, {3, "U"}, {4, "0"}, {7, "420"}, {12, "248"}}),
        TableRow({{0, "525"}, {1, "Tuere"}, {2, "B630"}, {3, "U"}, {4, "1"}, {7, "430"}, {12, "248"}, {19, "SOCKEL_X"}}),
        TableRow({{0, "525"}, {1, "Tuere"}, {2, "B630"}, {3, "U"}, {4, "1"}, {7, "440"}, {12, "248"}, {19, "STD"}}),
    });
}

json SecondVerticalTable() {
    // Here column 0 is the model suffix, 1 the depth class, 2 the width, 3 and 4 the mapped words
    // for front and standing, 5 the side; BE1 starts at column 7 and Y is in 13. The first two
    // rows have no key cells and match whatever comes, so keyed rows must follow them to win. The
    // "SS" row fits no front built here: its 999 would show that column 3 was ignored.
    return json::array({
        TableRow({{7, "10"}, {8, "20"}, {13, "100"}}),
        TableRow({{7, "11"}, {8, "21"}, {9, "n/a"}, {13, "101"}}),
        TableRow({{1, "525"}, {2, "B630"}, {3, "KL"}, {4, "STAND"}, {5, "U"}, {8, "300"}, {13, "248"}}),
        TableRow({{0, "A123"}, {7, "99"}, {8, "99"}, {13, "99"}}),
        TableRow({{3, "SS"}, {8, "999"}, {13, "248"}}),
    });
}

json Catalogue() {
    // BLK has no row for DURCHLASS_VERTIKAL_PRUEFUNG and so runs in the first mode, BLK2 runs in
    // the second, and BLK3 gets a mode that must fail. The table names begin with the program,
    // which is how a carcass picks its tables.
    return {
        {"manufacturer", "zelvaro"},
        {"switchConstants",
         {{"CTP_ZELVARO_SCHALTERKONSTANTE_L",
           json::array({{{"program", "BLK2"}, {"keys", {"DURCHLASS_VERTIKAL_PRUEFUNG", ""}}, {"value", 2}},
                        {{"program", "BLK3"}, {"keys", {"DURCHLASS_VERTIKAL_PRUEFUNG", ""}}, {"value", 3}}})},
          {"CTP_ZELVARO_SCHALTERKONSTANTE_S",
           json::array({{{"keys", {"SPEZIALSOCKEL_LISTE", ""}}, {"value", "RAUMTEILER-SOCKEL_X#SOCKEL_Y"}},
                        {{"keys", {"FRONTFUNKTION_MAPPING", "Klappe"}}, {"value", "KL"}},
                        {{"keys", {"FRONTFUNKTION_MAPPING", "SO"}}, {"value", "STAND"}},
                        {{"keys", {"FRONTFUNKTION_MAPPING", "SB-LINKS"}}, {"value", "SB"}}})}}},
        {"tables",
         {{"BLK_BOHRUNG_HE", HorizontalTable()},
          {"BLK_BOHRUNG_BE", VerticalTable()},
          {"BLK2_BOHRUNG_BE2", SecondVerticalTable()}}},
    };
}

class DrillingTablesTest : public PassageTest {
protected:
    // The carcass is seven units of 105 high: the flap covers 0 to 210, two units, and the door
    // 210 to 735, five units. The width text "B630" is what the vertical rows compare with their
    // column 2.
    void SetUp() override {
        PassageTest::SetUp();
        LoadCatalogueJson(Catalogue());
        carcass = Carcass("BLK", {630, 497, 735});
        carcass->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
        flap = Front(carcass, klasse::KLAPPE, 0, 210);
        door = Front(carcass, klasse::TUERCONTAINER, 210, 525);
    }
    // A passage on the right side wall with its base at z.
    CPO_QV* RightPassageAt(double z) { return Make(klasse::EIGENSCH_DURCHLASSBOHRUNG, {19, 497, 105}, {611, 0, z}, carcass); }

    CPO_QV* carcass = nullptr;
    CPO_QV* flap = nullptr;
    CPO_QV* door = nullptr;
};

TEST_F(DrillingTablesTest, APassageBelongsToTheFrontWhoseSpanHoldsItsBaseAndIsPlacedOnIt) {
    struct Case {
        double z;
        const char* function;
        const char* position;
        const char* rasterHeight;
        const char* relativeHeight;
    };
    // A front's span includes its lower edge and excludes its upper one: 209.999 is still the
    // flap, 210 already the door. The relative height is rounded to the nearest unit and counted
    // from the front's base, so 209.999 / 105 gives 2 and (630 - 210) / 105 gives 4. At 735 there
    // is no front, and the count runs from the carcass base: 735 / 105 = 7.
    const Case cases[] = {
        {0, "Klappe", "U", "2", "0"},   {105, "Klappe", "U", "2", "1"}, {209.999, "Klappe", "U", "2", "2"},
        {210, "Tuere", "O", "5", "0"},  {630, "Tuere", "O", "5", "4"},  {735, "", "", "", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        CPO_QV* p = RightPassageAt(c.z);
        EXPECT_EQ(Util().GetFunktionsID_Horizontal(p), c.function);
        EXPECT_EQ(Util().GetFunktionsPosition(p), c.position);
        EXPECT_EQ(Util().GetRasterHoeheFront(p), c.rasterHeight);
        EXPECT_EQ(Util().GetRelativeHoehenposDurchlass(p), c.relativeHeight);
    }
    // The text "_O" on the flap itself adds " oben" to the function. Where the front is passed as
    // null, the class alone decides and no suffix can appear. The SP flap has its own word in the
    // horizontal lookup but shares "Klappe" in the vertical one, and a class without a word gives
    // an empty text.
    flap->AddString(7900639, "_O");
    EXPECT_EQ(Util().GetFunktionsID_Horizontal(RightPassageAt(0)), "Klappe oben");
    EXPECT_EQ(Util().GetFunktionsIDFromTypeInfoHorizontal(klasse::KLAPPE, nullptr), "Klappe");
    EXPECT_EQ(Util().GetFunktionsIDFromTypeInfoHorizontal(klasse::KLAPPE_SP, nullptr), "Klappe SP");
    EXPECT_EQ(Util().GetFunktionsIDFromTypeInfoVertikal(klasse::KLAPPE_SP), "Klappe");
    EXPECT_EQ(Util().GetFunktionsIDFromTypeInfoVertikal(klasse::KORPUS), "");
}

TEST_F(DrillingTablesTest, AFrontFillingTheWholeFittingSitsAtTheTop) {
    // The front runs from 0 to 420 in a carcass 420 high and touches both ends, so "U" and "O"
    // would both fit. The top has to win this tie.
    CPO_QV* full = Carcass("BLK", {630, 497, 420});
    Front(full, klasse::SCHUBLADE, 0, 420);
    CPO_QV* p = Make(klasse::EIGENSCH_DURCHLASSBOHRUNG, {19, 497, 105}, {611, 0, 0}, full);
    EXPECT_EQ(Util().GetFunktionsPosition(p), "O");
    EXPECT_EQ(Util().GetFunktionsID_Horizontal(p), "Schubkasten");
}

TEST_F(DrillingTablesTest, OnlyAModelTextLongerThanFourCharactersOverridesTheFrontFunction) {
    CPO_QV* p = RightPassageAt(210);
    // "A002" has four characters and leaves the door's function alone, while "KA005" with five
    // replaces it. "KA0025" is long enough but does not end in the code, so the door's function
    // stands again.
    const struct {
        const char* model;
        const char* function;
    } cases[] = {{"KXA002", "A002 Korpus"}, {"A002", "Tuere"}, {"KA005", "Embrix"}, {"KA0025", "Tuere"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        carcass->AddString(10501, c.model);
        EXPECT_EQ(Util().GetFunktionsID_Horizontal(p), c.function);
    }
    // The loop leaves "KA0025" on the carcass, so the model is set once more. On side "U" the
    // vertical lookup would otherwise find the flap; the model text overrides that as well.
    p->AddString(PID_DRILLING_SIDE, "U");
    carcass->AddString(10501, "KXA002");
    EXPECT_EQ(Util().GetFunktionsID_Vertikal(p), "A002 Korpus");
}

TEST_F(DrillingTablesTest, HorizontalCheckWritesTheDrillingOfTheLastMatchingRow) {
    // Both flap rows match, since their position cell "UO" admits the bottom as well as the top;
    // the values 35 and 250 come from the second, not 30 and 248 from the first. A valid check
    // with nothing special still writes the special type, as an empty text, which replaces an
    // older value on the passage.
    CPO_QV* low = RightPassageAt(0);
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Horizontal(low));
    EXPECT_DOUBLE_EQ(low->F_GD(kDrillZ, -1), 35.0);
    EXPECT_DOUBLE_EQ(low->F_GD(kDrillY, -1), 250.0);
    EXPECT_EQ(low->F_GS(kSpecial, "(none)"), "");

    // One unit above the flap's lower edge: the height is measured from the front's base.
    CPO_QV* second = RightPassageAt(105);
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Horizontal(second));
    EXPECT_DOUBLE_EQ(second->F_GD(kDrillZ, -1), 65.0 - 105.0);
}

TEST_F(DrillingTablesTest, HorizontalCheckCases) {
    struct Case {
        const char* name;
        QvLong front;        // class of a front from z 0, 210 high; 0: none
        const char* depth;   // depth class of the carcass
        const char* model;   // model text
        QvLong duct;         // cable duct chosen
        double z;            // base of the passage
        double carcassHeight;
        bool valid;
        double drillZ;
        const char* special;
    };
    // Depth class "497" finds the rows of 525, just as "356" finds those of 384. A chosen duct
    // asks for the J rows; 384 has no N row, so it fails without one. With a front, the passage's
    // height above the front's base is subtracted: 70 - 105 = -35. Without a front the cell counts
    // as it stands: 12 for a base at 1785. The A002 row names three units at the top, yet matches
    // here over a two-unit flap at the bottom.
    const Case cases[] = {
        {"drawer at height 0 is special", klasse::SCHUBLADE, "497", "", 0, 0, 735, true, 20, "_SK"},
        {"drawer above height 0", klasse::SCHUBLADE, "497", "", 0, 105, 735, true, 70 - 105, ""},
        {"depth 356 is looked up as 384", klasse::KLAPPE, "356", "", 1, 0, 735, true, 5, ""},
        {"depth 384 without duct has no row", klasse::KLAPPE, "384", "", 0, 0, 735, false, 0, ""},
        {"front-less height 17", 0, "497", "", 0, 17 * 105, 2100, true, 12, ""},
        {"front-less height 18 fails", 0, "497", "", 0, 18 * 105, 2100, false, 0, ""},
        {"height -1 fails", 0, "497", "", 0, -105, 2100, false, 0, ""},
        {"front-less height with an empty cell", 0, "497", "", 0, 105, 2100, false, 0, ""},
        {"A002 at height 1 counts whole units down", klasse::KLAPPE, "497", "KXA002", 0, 105, 735, true, 50 - 105, ""},
        {"a height cell \"n/a\" is not given", klasse::KLAPPE_SP, "497", "", 0, 0, 735, false, 0, ""},
        {"a height cell \"-\" is not given", klasse::KLAPPE_SP, "497", "", 0, 105, 735, false, 0, ""},
        {"a depth cell \"-\" is not given", klasse::SCHUBLADE, "497", "", 1, 0, 735, false, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* k = Carcass("BLK", {630, 497, c.carcassHeight}, {0, 1000, 0}, c.depth);
        k->AddString(10501, c.model);
        k->AddLong(PID_CABLE_DUCT_SELECTED, c.duct);
        if (c.front != 0) Front(k, c.front, 0, 210);
        CPO_QV* p = Make(klasse::EIGENSCH_DURCHLASSBOHRUNG, {19, 497, 105}, {611, 0, c.z}, k);
        // No case yields -7, so finding it again after a failed check shows that the old value was
        // left in place.
        p->F_SD(kDrillZ, -7.0);
        EXPECT_EQ(Util().PruefeBohrpositionAufGueltigkeit_Horizontal(p), c.valid);
        if (c.valid) {
            EXPECT_DOUBLE_EQ(p->F_GD(kDrillZ, 0), c.drillZ);
            EXPECT_EQ(p->F_GS(kSpecial, "(none)"), c.special);
        } else {
            EXPECT_DOUBLE_EQ(p->F_GD(kDrillZ, 0), -7.0) << "a failed check writes nothing";
            EXPECT_FALSE(p->FeatureExistsFeatureLocal(kSpecial));
        }
    }
}

class VerticalCheckTest : public DrillingTablesTest {
protected:
    // The base lies at x 315, and the expected X values are the table cell less 315, for example
    // 400 - 315 = 85. The code selects the value column and the side selects the rows, so a check
    // needs both on the passage.
    CPO_QV* BottomPassage(CPO_QV* k, const char* code) {
        CPO_QV* p = Make(klasse::EIGENSCH_DURCHLASSBOHRUNG, {315, 497, 19}, {315, 0, 0}, k);
        p->AddString(PID_DRILLING_RASTER_CODE, code);
        p->AddString(PID_DRILLING_SIDE, "U");
        return p;
    }
};

TEST_F(VerticalCheckTest, FirstModeTakesTheRasterCodesColumnsAndItsPositionText) {
    CPO_QV* p = BottomPassage(carcass, "BE2");
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 400.0 - 315.0);
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillY, -1), 248.0);
    EXPECT_EQ(p->GetStringLocal(PID_DRILLING_CHECK_TEXT, "(none)"), "rechts");

    // Standing 20 mm above the floor: floor flag "0", whose row has no position text.
    carcass->SetPos(0, 0, 20);
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 420.0 - 315.0);
    // The row for flag "0" has no cell in column 14, so a valid check removes the "rechts" of the
    // run before. The passage then carries no text from a row that has stopped applying.
    EXPECT_FALSE(p->ExistsStringLocal(PID_DRILLING_CHECK_TEXT));

    // Back on the floor the flag is "1" again, so the failures that follow come from the raster
    // codes alone. BE7 lies beyond the value columns 6 to 11, BE3 reads the empty column 8 and BE4
    // the "-" in column 9.
    carcass->SetPos(0, 0, 0);
    p->AddString(PID_DRILLING_RASTER_CODE, "BE7");
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    p->AddString(PID_DRILLING_RASTER_CODE, "BE3");
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, "")) << "empty cell";
    p->AddString(PID_DRILLING_RASTER_CODE, "BE4");
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, "")) << "a cell \"-\" is not given";
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 420.0 - 315.0) << "a failed check writes nothing";
}

TEST_F(VerticalCheckTest, FirstModeWallHungSuffixAndFloorFlagGiveWayToTheTextArgument) {
    // This mark makes the lookup ask for "Klappe, WH", whose row gives 410. The text argument "0"
    // then takes the place of the derived floor flag and drops the suffix too, so the plain flap
    // row with flag "0" gives 420 although the carcass stands on the floor.
    carcass->AddLong(7900668, 1);
    CPO_QV* p = BottomPassage(carcass, "BE2");
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 410.0 - 315.0);
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, "0"));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 420.0 - 315.0);
}

TEST_F(VerticalCheckTest, FirstModeMatchesThePlinthColumnWhenARowGivesOne) {
    CPO_QV* k = Carcass("BLK", {630, 497, 420}, {0, 1000, 0});
    k->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
    Front(k, klasse::TUERCONTAINER, 0, 420);
    CPO_QV* p = BottomPassage(k, "BE2");
    // The two door rows differ in their key cells by the plinth alone, so X tells which one
    // matched. A set-up text from the catalogue's list of special plinths finds the SOCKEL_X row;
    // other texts and the empty one fall to "STD".
    const struct {
        const char* setUp;
        double x;
    } cases[] = {{"RAUMTEILER-SOCKEL_X", 430}, {"FUESSE", 440}, {"", 440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setUp);
        k->F_SS("FN_ZELVARO_ERP_AUFSTELLART_S", c.setUp);
        ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
        EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), c.x - 315.0);
    }
}

TEST_F(VerticalCheckTest, SecondModeMatchesEmptyCellsAsAnyValueAndTheLastRowWins) {
    CPO_QV* k = Carcass("BLK2", {630, 497, 420}, {0, 1000, 0});
    k->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
    k->AddString(10501, "Z9");
    CPO_QV* p = BottomPassage(k, "BE1");
    p->AddString(PID_DRILLING_CHECK_TEXT, "kept");
    // There is no front yet and the model "Z9" is not "A123", so the two rows without key cells
    // are left and the second wins: 11 and 101, not 10 and 100. This mode leaves the position text
    // alone, whereas the first mode removes it when the row has none.
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 11.0 - 315.0);
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillY, -1), 101.0);
    EXPECT_EQ(p->GetStringLocal(PID_DRILLING_CHECK_TEXT, ""), "kept");
    p->AddString(PID_DRILLING_RASTER_CODE, "BE3");
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, "")) << "a cell \"n/a\" is not given";
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 11.0 - 315.0) << "a failed check writes nothing";

    // A flap at the bottom maps to "KL", standing maps to "STAND": the fourth row matches too.
    Front(k, klasse::KLAPPE, 0, 210);
    // The carcass stands at z 0, which the catalogue maps from "SO" to "STAND". The keyed row
    // comes after the ones without keys, so its 300 beats their 21; placed before them it would
    // lose.
    p->AddString(PID_DRILLING_RASTER_CODE, "BE2");
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 300.0 - 315.0);

    // The model suffix is the special-size text's last four characters.
    k->AddString(10542, "XXA123");
    ASSERT_TRUE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
    EXPECT_DOUBLE_EQ(p->F_GD(kDrillX, -1), 99.0 - 315.0);

    p->AddString(PID_DRILLING_RASTER_CODE, "BE7");
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(p, ""));
}

TEST_F(VerticalCheckTest, InTheSecondModeASoundSystemTakesTheCataloguesWordForItsLabel) {
    CPO_QV* k = Carcass("BLK2", {630, 497, 420}, {0, 1000, 0});
    CPO_QV* sound = Front(k, klasse::SOUNDSYSTEM, 0, 420);
    CPO_QV* p = BottomPassage(k, "BE1");
    EXPECT_EQ(Util().GetFunktionsID_Vertikal(p), "Soundsystem") << "a label the catalogue does not map";
    // The label set on the front replaces the class word as the key into FRONTFUNKTION_MAPPING,
    // and "SB-LINKS" has a row there. A word without a row is passed on unchanged instead of
    // becoming empty.
    sound->AddString(1000, "SB-LINKS");
    EXPECT_EQ(Util().GetFunktionsID_Vertikal(p), "SB");
    p->AddString(PID_DRILLING_SIDE, "O");
    EXPECT_EQ(Util().GetFunktionsID_Vertikal(p), "SB") << "the sound system fills the carcass: also at the top";
    EXPECT_EQ(Util().GetFunktionsID_Vertikal(BottomPassage(carcass, "BE1")), "Klappe") << "first mode: no mapping";
}

TEST_F(VerticalCheckTest, AnUnknownModeOrAMissingTableFails) {
    // Mode 3 is neither of the two known modes. The program "NONE" has no mode row and no tables,
    // so it fails for want of a table, in the vertical and the horizontal check alike.
    CPO_QV* k3 = Carcass("BLK3", {630, 497, 420}, {0, 1000, 0});
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(BottomPassage(k3, "BE1"), ""));
    CPO_QV* none = Carcass("NONE", {630, 497, 420}, {0, 2000, 0});
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Vertikal(BottomPassage(none, "BE1"), ""));
    EXPECT_FALSE(Util().PruefeBohrpositionAufGueltigkeit_Horizontal(BottomPassage(none, "BE1")));
}

}  // namespace
}  // namespace passage_test
