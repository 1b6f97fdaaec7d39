// Cable-duct inserts and the electrification option: the left duct and the cover above, the one automatic power
// strip of the scene and its regional version, the docking ports and hint "11", the TV-holder mark.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/equipment/EquipmentScene.h"

namespace equipment_test {

using namespace atrivo::test;

namespace {

// The tests set duct inserts on top of carcasses, evaluate them and read their labels, bookings,
// hints and power-strip mark. An insert's result depends on its own code and also on its
// surroundings: the neighbour rows of its top object, its place along that object and the other
// inserts of the scene. Hiding equipment leaves the stored codes in place, so a later evaluation
// can bring it back. The automatic strip needs two rounds over the inserts, because an insert
// first has to learn that it may carry one. The last test covers the electrification option, which
// writes its state to the top object.
constexpr QvLong kRegionOption = 7950523;

class DuctInsertTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        // The option id 7950523 has to equal kRegionOption. REGION_UK has a text and REGION_CH has
        // none, which the test of the strip's version relies on.
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "environment": { "pricingRegion": "uk" },
          "texts": { "zelvaro-global": { "txt_VERSION": "Version", "REGION_UK": "Grossbritannien",
                                         "txtElektro": "Elektrifizierung" } },
          "options": { "VELD": { "523": { "id": 7950523 } } }
        })");
    }

    // At 945 wide, carcasses placed at 0, 945 and 1890 stand side by side without a gap.
    static CPO_QV* Korpus(QvPoint3 pos = {}, QvLong classId = klasse::KORPUS) {
        return Place(classId).Dim({945, 400, 600}).At(pos).Program("VELD");
    }
    // An insert whose reference point (its origin + 25) lies at c along its top object.
    static CPO_QV* Insert(CPO_QV* parent, double c, const std::string& code = "") {
        // The insert is 50 wide, so c is its middle: c = 200 puts its origin at x 175. Its z of
        // 600 is the top of the carcass.
        CPO_QV* insert = Place(klasse::EIGENSCH_KABELKANAL_INSERT, parent).Dim({50, 100, 20}).At({c - 25, 300, 600});
        if (!code.empty()) insert->AddString(PID_DUCT_INSERT_CODE, code, true);
        return insert;
    }
    // The value takes effect once the insert itself has been evaluated, not at the moment it is
    // set.
    static void MayCarryTheStrip(CPO_QV* insert) { Host().SetAssemblyValue(insert, "7900644", std::string("7900647")); }
    static QvLong Strip(const CPO_QV* insert) { return insert->GetLongLocal(PID_POWER_STATION, 0); }
};

TEST_F(DuctInsertTest, ALeftDuctHidesTheInsertsEquipmentButKeepsItsCodeExceptInACombination) {
    for (const bool combination : {false, true}) {
        SCOPED_TRACE(combination ? "combination" : "carcass");
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* left = Korpus({-945, 0, 0});
        left->AddLong(PID_CABLE_DUCT_SELECTED, 1, true);
        CPO_QV* top = Korpus({}, combination ? HOST_CLASS_COMBINATION_MASTER : klasse::KORPUS);
        WriteRow(top, "Nachbarn_links", left->GetGUID(), {0, 600, 0, 400});
        // The insert sits at c = 0, the left end of its top object, where that object meets the
        // neighbour with the duct.
        CPO_QV* insert = Insert(top, 0, "TVHALTER");
        Evaluate(insert);
        // The code survives while the equipment is hidden; the second evaluation below needs it to
        // show the holder again.
        EXPECT_EQ(insert->GetStringLocal(PID_DUCT_INSERT_CODE, ""), "TVHALTER");
        EXPECT_EQ(Label(insert, 20, 12), combination ? "EIGENSCH_TVHALTER" : "(none)");
        EXPECT_FALSE(HasBox(insert, klasse::EIGENSCH_KABELKANAL_INSERT));

        // a unit over the left neighbour's whole width ends its duct there
        WriteRow(left, "Nachbarn_oben", top->GetGUID(), {0, 945, 0, 400});
        Evaluate(insert);
        EXPECT_EQ(Label(insert, 20, 12), "EIGENSCH_TVHALTER");
        EXPECT_TRUE(HasBox(insert, klasse::EIGENSCH_KABELKANAL_INSERT));
    }
}

TEST_F(DuctInsertTest, ACoverAboveHidesThePortsWhileItLasts) {
    CPO_QV* top = Korpus();
    CPO_QV* insert = Insert(top, 500, "iP5");
    insert->AddString(PID_DUCT_INSERT_AUX_659, "DOCK-1", true);
    // The covered stretch runs from 400 to 945, so the insert at 500 lies under it.
    WriteRow(top, "Nachbarn_oben", Korpus({0, 0, 600})->GetGUID(), {400, 945, 0, 400});
    Evaluate(insert);
    EXPECT_EQ(Booked(insert, 103, 12132), "(none)");
    // The port's article stays stored while the port is not booked, which is why clearing the
    // neighbour table is enough to bring the booking back.
    EXPECT_EQ(insert->GetStringLocal(PID_DUCT_INSERT_AUX_659, ""), "DOCK-1");
    top->GetTableContainer()->ResetTable("Nachbarn_oben");
    Evaluate(insert);
    EXPECT_EQ(Booked(insert, 103, 12132), "DOCK-1");
}

TEST_F(DuctInsertTest, TheLastListedFreeInsertCarriesTheStripUnlessOneIsFixed) {
    CPO_QV* first = Insert(Korpus(), 200);
    CPO_QV* coded = Insert(Korpus({945, 0, 0}), 200, "WLC");
    CPO_QV* last = Insert(Korpus({1890, 0, 0}), 200);
    const std::vector<CPO_QV*> inserts = {first, coded, last};
    for (CPO_QV* insert : inserts) MayCarryTheStrip(insert);
    // The first insert starts with the mark so that the test sees the automatic choice take it
    // away, not just leave it unset.
    first->AddLong(PID_POWER_STATION, 1, true);
    // each insert learns from its own key list that it may carry the strip: the second round decides
    for (int round = 0; round < 2; ++round) {
        for (CPO_QV* insert : inserts) Evaluate(insert);
    }
    EXPECT_EQ(Strip(first), 0);
    EXPECT_EQ(Strip(coded), 0);
    EXPECT_EQ(Strip(last), 1);
    EXPECT_EQ(Booked(last, 103, 12131), "ZU1841");
    EXPECT_TRUE(ChildInSlot(last, 103, 12131)->IfIsKey(PID_SUB_ARTICLE_PART));
    EXPECT_EQ(Label(last, 20, 13), "STECKDOSENLEISTE");

    // a strip placed by hand anywhere stops the automatic choice; the fixed insert keeps its own mark
    CPO_QV* fixed = Insert(Korpus({2835, 0, 0}), 200, "iP5");
    fixed->AddLong(PID_POWER_STATION_FIXED, 1, true);
    fixed->AddLong(PID_POWER_STATION, 1, true);
    MayCarryTheStrip(fixed);
    // The fixed insert has not been evaluated yet, so the others have to react to its stored mark
    // alone.
    for (CPO_QV* insert : inserts) Evaluate(insert);
    Evaluate(fixed);
    for (CPO_QV* insert : inserts) EXPECT_EQ(Strip(insert), 0);
    EXPECT_EQ(Strip(fixed), 1);
    EXPECT_EQ(HintsOf(fixed), Hints{"11"}) << "a strip beside a docking port";
}

TEST_F(DuctInsertTest, TheStripsVersionNamesThePricingRegionAndEuropeWithoutText) {
    struct Case {
        const char* region;
        const char* version;
    } cases[] = {{"REGION_AUTO", "Version: Grossbritannien"}, {"REGION_CH", "Version: EU"}};
    // REGION_AUTO takes the pricing region "uk" from the environment and finds the text of
    // REGION_UK. REGION_CH finds no text and falls back to "EU".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        CPO_QV* top = Korpus();
        top->AddString(kRegionOption, c.region, true);
        CPO_QV* insert = Insert(top, 200);
        // The insert has not been allowed to carry the automatic strip, so the mark set here
        // survives the evaluation.
        insert->AddLong(PID_POWER_STATION, 1, true);
        Evaluate(insert);
        EXPECT_EQ(insert->GetStringLocal(PID_POWER_STATION_TEXT, ""), c.version);
        EXPECT_EQ(Version(insert, 103, 12131), c.version);
    }
}

TEST_F(DuctInsertTest, DockingPortsAreBookedByCodeAndAStripBesideThemRaisesEleven) {
    struct Case {
        const char* code;
        const char* first;
        const char* second;
        bool keeps663;
        // Rows that leave this out have a strip; only the second row switches it off, to show that
        // a port alone raises no hint.
        bool leiste = true;  // a power strip in the insert
    } cases[] = {{"iP5", "DOCK-1", "(none)", false},
                 {"iP5", "DOCK-1", "(none)", false, false},
                 {"iP5|iP5", "DOCK-1", "DOCK-2", true},
                 {"WLC", "DOCK-1", "(none)", false},
                 {"TVHALTER", "(none)", "(none)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CPO_QV* insert = Insert(Korpus(), 200, c.code);
        insert->AddString(PID_DUCT_INSERT_AUX_659, "DOCK-1", true);
        // Both articles are offered to every code. The second is booked and kept only for
        // "iP5|iP5", which names two ports; otherwise the evaluation deletes it.
        insert->AddString(PID_DUCT_INSERT_AUX_663, "DOCK-2", true);
        if (c.leiste) insert->AddLong(PID_POWER_STATION, 1, true);
        Evaluate(insert);
        EXPECT_EQ(Booked(insert, 103, 12132), c.first);
        EXPECT_EQ(Booked(insert, 103, 12134), c.second);
        EXPECT_EQ(insert->ExistsStringLocal(PID_DUCT_INSERT_AUX_663), c.keeps663);
        // The comparison and the negation bind before the conditional: no hint is expected for a
        // TV holder or without a strip, and "11" in the remaining rows.
        EXPECT_EQ(HintsOf(insert), std::string(c.code) == "TVHALTER" || !c.leiste ? Hints{} : Hints{"11"});
    }
}

TEST_F(DuctInsertTest, TheTVHolderMarkStandsOnlyAtTheStartMiddleAndEndOfTheTopObject) {
    struct Case {
        double c;
        // The middle is 945 / 2 = 472.5, and one unit beside it already fails. At the end even
        // 0.002 beyond 945 is too far, so the comparison is tight.
        bool mark;
    } cases[] = {{0, true}, {472.5, true}, {473.5, false}, {945, true}, {945.002, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        CPO_QV* insert = Insert(Korpus(), c.c, "TVHALTER");
        Evaluate(insert);
        EXPECT_EQ(Label(insert, 20, 12), c.mark ? "EIGENSCH_TVHALTER" : "(none)");
    }
}

TEST_F(DuctInsertTest, APlacedHolderBesideTheStripGetsTheMarkerOverTheTopObject) {
    CPO_QV* top = Korpus({100, 0, 0});
    CPO_QV* insert = Insert(top, 472.5, "TVHALTER");
    insert->AddLong(PID_POWER_STATION, 1, true);
    CPO_QV* holder = Place(klasse::EIGENSCH_TVHALTER, insert).Dim({50, 100, 20});
    holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Evaluate(insert);
    const CPO_QV* marker = ChildInSlot(insert, 15, 178);
    // The test has to stop here if the marker is missing, because the next lines read from it.
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "11");
    // The insert's origin lies at 472.5 - 25 = 447.5, 300, 600 in the top object, so the negated
    // values lead back to that object's corner. The top object's own x of 100 does not enter. The
    // depth of 430 is 30 more than the carcass's 400.
    ExpectShape(ShapeOf(marker), {{945, 430, 600}, {-447.5, -300, -600}}, "marker over the top object");
}

TEST_F(DuctInsertTest, ElectrificationIsBookedOnTheTopObjectOnlyWhileChosen) {
    CPO_QV* top = Korpus();
    CPO_QV* electric = Place(klasse::EIGENSCH_ELEKTRO, top).Dim({100, 100, 100});
    electric->AddLong(PID_ELECTRIC, 1, true);
    Evaluate(electric);
    EXPECT_EQ(top->GetLongLocal(PID_ELECTRIC, -1), 1);
    EXPECT_EQ(Booked(electric, 92, 0), "ELEKTRIFIZIERUNG");
    // The position hangs under the option object but names the top object as its owner.
    EXPECT_EQ(ChildInSlot(electric, 92, 0)->GetStringLocal(HOST_ID_OWNER_GUID, ""), top->GetGUID());
    EXPECT_EQ(ErpTexts(top), std::vector<std::string>{"Elektrifizierung"});
    EXPECT_TRUE(electric->IfIsKey(PID_ELECTRIC));

    electric->AddLong(PID_ELECTRIC, 0, true);
    Evaluate(electric);
    // With -1 as the default, this shows that a 0 was written to the top object and that the value
    // was not simply removed.
    EXPECT_EQ(top->GetLongLocal(PID_ELECTRIC, -1), 0);
    EXPECT_EQ(Booked(electric, 92, 0), "(none)");
}

}  // namespace
}  // namespace equipment_test
