// The TARVO cover plate: the TARVO lowboards and wall units below must carry it fully, no shallower than it and
// flush with its front; the TV holders of the plain carcasses below become its "TOP_PROPERTIES", processing notes
// and marks.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "500": { "id": 7950500 } } },
  "texts": { "zelvaro-global": { "HINWEISAP_BEARBEITET": "Bearbeitet", "BEARB_1": "Bohrung", "BEARB_2": "Ausschnitt",
                                 "HINWEISAP_VL": "von links" } }
})";

class TarvoCoverPlateTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A cover plate 20 thick lying on elements 600 high, with the table of the contacts below that the host keeps.
    static CPO_QV* Plate(double width, double depth = 400) {
        CPO_QV* platte = Place(klasse::TARVO_PO_ABDECKPLATTE).Dim({width, depth, 20}).At({0, 0, 600}).Program("TARVO");
        Table(platte, Nachbarn_Unten);
        return platte;
    }
    // An element 600 high with its body box: x, width, y, depth.
    static CPO_QV* Below(QvLong classId, double x, double width, double y = 0, double depth = 400) {
        return Place(classId).Dim({width, depth, 600}).At({x, y, 0}).Body().Program("TARVO");
    }
    static CPO_QV* Holder(CPO_QV* carcass, double x, QvLong state) {
        CPO_QV* h = Make(klasse::EIGENSCH_TVHALTER, {100, 100, 100}, {x, 0, 0}, carcass);
        h->AddLong(PID_TV_HOLDER_STATE, state, true);
        return h;
    }
    static QvLong Rows(CPO_QV* plate) { return Table(plate, "TOP_PROPERTIES")->GetRowCount(); }
};

TEST_F(TarvoCoverPlateTest, TheTarvoElementsBelowMustCarryThePlateFullyDeepEnoughAndFlush) {
    struct Case {
        const char* name;
        std::vector<std::vector<double>> carriers;  // class, x, width, y, depth
        Hints hints;
    } cases[] = {
        {"a lowboard of its size", {{klasse::TARVO_LOWBOARD, 0, 1890, 0, 400}}, {}},
        {"a lowboard and a wall unit side by side",
         {{klasse::TARVO_LOWBOARD, 0, 945, 0, 400}, {klasse::TARVO_HAENGEELEMENT, 945, 945, 0, 400}}, {}},
        {"a lowboard carrying a part", {{klasse::TARVO_LOWBOARD, 0, 945, 0, 400}}, {"17"}},
        {"overlapping by 100, a gap remains",
         {{klasse::TARVO_LOWBOARD, 0, 945, 0, 400}, {klasse::TARVO_LOWBOARD, 845, 945, 0, 400}}, {"17"}},
        {"deeper than its carrier, which also starts 30 behind", {{klasse::TARVO_LOWBOARD, 0, 1890, 30, 350}}, {"18"}},
        {"the carrier 30 behind the front", {{klasse::TARVO_LOWBOARD, 0, 1890, 30, 400}}, {"19"}},
        {"the carrier 22 behind the front", {{klasse::TARVO_LOWBOARD, 0, 1890, 22, 400}}, {}},
        {"only a plain carcass below", {{klasse::KORPUS, 0, 1890, 0, 400}}, {"17"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        for (const auto& k : c.carriers) Below(static_cast<QvLong>(k[0]), k[1], k[2], k[3], k[4]);
        CPO_QV* platte = Plate(1890);
        Evaluate(platte);
        EXPECT_EQ(HintsOf(platte), c.hints);
    }
}

TEST_F(TarvoCoverPlateTest, WhileBeingDroppedThePlateTellsNothing) {
    CPO_QV* korpus = Below(klasse::KORPUS, 2000, 600);
    CPO_QV* platte = Plate(1890);
    ASSERT_TRUE(Host().Drop(platte, korpus, kDropOben, {100, 200, 600}));
    EXPECT_GT(Runs(platte), 0) << "the drop places and evaluates the plate";
    EXPECT_TRUE(HintsOf(platte).empty());
    Evaluate(platte);
    EXPECT_EQ(HintsOf(platte), Hints{"17"});
}

TEST_F(TarvoCoverPlateTest, TVHoldersOnThePlainCarcassesBelowAreProcessingsInTheOrderFound) {
    CPO_QV* korpus = Below(klasse::KORPUS, 0, 1000);
    Holder(korpus, 100, 1);
    Holder(korpus, 450, 2);
    Holder(korpus, 700, 0);  // no holder now
    CPO_QV* lowboard = Below(klasse::TARVO_LOWBOARD, 1000, 890);
    Holder(lowboard, 100, 1);  // a TARVO element's holder is none of the plate's
    CPO_QV* platte = Plate(1890);
    Evaluate(platte);

    CQxStringDataTable* top = Table(platte, "TOP_PROPERTIES");
    ASSERT_EQ(top->GetRowCount(), 2);
    EXPECT_EQ(top->GetLong(0, 0, 0), 1);
    EXPECT_DOUBLE_EQ(top->GetDouble(1, 0, 0.0), 150.0);
    EXPECT_EQ(top->GetLong(0, 1, 0), 2);
    EXPECT_DOUBLE_EQ(top->GetDouble(1, 1, 0.0), 500.0);
    EXPECT_EQ(ErpTexts(platte), (std::vector<std::string>{"Bearbeitet (Bohrung), von links 150.0 mm",
                                                          "Bearbeitet (Ausschnitt), von links 500.0 mm"}));
    EXPECT_EQ(Label(platte, 15, 0), "BEARBEITUNG_1");
    EXPECT_EQ(Label(platte, 15, 1), "BEARBEITUNG_2");
    EXPECT_DOUBLE_EQ(ChildInSlot(platte, 15, 1)->GetPosX(), 500.0);
    EXPECT_EQ(platte->GetLongLocal(HOST_ID_MASTER_13271, 0), 1);
    EXPECT_TRUE(Host().PercentSurcharges(platte).empty());
}

TEST_F(TarvoCoverPlateTest, AHolderWhoseCentreLiesBeyondThePlateGivesNoRow) {
    CPO_QV* korpus = Below(klasse::KORPUS, -200, 1200);
    Holder(korpus, 0, 1);     // centre 150 before the plate's start
    Holder(korpus, 1150, 2);  // centre 1000 along the plate, at its end
    CPO_QV* platte = Plate(1000);
    Evaluate(platte);
    ASSERT_EQ(Rows(platte), 1);
    EXPECT_EQ(Table(platte, "TOP_PROPERTIES")->GetLong(0, 0, 0), 2);
    EXPECT_EQ(ErpTexts(platte).size(), 1u);
}

}  // namespace

}  // namespace plates_test
