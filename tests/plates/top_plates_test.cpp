// The plates on and under the carcasses: the raster slot a bottom or fireplace plate names, the fireplace plate's
// position, blocking hints and Swiss surcharge, the plain plate's size check, the top-plate line's finish and
// article, and the cover plate's support check, TV holders and processing notes.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/plates/PlateScene.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

// Adds nothing to PlateTest; it only gives the tests of the single plates a suite name of their
// own, apart from the line and cover-plate fixtures below.
class TopPlateTest : public PlateTest {};

// The slot code counts from one in steps of 315 along the carcass: 0 / 315 + 1 gives BE01, 630 /
// 315 + 1 gives BE03 and 3150 / 315 + 1 gives BE11.
TEST_F(TopPlateTest, BottomPlateNamesTheRasterSlotItStartsInAndBooksItsPartArticle) {
    const struct {
        double x;
        const char* code;
    } cases[] = {{0, "BE01"}, {630, "BE03"}, {3150, "BE11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The carcass stands away from the origin on purpose: the expected codes hold only if the
        // slot is taken from the plate's x within its carcass, not from its place in the scene.
        CPO_QV* korpus = Make(klasse::KORPUS, {3600, 400, 600}, {5000, 200, 0});
        CPO_QV* platte = Make(klasse::DECKPLATTE_UNTEN, {315, 400, 20}, {c.x, 0, 0}, korpus);
        Evaluate(platte);
        const CPO_QV* position = ChildInSlot(platte, 111, 1);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetStringLocal(PID_BOTTOM_PLATE_INFO, ""), c.code);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPU1");
        // The booked height is 18 although the plate is made 20 high, so this value must not be
        // read as the plate's own dimension.
        EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0), 18.0);
        EXPECT_EQ(position->GetPosX(), 10.0);
        EXPECT_EQ(Label(platte, 10, 0), "APU");
        EXPECT_TRUE(HintsOf(platte).empty());
    }
}

// Both plate classes are given the same 1200 width so that their different hint numbers, 14 and 4,
// come from the class alone; the 800 wide plate is the counter-example that has to stay silent.
TEST_F(TopPlateTest, PlatesOfASizeTheCatalogueLacksTellThePlanner) {
    CPO_QV* korpus = Make(klasse::KORPUS, {3600, 700, 600});
    CPO_QV* unten = Make(klasse::DECKPLATTE_UNTEN, {1200, 400, 20}, {}, korpus);
    CPO_QV* oben = Make(klasse::DECKPLATTE, {1200, 400, 20}, {}, korpus);
    CPO_QV* passend = Make(klasse::DECKPLATTE, {800, 400, 20}, {}, korpus);
    for (CPO_QV* p : {unten, oben, passend}) Evaluate(p);
    EXPECT_EQ(HintsOf(unten), Hints{"14"});
    EXPECT_EQ(Booked(unten, 111, 1), "(none)");
    EXPECT_EQ(HintsOf(oben), Hints{"4"});
    EXPECT_TRUE(HintsOf(passend).empty());
    EXPECT_EQ(ChildInSlot(passend, 2500, 100), nullptr);  // the plain plate books nothing
}

// A blocked finish only produces a hint: the position, article and price group are expected in all
// three cases, so a change that stops booking on a hint fails here.
TEST_F(TopPlateTest, FireplacePlateBooksItsArticleInThePriceGroupAndTellsBlockedFinishes) {
    const struct {
        const char* finish;
        Hints hints;
    } cases[] = {{"EICHE", {"22"}}, {"NUSS", {"79"}}, {"WEISS", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.finish);
        CPO_QV* korpus = Make(klasse::KORPUS, {1260, 400, 600});
        CPO_QV* platte = Make(klasse::DECKPLATTE_EMBRIX, {630, 400, 20}, {315, 0, 600}, korpus);
        platte->AddString(k500, c.finish, true);
        Evaluate(platte);
        EXPECT_EQ(HintsOf(platte), c.hints);
        const CPO_QV* position = ChildInSlot(platte, 2500, 100);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "DPE1");
        EXPECT_EQ(position->GetLongLocal(HOST_ID_PRICE_GROUP, 0), 5);
        // The same 315 raster as for the bottom plate: x 315 is one step in, hence slot 2.
        EXPECT_EQ(position->GetStringLocal(PID_FIREPLACE_PLATE_INFO, ""), "BE02");
        EXPECT_EQ(position->GetPosX(), 620.0);
        EXPECT_EQ(Booked(platte, 102, 12131), "(none)");
    }
}

// Two plates on one carcass differ only in their region value, so the surcharge can only come from
// that option; the plate set to REGION_DE must book none.
TEST_F(TopPlateTest, FireplacePlatePricedForSwitzerlandBooksTheSwissSurcharge) {
    CPO_QV* korpus = Make(klasse::KORPUS, {1260, 400, 600});
    CPO_QV* auto_ = Make(klasse::DECKPLATTE_EMBRIX, {630, 400, 20}, {}, korpus);
    auto_->AddString(k523, "REGION_AUTO", true);
    CPO_QV* de = Make(klasse::DECKPLATTE_EMBRIX, {630, 400, 20}, {}, korpus);
    de->AddString(k523, "REGION_DE", true);
    Evaluate(auto_);
    EXPECT_EQ(Booked(auto_, 102, 12131), "ZU1396");
    // The fallback of -1 tells a dimension written as 0 from one that was not written.
    EXPECT_EQ(ChildInSlot(auto_, 102, 12131)->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1), 0.0);
    Evaluate(de);
    EXPECT_EQ(Booked(de, 102, 12131), "(none)");
}

// ----- The top-plate line ----------------------------------------------------------------------------------------

class TopPlateLineTest : public PlateTest {
protected:
    // A top-plate line of the generated-parts container over the owner.
    static CPO_QV* Line(CPO_QV* owner) {
        // The line is a child of the container, not of its owner, so its position matches the
        // owner's top only because the tests leave the owner at the origin.
        CPO_QV* line = Make(klasse::GENLINE_DPL, {owner->GetDimX(), 400, 20}, {0, 0, owner->GetDimZ()},
                            Host().GeneratedPartsContainer());
        // Row 0 ties the line to its owner: column 0 holds the owner's GUID, columns 2 and 3 the
        // start and end of the stretch, here the full width from 0.
        CQxStringDataTable* rows = Table(line, "QV_GENLINEOWNER");
        rows->Set(0, 0, owner->GetGUID());
        rows->Set(2, 0, 0.0);
        rows->Set(3, 0, owner->GetDimX());
        return line;
    }
};

// The four evaluations build on each other and cannot be reordered: the first stores the design as
// signature, the second finds it unchanged, the third adds the inheritance flag, and the fourth
// changes the design while EICHE is still on the owner.
TEST_F(TopPlateLineTest, TakesTheOwnersDesignOnceAfterItChangedAndItsInheritedFinishFirst) {
    CPO_QV* owner = Make(klasse::KORPUS, {900, 400, 600});
    CPO_QV* line = Line(owner);
    owner->AddString(k520, "GLAS_WEISS", true);
    Evaluate(line);
    EXPECT_EQ(line->GetStringLocal(k500, ""), "GLAS_WEISS");
    EXPECT_EQ(line->GetStringLocal(PID_LAST_STATE_SIGNATURE, ""), "GLAS_WEISS");

    // Unchanged, the owner's design no longer wins over what the line carries from its owners.
    owner->AddString(k500, "EICHE", true);
    Evaluate(line);
    // The fallback "?" makes this check demand a finish that is present but empty; a missing
    // property would return "?" and fail.
    EXPECT_EQ(line->GetStringLocal(k500, "?"), "");

    // A finish that came newly by inheritance wins, and a changed design wins over it.
    owner->AddLong(PID_FINISH_INHERITED_CHANGED, 1, true);
    Evaluate(line);
    EXPECT_EQ(line->GetStringLocal(k500, ""), "EICHE");
    owner->AddString(k520, "GLAS_SCHWARZ", true);
    Evaluate(line);
    EXPECT_EQ(line->GetStringLocal(k500, ""), "GLAS_SCHWARZ");
}

TEST_F(TopPlateLineTest, WritesItsArticleLabelAndTopFaceAndEndsWithoutOwner) {
    CPO_QV* owner = Make(klasse::KORPUS, {900, 400, 600});
    CPO_QV* line = Line(owner);
    Evaluate(line);
    EXPECT_EQ(line->GetStringLocal(HOST_ID_ARTICLE, ""), "DP1000");
    EXPECT_EQ(Label(line, 10, 0), "DPL");
    EXPECT_EQ(ChildInSlot(line, 10, 0)->GetRotX(), 180.0);

    // The side panels find the line's top face from above.
    CPO_QV* sonde = Place(kHostPart);
    QvPoint3 hit;
    double d = 100;
    // The filter is state of the shared object and stays until it is reset below. The checks in
    // between are EXPECTs, which carry on after a failure, so the reset is still reached; an
    // ASSERT would leave the filter set for later tests.
    GetQvMc()->TouchInfoSetFilter(PID_TOP_PLATE_CUT);
    EXPECT_EQ(GetQvMc()->TouchInfoGetIntersectionLineWithPoly(sonde, {450, 200, 700}, {0, 0, -1}, hit, d, 1, ""),
              line);
    // The ray starts at 700 and the top face lies at 600 + 20 = 620, which leaves 80. The starting
    // value of 100 differs from that, so an untouched distance would fail.
    EXPECT_NEAR(d, 80.0, 1e-9);
    GetQvMc()->TouchInfoFilterReset();

    Host().DeleteObject(owner);
    CPO_QV* beschriftung = ChildInSlot(line, 10, 0);
    // The label's run count shows how far the evaluation gets: with the owner deleted, its GUID in
    // the table finds nothing, and the line must stop before it evaluates the label again.
    const QvLong laeufe = Runs(beschriftung);
    Evaluate(line);
    EXPECT_EQ(Runs(beschriftung), laeufe);
}

// ----- The cover plate -------------------------------------------------------------------------------------------

class CoverPlateTest : public PlateTest {
protected:
    // Carcasses of 600 high under a cover plate of the width, depth 400, lying on them; the host keeps the plate's
    // table of the contacts below unless told otherwise.
    CPO_QV* Plate(double width, double depth = 400, bool kontakttabelle = true) {
        CPO_QV* platte = Place(klasse::PO_ABDECKPLATTE).Dim({width, depth, 20}).At({0, 0, 600}).Program(kProgramm);
        // Called for its side effect: asking for the table creates it. Without it the plate skips
        // the checks of what lies below.
        if (kontakttabelle) Table(platte, Nachbarn_Unten);
        return platte;
    }
    static CPO_QV* Carcass(double x, double width, double y = 0, double depth = 400) {
        return Element(klasse::KORPUS, {width, depth, 600}, {x, y, 0});
    }
};

// The plate spans 0 to 1890. Carcasses at 0 to 945 and 845 to 1790 add up to 1890 in width yet
// leave 100 bare, so coverage has to be the union, not the sum. The carcass 350 deep also starts
// 30 back but yields only hint 18, so the depth hint excludes the flushness hint. An offset of 22
// still passes, 22.002 does not.
TEST_F(CoverPlateTest, TellsAPlateNotCarriedFullyOrNotFlush) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> carcasses;  // x, width, y, depth
        Hints hints;
    } cases[] = {
        {"two carcasses side by side", {{0, 945, 0, 400}, {945, 945, 0, 400}}, {}},
        {"one carcass", {{0, 945, 0, 400}}, {"17"}},
        {"overlapping by 100, covering all", {{0, 1000, 0, 400}, {900, 990, 0, 400}}, {}},
        {"overlapping by 100, a gap remains", {{0, 945, 0, 400}, {845, 945, 0, 400}}, {"17"}},
        {"deeper than the carcass", {{0, 1890, 30, 350}}, {"18"}},
        {"22 behind the front", {{0, 1890, 22, 400}}, {}},
        {"22.002 behind the front", {{0, 1890, 22.002, 400}}, {"19"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Carcasses left from the previous case would carry the plate too. The manufacturer sits
        // on the scene, so it is set again after the reset.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        for (const auto& k : c.carcasses) Carcass(k[0], k[1], k[2], k[3]);
        CPO_QV* platte = Plate(1890);
        Evaluate(platte);
        EXPECT_EQ(HintsOf(platte), c.hints);
    }
}

// A holder counts by its centre, carcass x + holder x + half its width of 100, and both ends of
// the plate are included: -50 + 0 + 50 = 0 and 0 + 950 + 50 = 1000 give a row, while 0.002 further
// out on either side gives none.
TEST_F(CoverPlateTest, RecordsTheTVHoldersBelowWithinItsWidth) {
    struct Case {
        const char* name;
        double carcassX;
        double holderX;
        bool row;
    } cases[] = {
        {"centre at 0", -50, 0, true},
        {"centre 0.002 before the start", -50.002, 0, false},
        {"centre at the width", 0, 950, true},
        {"centre 0.002 beyond the width", 0, 950.002, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* korpus = Carcass(c.carcassX, 1100);
        Make(klasse::EIGENSCH_TVHALTER, {100, 100, 100}, {c.holderX, 0, 0}, korpus)
            ->AddLong(PID_TV_HOLDER_STATE, 1, true);
        // Its centre falls well inside the plate in each case, so a row for it would show that the
        // state was ignored.
        Make(klasse::EIGENSCH_TVHALTER, {100, 100, 100}, {500, 0, 0}, korpus);  // state 0: no row
        CPO_QV* platte = Plate(1000);
        Evaluate(platte);
        EXPECT_EQ(Table(platte, "TOP_PROPERTIES")->GetRowCount(), c.row ? 1 : 0);
    }
}

// The state picks both the note's wording and the number in the mark's label, and the distance is
// the holder's centre, 450 + 50 = 500.
TEST_F(CoverPlateTest, EachTVHolderBelowIsANoteInTheOrderAndAMarkOnTheDrawing) {
    CPO_QV* korpus = Carcass(0, 1000);
    Make(klasse::EIGENSCH_TVHALTER, {100, 100, 100}, {450, 0, 0}, korpus)->AddLong(PID_TV_HOLDER_STATE, 2, true);
    CPO_QV* platte = Plate(1000);
    Evaluate(platte);
    EXPECT_EQ(ErpTexts(platte), std::vector<std::string>{"Bearbeitet (Ausschnitt), von links 500.0 mm"});
    const CPO_QV* mark = ChildInSlot(platte, 15, 0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetStringLocal(HOST_ID_LABEL, ""), "BEARBEITUNG_2");
    EXPECT_EQ(mark->GetPosX(), 500.0);
    EXPECT_EQ(Table(platte, "TOP_PROPERTIES")->GetLong(0, 0, 0), 2);
    EXPECT_TRUE(Surcharges(platte).empty());

    // The list was empty with the holder alone, so the 10 comes from the colour; comparing the
    // whole list also catches a second entry left by evaluating twice.
    platte->AddString(k500, kNcs, true);
    Evaluate(platte);
    EXPECT_EQ(Surcharges(platte), std::vector<double>{10.0});
}

// With the table present this scene would give hint 17, as half the plate is bare, and a row for
// the holder centred at 250; their absence shows the missing table stops both, while the colour
// surcharge does not depend on it.
TEST_F(CoverPlateTest, WithoutItsContactTableThePlateChecksNothingBelowAndStillCostsItsColour) {
    CPO_QV* korpus = Carcass(0, 500);  // carries half of the plate
    Make(klasse::EIGENSCH_TVHALTER, {100, 100, 100}, {200, 0, 0}, korpus)->AddLong(PID_TV_HOLDER_STATE, 1, true);
    CPO_QV* platte = Plate(1000, 400, false);
    platte->AddString(k500, kNcs, true);
    Evaluate(platte);
    EXPECT_EQ(HintsOf(platte), Hints{});
    // HasTable is needed here because Table would create the very table whose absence is checked.
    EXPECT_FALSE(HasTable(platte, Nachbarn_Unten)) << "looking creates no table";
    EXPECT_EQ(Table(platte, "TOP_PROPERTIES")->GetRowCount(), 0);
    EXPECT_TRUE(ErpTexts(platte).empty());
    EXPECT_EQ(ChildInSlot(platte, 15, 0), nullptr);
    EXPECT_EQ(Surcharges(platte), std::vector<double>{10.0});
}

}  // namespace

}  // namespace plates_test
