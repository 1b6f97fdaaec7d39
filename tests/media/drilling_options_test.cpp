// Drilling options of the panel carcass, cable through-feeds of lowboards, the duct recommendation and the probes
// the property objects use.
#include "host/QvMcInterfaces.h"
#include "tests/support/Passages.h"

namespace passage_test {

using namespace atrivo::test;
namespace {

using nlohmann::json;

// Checks how cable passages are laid out on a carcass and matched to its neighbours, along with
// the lowboard feeds, the duct recommendation and several single probes. SetzeKabelbohrungOptionen
// turns the raster texts of a carcass into passage children, then fills one option table per side
// from the contacts in its neighbour tables. Tests therefore write the contacts first, call it,
// and read the result through GetDurchlassBohrung and OptionRows. The later tests build small
// scenes by hand and call one Util() method each. Cases that share a carcass clear its neighbour
// table between calls.
class DrillingOptionsTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
    }

    // The number after the "R" is the count: rows divide the height and columns divide the width.
    // Rows give the passages of the left and right sides, columns those of the top and bottom.
    static CPO_QV* RasteredCarcass(const char* rows, const char* columns, QvPoint3 dim = {630, 497, 420},
                                   QvPoint3 pos = {}) {
        CPO_QV* k = Carcass("BLK", dim, pos);
        k->F_SS("FN_ZELVARO_RASTERHOEHE_S", rows);
        k->F_SS("FN_ZELVARO_RASTERBREITE_S", columns);
        return k;
    }

    // Joins the first three columns of each row with blanks: raster code, index and neighbour
    // GUID, as in "HE3 3 <guid>". A table without rows gives an empty list.
    static std::vector<std::string> OptionRows(CPO_QV* k, const std::string& table) {
        std::vector<std::string> rows;
        CQxStringDataTable* t = k->GetTableContainer()->GetTablePointer(table);
        for (QvLong r = 0; r < t->GetRowCount(); ++r) {
            rows.push_back(t->GetString(0, r, "") + " " + t->GetString(1, r, "") + " " + t->GetString(2, r, ""));
        }
        return rows;
    }
};

TEST_F(DrillingOptionsTest, ARasterOfFourRowsAndTwoColumnsGivesItsPassagesPerSide) {
    CPO_QV* k = RasteredCarcass("R4", "R2");
    k->AddString(10499, "zelvaro");
    Util().SetzeKabelbohrungOptionen(k);
    const struct {
        QvLong slot;
        QvLong count;
        const char* side;
        const char* prefix;
    } sides[] = {{30, 4, "L", "HE"}, {31, 4, "R", "HE"}, {32, 2, "O", "BE"}, {33, 2, "U", "BE"}};
    // Each side has its own slot, and the index within it starts at 1. Left and right use the HE
    // codes of the rows, top and bottom the BE codes of the columns.
    for (const auto& s : sides) {
        for (QvLong i = 1; i <= s.count; ++i) {
            SCOPED_TRACE(std::string(s.side) + std::to_string(i));
            CPO_QV* p = Util().GetDurchlassBohrung(k, i, s.side);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->GetClassID(), klasse::EIGENSCH_DURCHLASSBOHRUNG);
            EXPECT_EQ(GetQvMc()->CreateOrGetChildLO(s.slot, i, k, klasse::EIGENSCH_DURCHLASSBOHRUNG, "zelvaro"), p);
            EXPECT_EQ(p->GetStringLocal(PID_DRILLING_RASTER_CODE, ""), s.prefix + std::to_string(i));
        }
    }
    // 4 + 4 + 2 + 2. The lookups by slot above must not have added children either.
    EXPECT_EQ(k->GetChildCount(), 12);
    CPO_QV* left1 = Util().GetDurchlassBohrung(k, 1, "L");
    // Rows count from the top down: each is 420 / 4 = 105 high, so row 1 starts at 315 and row 4
    // at 0.
    EXPECT_DOUBLE_EQ(left1->GetPosZ(), 420 - 105);
    EXPECT_DOUBLE_EQ(left1->GetDimX(), 19);
    EXPECT_DOUBLE_EQ(left1->GetDimZ(), 105);
    CPO_QV* right4 = Util().GetDurchlassBohrung(k, 4, "R");
    // The passage is 19 thick and lies inside the carcass, so on the right it starts at 611.
    EXPECT_DOUBLE_EQ(right4->GetPosX(), 630 - 19);
    EXPECT_DOUBLE_EQ(right4->GetPosZ(), 0);
    CPO_QV* top2 = Util().GetDurchlassBohrung(k, 2, "O");
    // Columns count from the left, each 630 / 2 = 315 wide, so the second starts at 315.
    EXPECT_DOUBLE_EQ(top2->GetPosX(), 315);
    EXPECT_DOUBLE_EQ(top2->GetPosZ(), 420 - 19);
    // An index beyond the raster gives null; callers have to check for it.
    EXPECT_EQ(Util().GetDurchlassBohrung(k, 3, "O"), nullptr);

    Util().SetzeKabelbohrungOptionen(k);
    EXPECT_EQ(k->GetChildCount(), 12) << "the passages are reused";
}

TEST_F(DrillingOptionsTest, AnEmptyOrBareRasterGivesNoPassages) {
    // No text, no number, zero and a negative number must all end as no passages, without an
    // exception.
    for (const char* raster : {"", "R", "R0", "R-2"}) {
        SCOPED_TRACE(raster);
        CPO_QV* k = RasteredCarcass(raster, raster);
        EXPECT_NO_THROW(Util().SetzeKabelbohrungOptionen(k));
        EXPECT_EQ(k->GetChildCount(), 0);
    }
}

TEST_F(DrillingOptionsTest, ARasterCountBeyondWhatItsSpanHoldsIsRefusedWithAWarningAndLaysOutNothing) {
    struct Case {
        const char* rows;
        const char* columns;
        QvPoint3 dim;
        QvLong children;
        const char* refused;  // the raster text the warning names; "" for none
    };
    // A refused raster drops just its own two sides. R421 on 420 mm leaves the two columns at top
    // and bottom, 4 children; R420 fits and gives 2 x 420 = 840. R20000 leaves four rows on two
    // sides, 8 children. R10001 would fit the 20000 mm height but exceeds the fixed limit.
    const Case cases[] = {
        {"R421", "R2", {630, 497, 420}, 4, "R421"},                 // one row per millimetre at most
        {"R420", "R0", {630, 497, 420}, 840, ""},                   // exactly one per millimetre
        {"R4", "R20000", {630, 497, 420}, 8, "R20000"},
        {"R10001", "R0", {630, 497, 20000}, 0, "R10001"},           // never more than 10000 positions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + " " + c.columns);
        // Warnings pile up over the cases, so they are cleared for the count below to cover this
        // case alone.
        GetQvDaInfo()->Clear();
        CPO_QV* k = RasteredCarcass(c.rows, c.columns, c.dim);
        Util().SetzeKabelbohrungOptionen(k);
        EXPECT_EQ(k->GetChildCount(), c.children);
        const auto& warnings = GetQvDaInfo()->Warnings();
        // One warning per refused raster, although it would have served two sides.
        ASSERT_EQ(warnings.size(), std::string(c.refused).empty() ? 0u : 1u);
        if (warnings.empty()) continue;
        EXPECT_NE(warnings[0].text.find(c.refused), std::string::npos) << warnings[0].text;
        EXPECT_NE(warnings[0].text.find(k->GetGUID()), std::string::npos) << warnings[0].text;
    }
}

TEST_F(DrillingOptionsTest, ALeftPanelCarcassCoveringTheLower210GivesTheLowerTwoRows) {
    CPO_QV* k = RasteredCarcass("R4", "R0", {630, 497, 420}, {630, 0, 0});
    CPO_QV* n = Carcass("BLK", {630, 497, 210});
    CPO_QV* plain = Make(klasse::KORPUS, {630, 497, 420});
    Contact(k, "Nachbarn_links", n, 0, 210, 0, 497);
    // This neighbour touches the full height but is of class KORPUS, so it must add no rows.
    Contact(k, "Nachbarn_links", plain, 0, 420, 0, 497);
    Util().SetzeKabelbohrungOptionen(k);
    const std::string g = n->GetGUID();
    // Rows count from the top, so the contact from 0 to 210 covers row 4 (0 to 105) and row 3 (105
    // to 210).
    EXPECT_EQ(OptionRows(k, "BOHR_OPTIONEN_LINKS"), (std::vector<std::string>{"HE3 3 " + g, "HE4 4 " + g}));
    EXPECT_EQ(Util().GetDurchlassBohrung(k, 3, "L")->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), g);
    EXPECT_EQ(Util().GetDurchlassBohrung(k, 4, "L")->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), g);
    EXPECT_FALSE(Util().GetDurchlassBohrung(k, 2, "L")->ExistsStringLocal(PID_DRILLING_NEIGHBOUR_GUID));
    EXPECT_TRUE(OptionRows(k, "BOHR_OPTIONEN_RECHTS").empty());
}

TEST_F(DrillingOptionsTest, TheRightSideToleratesAContactEndingJustBelowARasterEdgeTheLeftDoesNot) {
    CPO_QV* k = RasteredCarcass("R4", "R0", {630, 497, 420}, {630, 0, 0});
    CPO_QV* n = Carcass("BLK", {630, 497, 420});
    // The order of the extents depends on the side: on the left the height comes first and then
    // the depth, on the right the depth comes first.
    Contact(k, "Nachbarn_links", n, 0, 419.9995, 0, 497);
    Contact(k, "Nachbarn_rechts", n, 0, 497, 0, 419.9995);
    Util().SetzeKabelbohrungOptionen(k);
    // Row 1 spans 315 to 420 and the contact ends 0.0005 short of that. The left side drops the
    // row; the right side accepts it. Sharing one comparison between both sides would change one
    // of these counts.
    EXPECT_EQ(OptionRows(k, "BOHR_OPTIONEN_LINKS").size(), 3u);
    EXPECT_EQ(OptionRows(k, "BOHR_OPTIONEN_RECHTS").size(), 4u);
}

TEST_F(DrillingOptionsTest, TopAndBottomTakeTheColumnsAContactCoversAndTheLaterNeighbourWins) {
    CPO_QV* k = RasteredCarcass("R0", "R2", {630, 497, 420}, {0, 0, 420});
    CPO_QV* above = Carcass("BLK", {315, 497, 420}, {315, 0, 840});
    CPO_QV* below1 = Carcass("BLK", {630, 497, 420});
    CPO_QV* below2 = Carcass("BLK", {630, 497, 420});
    // For the table above, the extent along the width comes first; for the one below, it comes
    // second. Starting at 314.9995, this contact covers column 2 (315 to 630) but not column 1.
    Contact(k, "Nachbarn_oben", above, 314.9995, 630, 0, 497);
    Contact(k, "Nachbarn_unten", below1, 0, 497, -20, 650);
    Contact(k, "Nachbarn_unten", below2, 0, 497, 0, 630);
    Util().SetzeKabelbohrungOptionen(k);
    EXPECT_EQ(OptionRows(k, "BOHR_OPTIONEN_OBEN"), (std::vector<std::string>{"BE2 2 " + above->GetGUID()}));
    // Both neighbours cover both columns, so each pair has its own row: 2 x 2 = 4. The passage
    // itself holds a single GUID, which the later neighbour overwrites.
    EXPECT_EQ(OptionRows(k, "BOHR_OPTIONEN_UNTEN").size(), 4u);
    EXPECT_EQ(Util().GetDurchlassBohrung(k, 1, "U")->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), below2->GetGUID());

    // The tables are refilled at every call; a passage without rows keeps the GUID it had.
    k->GetTableContainer()->GetTablePointer("Nachbarn_unten")->Reset();
    Util().SetzeKabelbohrungOptionen(k);
    EXPECT_TRUE(OptionRows(k, "BOHR_OPTIONEN_UNTEN").empty());
    EXPECT_EQ(Util().GetDurchlassBohrung(k, 1, "U")->GetStringLocal(PID_DRILLING_NEIGHBOUR_GUID, ""), below2->GetGUID());
}

TEST_F(DrillingOptionsTest, ALowboardBesideOneOfItsClassAndSizeGetsTheCableThroughFeed) {
    const struct {
        const char* name;
        QvLong neighbourClass;
        double neighbourDepth;
        QvLong upper;
        int children;
    } cases[] = {{"same class and size", klasse::VESKA_LOWBOARD, 450, 0, 1},
                 {"with the upper feed", klasse::VESKA_LOWBOARD, 450, 1, 2},
                 {"1 mm deeper", klasse::VESKA_LOWBOARD, 451, 1, 0},
                 {"other class", klasse::TARVO_LOWBOARD, 450, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Reset();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
        CPO_QV* lowboard = Make(klasse::VESKA_LOWBOARD, {1890, 450, 420});
        lowboard->F_SL("FN_ZELVARO_KABELDURCHLASS_OBEN_L", c.upper);
        // The neighbour is 1260 wide against 1890, so the width plays no part in the match; class
        // and depth do.
        CPO_QV* n = Make(c.neighbourClass, {1260, c.neighbourDepth, 420}, {1890, 0, 0});
        Contact(lowboard, "Nachbarn_rechts", n, 0, 450, 0, 420);
        // Counted beforehand so that children the lowboard may already have do not matter.
        const QvLong before = lowboard->GetChildCount();
        Util().SetzeKabeldurchfuehrung(lowboard);
        ASSERT_EQ(lowboard->GetChildCount() - before, c.children);
        if (c.children == 0) continue;
        // The feed is in slot (1, 0) and the upper one in (2, 2). The upper feed comes on top of
        // the first and needs the same match: with the option set but a neighbour 1 mm deeper,
        // neither is made.
        CPO_QV* feed = GetQvMc()->CreateOrGetChildLO(1, 0, lowboard, HOST_KIND_GEOMETRY_CHILD, "_global");
        EXPECT_EQ(feed->GetStringLocal(1000, ""), "Kabeldurchlass");
        EXPECT_DOUBLE_EQ(feed->GetDimX(), 1890);
        if (c.children == 2) {
            CPO_QV* upper = GetQvMc()->CreateOrGetChildLO(2, 2, lowboard, HOST_KIND_GEOMETRY_CHILD, "_global");
            EXPECT_EQ(upper->GetStringLocal(1000, ""), "Kabeldurchlass_oben");
        }
    }
}

TEST_F(DrillingOptionsTest, ADuctIsRecommendedUnlessTheTopIsCoveredOverItsWholeWidth) {
    struct Case {
        const char* name;
        bool soundSystem;
        double soundTop;  // top of the sound system's insert in the 735 high carcass
        double originalDepth;
        QvLong keep;
        QvLong force;
        std::vector<std::pair<double, double>> above;
        QvLong expected;  // -1: left as it was
    };
    // Keep leaves the selection alone, and so does a sound system ending at the carcass top of 735
    // with an original depth of 356, even when force is set. Force selects the duct despite full
    // cover. Otherwise the union of the contacts decides: 0-300 with 300-700 covers all 630 and
    // gives 0, while 0-315 twice covers just 315 and gives 1.
    const Case cases[] = {
        {"no sound system", false, 0, 497, 0, 0, {}, -1},
        {"kept", true, 210, 497, 1, 0, {}, -1},
        {"top sound system of the shallow carcass", true, 735, 356, 0, 1, {}, -1},
        {"forced", true, 210, 497, 0, 1, {{0, 630}}, 1},
        {"covered", true, 735, 497, 0, 0, {{0, 300}, {300, 700}}, 0},
        {"covered twice over half the width", true, 210, 497, 0, 0, {{0, 315}, {0, 315}}, 1},
        {"nothing above", true, 210, 497, 0, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Reset();
        LoadCatalogueJson({{"manufacturer", "zelvaro"}});
        CPO_QV* k = Carcass("BLK", {630, 497, 735});
        k->AddLong(7900638, c.keep);
        k->AddLong(7900686, c.force);
        // 7 is neither of the values the call sets, so finding it afterwards shows that the
        // selection was not touched.
        k->AddLong(PID_CABLE_DUCT_SELECTED, 7);
        if (c.soundSystem) {
            // The front is placed by its lower edge: a top of 735 means 735 - 210 = 525.
            CPO_QV* s = Front(k, klasse::SOUNDSYSTEM, c.soundTop - 210, 210);
            s->F_SD("FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D", c.originalDepth);
        }
        for (const auto& [from, to] : c.above) {
            Contact(k, "Nachbarn_oben", Make(klasse::KORPUS, {630, 497, 100}), from, to, 0, 497);
        }
        Util().SetzeKabelkanalWennEmpfohlen(k);
        EXPECT_EQ(k->GetLongLocal(PID_CABLE_DUCT_SELECTED, 0), c.expected < 0 ? 7 : c.expected);
    }
}

TEST_F(DrillingOptionsTest, ContactFromAboveIgnoresThePassagesOwnCarcass) {
    CPO_QV* k = Carcass("BLK", {630, 497, 420});
    // The carcass gets its own contact polygon first, so the probe has something to find and must
    // leave it out.
    CClPolygonHelper::MakeContactpolyQuader11(k, 0, 0, 0, 630, 497, 420, 10, 0, false, false);
    CPO_QV* p = Passage(k, "O", 1);
    EXPECT_FALSE(Util().DurchlassHatKontaktNachOben(p));

    // Stands at z 420, directly on top of the carcass, so the same probe now has to answer yes.
    CPO_QV* above = Make(klasse::KORPUS, {630, 497, 300}, {0, 0, 420});
    CClPolygonHelper::MakeContactpolyQuader11(above, 0, 0, 0, 630, 497, 300, 10, 0, false, false);
    EXPECT_TRUE(Util().DurchlassHatKontaktNachOben(p));
    CQxStringDataTable* probe = p->GetTableContainer()->GetTablePointer("NachbarnOben_Distanz");
    EXPECT_NE(probe->FindRow(0, above->GetGUID()), -1) << "the probe's contacts stay in the table";
}

TEST_F(DrillingOptionsTest, AnOpenElementBelowCountsWhenAnEdgeOfItsContactLiesStrictlyInsideThePassage) {
    CPO_QV* k = Carcass("BLK", {630, 497, 420}, {0, 0, 420});
    CPO_QV* p = Passage(k, "U", 2);  // from 315 to 630
    // 100 to 500 ends inside the passage and 400 to 900 starts inside it, so both count. 315 to
    // 630 has both edges exactly on the passage's own and does not count, although it covers it
    // fully. The last case has the extents of the first but a class that is not open.
    const struct {
        QvLong cls;
        double from;
        double to;
        bool expected;
    } cases[] = {{klasse::KORPUS_OFFEN, 100, 500, true},
                 {klasse::KORPUS_OFFEN, 400, 900, true},
                 {klasse::KORPUS_OFFEN, 315, 630, false},
                 {klasse::KORPUS, 100, 500, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // The cases share one carcass; a row left from an earlier case would turn the expected no
        // into a yes.
        k->GetTableContainer()->GetTablePointer("Nachbarn_unten")->Reset();
        Contact(k, "Nachbarn_unten", Make(c.cls, {630, 497, 420}), 0, 497, c.from, c.to);
        EXPECT_EQ(Util().PruefeObereOffenesElementUnterKabeldurchlass(p), c.expected);
    }
}

TEST_F(DrillingOptionsTest, ARearTopPlatePartSitsBehindTheStretchesOfTheOwnersBeforeItsCarcass) {
    CPO_QV* a = Carcass("BLK", {630, 497, 420});
    CPO_QV* b = Carcass("BLK", {1260, 497, 420}, {630, 0, 0});
    CPO_QV* c = Carcass("BLK", {630, 497, 420}, {1890, 0, 0});
    CPO_QV* part = Make(klasse::CL_DECKPLATTE_HINTEN, {200, 20, 19}, {100, 477, 420}, b);
    // -99999.9 is the answer for "no position", so callers must test for it before calculating
    // with the result.
    EXPECT_DOUBLE_EQ(Util().GetRelativePositionAufKabelkanal(part), -99999.9) << "no generated parts yet";

    CPO_QV* line = Make(HOST_KIND_GEOMETRY_CHILD, {2520, 20, 19}, {}, Host().GeneratedPartsContainer());
    CPO_QV* piece = Make(klasse::CL_DECKPLATTE_HINTEN, {2520, 20, 19}, {}, line);
    // The table on the line gives each owner's stretch: GUID in column 0, start in column 2, end
    // in column 3. Here a has 0 to 630, b 630 to 1890 and c 1890 to 2520.
    CQxStringDataTable* owners = line->GetTableContainer()->GetTablePointer("QV_GENLINEOWNER");
    const CPO_QV* order[] = {a, b, c};
    double start = 0;
    for (const CPO_QV* o : order) {
        const QvLong row = owners->GetRowCount();
        owners->Set(0, row, o->GetGUID());
        owners->Set(2, row, start);
        owners->Set(3, row, start + o->GetDimX());
        start += o->GetDimX();
    }
    EXPECT_DOUBLE_EQ(Util().GetRelativePositionAufKabelkanal(part), -99999.9) << "no piece lists the carcass";
    // The piece has a table of the same name, and this one decides whether it belongs to the
    // carcass. Having b in the line's table alone was not enough above.
    piece->GetTableContainer()->GetTablePointer("QV_GENLINEOWNER")->Set(0, 0, b->GetGUID());
    // 630 for the stretch of a, which comes before b, then the part's x of 100 and half its width
    // of 200, giving 830. The stretch of c lies behind b and adds nothing.
    EXPECT_DOUBLE_EQ(Util().GetRelativePositionAufKabelkanal(part), 630 + 100 + 100);
}

TEST_F(DrillingOptionsTest, ACoverBoardPartExistsWhenTheInsertTableHasARowForTheCodePairAndWidth) {
    // Loads the catalogue again, now with a range table whose name starts with the "BLK" of the
    // carcass and whose row name joins the left and right codes.
    LoadCatalogueJson({{"manufacturer", "zelvaro"},
                       {"rangeTables",
                        {{"BLK-kabelkanal_insert",
                          json::array({{{"row", "L-KK1_R-KK2"},
                                        {"ranges", {{0, 630}, {0, 2}}},
                                        {"value", "DB-630"}}})}}}});
    CPO_QV* k = Carcass("BLK", {630, 497, 420});
    EXPECT_TRUE(Util().SucheObDeckblattBauteilExistiert(k, 630, "KK1", "KK2"));
    // The upper end of the range is included: 630 is found and 631 is not. The codes are tied to
    // their sides, so swapping them finds no row.
    EXPECT_FALSE(Util().SucheObDeckblattBauteilExistiert(k, 631, "KK1", "KK2"));
    EXPECT_FALSE(Util().SucheObDeckblattBauteilExistiert(k, 630, "KK2", "KK1"));
}

}  // namespace
}  // namespace passage_test
