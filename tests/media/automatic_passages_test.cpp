// The automatic choice of cable passages and the passage information of the TARVO lowboard.
#include "tests/support/Passages.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

using nlohmann::json;

// Front-less passages are admitted at every height of a 735 carcass; a two-unit door or sound system at the bottom
// and a flap over the whole height have rows of their own, so that only the rules, not the table, keep a door's
// passages out. Bottom passages are admitted on the floor and above it, also at a door.
json Catalogue() {
    // Columns 6 to 12 are the seven raster positions of a 735 carcass, 735 / 105 = 7. The values
    // 30 and 248 come back in the tests as the written Z and Y positions.
    json heights = TableRow({{0, "525"}, {1, ""}, {2, ""}, {3, "N"}, {4, ""}, {24, "248"}});
    for (int col = 6; col <= 12; ++col) heights[col] = "30";
    const auto front = [](const char* function) {
        // A two-unit front is 210 high and fills only columns 6 and 7, one for each 105 unit it
        // covers.
        return TableRow({{0, "525"}, {1, "2"}, {2, function}, {3, "N"}, {4, "U"}, {6, "30"}, {7, "30"}, {24, "248"}});
    };
    json fullFlap = TableRow({{0, "525"}, {1, "7"}, {2, "Klappe"}, {3, "N"}, {4, "O"}, {24, "248"}});
    for (int col = 6; col <= 12; ++col) fullFlap[col] = "30";
    const auto vertical = [](const char* function, const char* side, const char* floor) {
        // The two columns are the centres of the two 315 wide halves of a 630 carcass: 315 / 2 =
        // 157.5 and 315 + 157.5 = 472.5. Further raster columns stay empty, so a higher index has
        // no valid position.
        return TableRow({{0, "525"}, {1, function}, {2, "B630"}, {3, side}, {4, floor}, {6, "157.5"}, {7, "472.5"},
                    {12, "248"}});
    };
    return {
        {"manufacturer", "zelvaro"},
        {"tables",
         {{"BLK_BOHRUNG_HE", json::array({heights, front("Tuere"), front("Soundsystem"), fullFlap})},
          {"BLK_BOHRUNG_BE", json::array({vertical("", "U", "0"), vertical("", "O", "0"), vertical("", "U", "1"),
                                          vertical("Tuere", "U", "0")})}}},
        {"options",
         {{"BLK", {{"508", {{"id", 7950508}}}}},
          {"TARVO", {{"579", {{"id", 7950579}}}, {"580", {{"id", 7950580}}}}}}},
    };
}

// The build helpers fill the pointers and lists that the tests compare by identity. They append,
// so a test that resets the host and builds again has to clear the lists first, or they would
// still hold objects of the old scene.
class AutomaticPassagesTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        LoadCatalogueJson(Catalogue());
    }

    // Two panel carcasses side by side: the right passages of the left one are automatic, each facing the left
    // passage of the same index in the right one.
    void BuildRow() {
        left = Carcass("BLK", {630, 497, 735});
        right = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
        // Index 1 lies at the top and index 7 at the floor, since the z position is 735 - 105 *
        // index. The left passages carry the automatic key and the partner's GUID. The partners
        // carry neither, so a request may only appear on the left.
        for (QvLong i = 1; i <= 7; ++i) {
            CPO_QV* p = Passage(left, "R", i, PID_AUTO_PASSAGE_H);
            p->AddString(PID_DRILLING_NEIGHBOUR_GUID, right->GetGUID());
            horizontal.push_back(p);
            partners.push_back(Passage(right, "L", i));
        }
        Contact(left, "Nachbarn_rechts", right, 0, 497, 0, 735);
    }

    // A carcass standing on another: its bottom passages are automatic, facing the top passages of the one below.
    void BuildStack(bool withCarcassBelow) {
        // The upper carcass starts at z 420, the height of the lower one. Its width class has to
        // be "B630" to match the rows for bottom and top passages. Without a lower carcass the
        // passages keep the automatic key but get no neighbour GUID and no contact row.
        upper = Carcass("BLK", {630, 497, 735}, {0, 1000, 420});
        upper->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
        CPO_QV* lower = withCarcassBelow ? Carcass("BLK", {630, 497, 420}, {0, 1000, 0}) : nullptr;
        if (lower != nullptr) lower->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
        for (QvLong j = 1; j <= 2; ++j) {
            CPO_QV* p = Passage(upper, "U", j, PID_AUTO_PASSAGE_V);
            vertical.push_back(p);
            if (lower == nullptr) continue;
            p->AddString(PID_DRILLING_NEIGHBOUR_GUID, lower->GetGUID());
            Passage(lower, "O", j);
        }
        if (lower != nullptr) Contact(upper, "Nachbarn_unten", lower, 0, 497, 0, 630);
    }

    CPO_QV* left = nullptr;
    CPO_QV* right = nullptr;
    CPO_QV* upper = nullptr;
    std::vector<CPO_QV*> horizontal;  // R1 .. R7 of the left carcass, top to bottom
    std::vector<CPO_QV*> partners;    // L1 .. L7 of the right carcass
    std::vector<CPO_QV*> vertical;    // U1, U2 of the upper carcass
};

TEST_F(AutomaticPassagesTest, HorizontalPassWalksFromTheEndAndTheFirstValidPairWithoutDoorWins) {
    BuildRow();
    // The earlier request on R1 shows that a successful pass moves the request: R1 is cleared when
    // R7, the last in the list, is chosen.
    horizontal[0]->AddLong(PID_AUTO_PASSAGE_REQUEST, 1);
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[6]});
    // Both positions were checked and written.
    EXPECT_DOUBLE_EQ(horizontal[6]->F_GD("FN_ZELVARO_BOHRUNG_HORIZONTAL_POS_Z_D", -1), 30.0);
    EXPECT_DOUBLE_EQ(partners[6]->F_GD("FN_ZELVARO_BOHRUNG_POS_Y_D", -1), 248.0);
    EXPECT_TRUE(Requested(partners).empty());

    // A door on either side keeps its pairs out.
    Front(right, klasse::TUERCONTAINER, 0, 210);
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[4]});
}

TEST_F(AutomaticPassagesTest, AnInvalidPartnerPositionPassesThePairOver) {
    BuildRow();
    // The flap covers only the lowest unit, so L7 has no valid position although R7 itself has
    // one. The walk goes on to R6.
    Front(right, klasse::KLAPPE, 0, 105);  // a one-unit flap has no row
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[5]});
}

TEST_F(AutomaticPassagesTest, ASplitQOA2SoundSystemGetsEveryValidPairRequested) {
    for (const char* chosen : {"QOA2", "QOA1"}) {
        SCOPED_TRACE(chosen);
        Host().Reset();
        LoadCatalogueJson(Catalogue());
        horizontal.clear();
        partners.clear();
        BuildRow();
        // The sound system covers the two lowest units. With "QOA2" both R6 and R7 are requested,
        // but none of the free passages above. With "QOA1" the usual rule of a single winner
        // applies.
        Front(left, klasse::SOUNDSYSTEM, 0, 210)->F_SS("FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S", chosen);
        Util().SetzeAutomatikDurchlaesseHorizontal(left);
        const std::vector<CPO_QV*> expected =
            std::string(chosen) == "QOA2" ? std::vector<CPO_QV*>{horizontal[5], horizontal[6]}
                                          : std::vector<CPO_QV*>{horizontal[6]};
        EXPECT_EQ(Requested(horizontal), expected);
    }
}

TEST_F(AutomaticPassagesTest, OneSwitchedOffPassageBlocksBothPassesOfItsTopObjectAndRequestsStay) {
    BuildRow();
    left->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
    // The value "RT_mit" makes the carcass a room divider, so its bottom passages can be requested
    // without a partner.
    left->AddString(7950508, "RT_mit");
    const std::vector<CPO_QV*> bottom = {Passage(left, "U", 1, PID_AUTO_PASSAGE_V), Passage(left, "U", 2, PID_AUTO_PASSAGE_V)};
    Util().SetzeAutomatikDurchlaesseVertikal(left);
    ASSERT_EQ(Requested(bottom), std::vector<CPO_QV*>{bottom[1]}) << "the room divider's passage without partner";

    horizontal[0]->AddLong(PID_AUTO_PASSAGE_REQUEST, 1);
    bottom[0]->AddLong(PID_AUTO_PASSAGE_REQUEST, 1);
    // The switched-off passage is a horizontal one, yet the vertical pass is blocked too. Requests
    // set before stay as they are, including the one on U1 that a running pass would have cleared.
    horizontal[3]->AddLong(PID_AUTO_PASSAGE_OFF, 1);
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    Util().SetzeAutomatikDurchlaesseVertikal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[0]});
    EXPECT_EQ(Requested(bottom), bottom);

    horizontal[3]->AddLong(PID_AUTO_PASSAGE_OFF, 0);
    // Now the other direction: a bottom passage blocks the horizontal pass, and the value 2 counts
    // as switched off just like 1.
    bottom[1]->AddLong(PID_AUTO_PASSAGE_OFF, 2);
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[0]});
}

TEST_F(AutomaticPassagesTest, APassWithoutValidPairChangesNothing) {
    BuildRow();
    // The passages still name their partners by GUID, but without contact rows no pair is valid.
    // Old requests may be cleared only once a new winner is found, so R3 keeps its request.
    left->GetTableContainer()->GetTablePointer("Nachbarn_rechts")->Reset();
    horizontal[2]->AddLong(PID_AUTO_PASSAGE_REQUEST, 1);
    Util().SetzeAutomatikDurchlaesseHorizontal(left);
    EXPECT_EQ(Requested(horizontal), std::vector<CPO_QV*>{horizontal[2]});
}

TEST_F(AutomaticPassagesTest, VerticalPassTakesTheFirstValidPairInListOrder) {
    BuildStack(true);
    // U2 holds the request and U1 has to take it over, since the vertical pass starts at the front
    // of the list and not at the end.
    vertical[1]->AddLong(PID_AUTO_PASSAGE_REQUEST, 1);
    Util().SetzeAutomatikDurchlaesseVertikal(upper);
    EXPECT_EQ(Requested(vertical), std::vector<CPO_QV*>{vertical[0]});
    EXPECT_DOUBLE_EQ(vertical[0]->F_GD("FN_ZELVARO_BOHRUNG_VERTIKAL_POS_X_D", -1), 157.5);

    // The tables have no position for a raster index of 7 at the bottom, so U1 becomes invalid and
    // the next pass moves the request to U2.
    vertical[0]->AddString(PID_DRILLING_RASTER_CODE, "BE7");
    Util().SetzeAutomatikDurchlaesseVertikal(upper);
    EXPECT_EQ(Requested(vertical), std::vector<CPO_QV*>{vertical[1]});
}

TEST_F(AutomaticPassagesTest, APartnerlessVerticalPassageIsRequestedOnlyForARoomDividerAndTheLastOneKeepsIt) {
    BuildStack(false);
    Util().SetzeAutomatikDurchlaesseVertikal(upper);
    EXPECT_TRUE(Requested(vertical).empty());

    upper->AddString(7950508, "RT_mit");
    Util().SetzeAutomatikDurchlaesseVertikal(upper);
    EXPECT_EQ(Requested(vertical), std::vector<CPO_QV*>{vertical[1]});

    // A door at the bottom is never drilled, though the table admits it.
    Front(upper, klasse::TUERCONTAINER, 0, 210);
    // The request from the previous pass is removed first. A pass without a result leaves old
    // requests alone, so it would otherwise still be there.
    vertical[1]->DelLong(PID_AUTO_PASSAGE_REQUEST);
    Util().SetzeAutomatikDurchlaesseVertikal(upper);
    EXPECT_TRUE(Requested(vertical).empty());
}

TEST_F(AutomaticPassagesTest, TheGateRunsThePassesOnlyForDepth497Or525AndFilledPlannableFronts) {
    struct Case {
        const char* name;
        const char* depth;
        const char* constructionType;
        double frontHeight;  // a flap from the bottom; 0: none
        bool passes;
    };
    const Case cases[] = {
        {"497", "497", "", 0, true},
        {"525", "525", "", 0, true},
        {"356", "356", "", 0, false},
        {"384", "384", "", 0, false},
        {"plannable fronts not filled", "497", "Korpus_Fronten_planbar", 0, false},
        {"plannable fronts filled", "497", "Korpus_Fronten_planbar", 735, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Reset();
        LoadCatalogueJson(Catalogue());
        horizontal.clear();
        partners.clear();
        BuildRow();
        left->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", c.depth);
        left->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", c.constructionType);
        // The flap covers all seven units and has its own row in the height table, so the passages
        // stay valid behind it and only the gate decides whether one is requested.
        if (c.frontHeight > 0) Front(left, klasse::KLAPPE, 0, c.frontHeight);
        Util().KabeldurchlassAutomatikDurchfuehren(left);
        EXPECT_EQ(Requested(horizontal).size(), c.passes ? 1u : 0u);
    }
}

TEST_F(AutomaticPassagesTest, ATarvoLowboardRecordsTheRasterIndicesOfItsDrilledAssembliesPerSide) {
    struct Assembly {
        const char* side;
        QvLong index;
        QvLong present;
    };
    struct Case {
        const char* name;
        std::vector<Assembly> assemblies;
        const char* left;
        const char* right;
    };
    // The indices of the drilled assemblies are added up per side: 1 gives "KB_O", 2 gives "KB_U",
    // and 1 + 2 = 3 gives "KB_UO". Indices 1 and 3 add up to 4, which has no text.
    const Case cases[] = {
        {"both positions on the left", {{"L", 1, 1}, {"L", 2, 1}}, "KB_UO", ""},
        {"only drilled assemblies count", {{"L", 1, 0}, {"L", 2, 1}, {"R", 1, 1}}, "KB_U", "KB_O"},
        {"a sum of 4 gives nothing", {{"L", 1, 1}, {"L", 3, 1}}, "", ""},
        {"top and bottom are ignored", {{"O", 1, 1}, {"U", 2, 1}}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Reset();
        LoadCatalogueJson(Catalogue());
        CPO_QV* lowboard = Make(klasse::TARVO_LOWBOARD, {1260, 450, 420});
        lowboard->AddString(10500, "TARVO");
        // Old texts are written first, so an empty expectation proves that the value was
        // overwritten and not just never set.
        lowboard->AddString(7950579, "old");
        lowboard->AddString(7950580, "old");
        for (const Assembly& a : c.assemblies) {
            CPO_QV* bg = Make(klasse::BG_KABELBOHRUNG, {19, 450, 105}, {}, lowboard);
            // Side and raster index are given as assembly values, while the drilled mark is a
            // plain local value on the object.
            Host().SetAssemblyValue(bg, "7900632", std::string(a.side));
            Host().SetAssemblyValue(bg, "7900636", a.index);
            bg->AddLong(PID_DRILLING_PRESENT, a.present);
        }
        Util().SetzeBgDurchlassInfos(lowboard);
        EXPECT_EQ(lowboard->GetStringLocal(7950579, "(none)"), c.left);
        EXPECT_EQ(lowboard->GetStringLocal(7950580, "(none)"), c.right);
        // Both ids have to be marked as keys even when their text is empty.
        EXPECT_TRUE(lowboard->IfIsKey(7950579));
        EXPECT_TRUE(lowboard->IfIsKey(7950580));
    }
}

}  // namespace
}  // namespace passage_test
