// Subwoofer openings of a panel carcass (area graphic, surcharge, order text, ERP position, hint "27") and the
// shortening of shelves and centre webs for TARVO equipment and front codes.
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"
#include "tests/support/TestObjects.h"

namespace media_test {

using namespace atrivo::test;
using MediaTest = MakerSceneTest;
namespace {

// The id is kept as text because Opening passes it to SetAssemblyValue. What is stored under it
// must come back in the order text and in the ERP position feature.
const std::string kPositionId = "7900692";

class SubwooferTest : public MediaTest {
protected:
    // Both rows sit under the KORP key, matching the program Carcass sets, and cover the same
    // ranges. A 1200 wide carcass finds both values, while a width of 2500 lies outside 0 to 2000
    // and finds neither. The "Subwoofer" row gives the label of the area graphic, the
    // "SubwooferOeffnung" row the surcharge article.
    void SetUp() override {
        MediaTest::SetUp();
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "rangeTables": { "KORP-aufpreise": [
            { "row": "Subwoofer", "ranges": [[0, 2000], [0, 1000]], "value": "SW-BEREICH" },
            { "row": "SubwooferOeffnung", "ranges": [[0, 2000], [0, 1000]], "value": "ZU-SWO" } ] },
          "texts": { "zelvaro-global": { "SubwooferInfo": "Subwoofer: " } }
        })");
    }

    static CPO_QV* Carcass(QvPoint3 dim = {1200, 500, 600}, QvPoint3 pos = {}) {
        CPO_QV* carcass = Make(klasse::BLENDENKORPUS, dim, pos);
        carcass->AddString(HOST_ID_PROGRAM, "KORP", true);
        return carcass;
    }

    // The active state is a property on the opening itself, while the position is registered with
    // the host as an assembly value, so a test can give inactive openings a position too and prove
    // that it is ignored.
    static CPO_QV* Opening(CPO_QV* carcass, bool active, const std::string& position) {
        CPO_QV* opening = Part(klasse::EIGENSCH_SUBWOOFEROEFFNUNG, carcass);
        opening->AddLong(PID_SUBWOOFER_OPENING, active ? 1 : 0, true);
        Host().SetAssemblyValue(opening, kPositionId, position);
        return opening;
    }

    // Looks up the surcharge by its fixed slot pair, so a surcharge created in another slot is not
    // found here even though a search by kind would list it.
    static CPO_QV* Surcharge(CPO_QV* carcass) { return ChildInSlot(carcass, 202345, 224345); }
};

// However many openings are active, one surcharge position is expected, with the count in its
// quantity. For {true, false, true} the openings P0 and P2 are active: quantity 2, hint "27" once,
// and P2 as the position because it comes last in child order.
TEST_F(SubwooferTest, ActiveOpeningsGiveSurchargeOrderTextAndPosition) {
    struct Case {
        const char* what;
        std::vector<bool> active;
        std::vector<std::string> hints;
        QvLong quantity;
        std::string position;
    };
    const Case cases[] = {
        {"one active opening", {false, true, false}, {}, 1, "P1"},
        {"two active openings: the last one's position", {true, false, true}, {"27"}, 2, "P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manufacturer is written again after each reset. The catalogue is not, so the cases
        // rely on the one loaded in SetUp outlasting ResetScene.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* carcass = Carcass();
        // The index becomes part of the position text, so the expected "P1" or "P2" tells exactly
        // which opening supplied it.
        for (std::size_t i = 0; i < c.active.size(); ++i) Opening(carcass, c.active[i], "P" + std::to_string(i));

        Util().SetzeSubwooferBereiche(carcass);

        EXPECT_EQ(HintsOf(carcass), c.hints);
        ASSERT_EQ(ChildrenOfKind(carcass, HOST_KIND_SURCHARGE_POSITION).size(), 1u);
        CPO_QV* surcharge = Surcharge(carcass);
        ASSERT_NE(surcharge, nullptr);
        // The fallbacks "?" and -1 differ from every expected value, so a value that was never
        // written fails the test. This matters most for the flag and the three dimensions, where 0
        // is the expected result.
        EXPECT_EQ(surcharge->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "?"), "ZU-SWO");
        EXPECT_EQ(surcharge->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, -1), c.quantity);
        EXPECT_EQ(surcharge->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 0);
        for (QvLong id : {HOST_ID_SURCHARGE_DIM_1, HOST_ID_SURCHARGE_DIM_2, HOST_ID_SURCHARGE_DIM_3}) {
            EXPECT_EQ(surcharge->GetDoubleLocalTemp(id, -1.0), 0.0) << id;
        }
        EXPECT_EQ(surcharge->GetStringLocal(HOST_ID_OWNER_GUID, ""), carcass->GetGUID());
        ExpectShape(ShapeOf(surcharge), {{1200, 500, 600}, {0, 0, 0}}, "surcharge");
        EXPECT_EQ(ErpTexts(carcass), std::vector<std::string>{"Subwoofer: " + c.position});
        EXPECT_EQ(carcass->F_GS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "?"), c.position);
    }
}

TEST_F(SubwooferTest, WithoutActiveOpeningOnlyThePositionIsCleared) {
    CPO_QV* carcass = Carcass();
    Opening(carcass, false, "P0");
    // An old value is planted first, so the empty text expected below can only come from the call
    // overwriting it. The "?" fallback tells an empty position from a missing one.
    carcass->F_SS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "alt");

    Util().SetzeSubwooferBereiche(carcass);

    EXPECT_EQ(carcass->F_GS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "?"), "");
    EXPECT_TRUE(ChildrenOfKind(carcass, HOST_KIND_SURCHARGE_POSITION).empty());
    EXPECT_TRUE(ErpTexts(carcass).empty());
    EXPECT_TRUE(HintsOf(carcass).empty());
}

// The area graphic shows for an opening other than a drawer at the bottom of the carcass, unless the carcass's
// corner P1 lies at world height 19.
TEST_F(SubwooferTest, AreaShowsForABottomOpeningUnlessTheCarcassStandsAt19) {
    struct Case {
        const char* what;
        double carcassZ;
        QvLong openingClass;
        double openingZ;
        double width;
        bool shown;
    };
    // Both height tests have a tolerance: an opening at 0.0005 still counts as being at the
    // bottom, and a carcass at 19.0008 still counts as standing at 19, while 19.002 does not. No
    // case plans a subwoofer opening, so the graphic does not depend on one.
    const Case cases[] = {
        {"flap at the bottom", 0, klasse::KLAPPE, 0, 1200, true},
        {"door at the bottom", 0, klasse::TUERCONTAINER, 0.0005, 1200, true},
        {"carcass at 19", 19, klasse::KLAPPE, 0, 1200, false},
        {"carcass within 0.001 of 19", 19.0008, klasse::KLAPPE, 0, 1200, false},
        {"carcass at 19.002", 19.002, klasse::KLAPPE, 0, 1200, true},
        {"drawer at the bottom", 0, klasse::SCHUBLADE, 0, 1200, false},
        {"flap higher up", 0, klasse::KLAPPE, 200, 1200, false},
        {"no graphic for the size", 0, klasse::KLAPPE, 0, 2500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* carcass = Carcass({c.width, 500, 600}, {0, 0, c.carcassZ});
        // The opening's height is relative to the carcass: with the carcass at 19.002 and the
        // opening at 0, the opening is still at the bottom.
        Part(c.openingClass, carcass, {0, 0, c.openingZ});

        Util().SetzeSubwooferBereiche(carcass);

        const std::vector<CPO_QV*> areas = ChildrenOfKind(carcass, HOST_KIND_GEOMETRY_CHILD);
        // The count has to be asserted before areas[0] is read, since the list is empty in the
        // cases without a graphic.
        ASSERT_EQ(areas.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(areas[0]->GetStringLocal(HOST_ID_LABEL, ""), "SW-BEREICH");
            EXPECT_EQ(areas[0], ChildInSlot(carcass, 143587, 3453));
            ExpectShape(ShapeOf(areas[0]), {{c.width, 500, 600}, {0, 0, 0}}, "area");
        }
    }
}

// The surcharge reaches the order only while an opening is active: its article is a temporary value written in
// each evaluation, and a later evaluation without active opening writes none.
TEST_F(SubwooferTest, SurchargeLeavesTheOrderWhenTheLastOpeningGoes) {
    auto* carcass = Place(std::make_unique<atrivo::test::ScriptedMaster>(), {.dim = {1200, 500, 600}});
    carcass->AddString(HOST_ID_PROGRAM, "KORP", true);
    carcass->SetManufacturerName("zelvaro");
    // The rule runs inside the object's own evaluation, so each Recalculate below repeats it on
    // the same carcass and its existing children.
    carcass->onRun = [](atrivo::test::ScriptedMaster* self) { GetZelvaroUtil()->SetzeSubwooferBereiche(self); };
    CPO_QV* opening = Opening(carcass, true, "P1");

    Host().Recalculate();
    ASSERT_NE(Surcharge(carcass), nullptr);
    EXPECT_EQ(Surcharge(carcass)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "ZU-SWO");
    EXPECT_EQ(ErpTexts(carcass), std::vector<std::string>{"Subwoofer: P1"});

    opening->AddLong(PID_SUBWOOFER_OPENING, 0, true);
    Host().Recalculate();
    // The surcharge object is still expected in its slot after the second run; only its article is
    // gone, so the read yields the empty fallback.
    EXPECT_EQ(Surcharge(carcass)->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "");
    EXPECT_TRUE(ErpTexts(carcass).empty());
    EXPECT_EQ(carcass->F_GS(FN_ZELVARO_ERP_SUBWOOFER_POS_S, "?"), "");
}

// Equipment of the TARVO line or a front code asks for the shortening; the generic subwoofer opening does not, and
// "FFT" shortens the centre web only.
TEST_F(SubwooferTest, ShelfAndCentreWebShortening) {
    struct Case {
        const char* what;
        QvLong equipment;  // 0 = none
        QvLong id;
        QvLong value;
        const char* frontCode;
        bool shelf;
        bool centreWeb;
    };
    // The active value depends on the property: 1 switches the subwoofer opening on and 2 leaves
    // it off, whereas 2 is the TV holder's cable-opening mode. Front codes are compared as a
    // whole, so "F" does nothing and "FFT" is not treated as "FF" for the shelf.
    const Case cases[] = {
        {"nothing planned", 0, 0, 0, "", false, false},
        {"TARVO subwoofer opening active", klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, PID_SUBWOOFER_OPENING, 1, "", true, true},
        {"TARVO subwoofer opening inactive", klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, PID_SUBWOOFER_OPENING, 2, "", false, false},
        {"generic subwoofer opening active", klasse::EIGENSCH_SUBWOOFEROEFFNUNG, PID_SUBWOOFER_OPENING, 1, "", false, false},
        {"TARVO TV holder in cable-opening mode", klasse::TARVO_EIGENSCH_TVHALTER, PID_TV_HOLDER_STATE, 2, "", true, true},
        {"TARVO cable duct", klasse::TARVO_EIGENSCH_KABELKANAL, PID_CABLE_DUCT_PRESENT, 1, "", true, true},
        {"front code FF", 0, 0, 0, "FF", true, true},
        {"front code FFT", 0, 0, 0, "FFT", false, true},
        {"front code F", 0, 0, 0, "F", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host().ResetScene();
        CPO_QV* lowboard = Make(klasse::TARVO_LOWBOARD, {1800, 450, 500});
        // Each check has its own switch on the object it is called with: this one on the lowboard,
        // the shelf's on the shelf assembly.
        lowboard->F_SL(FN_ZELVARO_MITTELSTEG_PRUEFUNG_L, 1);
        if (*c.frontCode != '\0') lowboard->AddString(HOST_ID_FRONT_CODE, c.frontCode, true);
        CPO_QV* shelfAssembly = Make(0, {900, 400, 19}, {}, lowboard);
        shelfAssembly->F_SL(FN_ZELVARO_BODEN_KK_KUERZUNG_PRUEFUNG_L, 1);
        // The equipment hangs on the lowboard beside the shelf assembly, so the shelf check has to
        // look beyond the object it receives.
        if (c.equipment != 0) Part(c.equipment, lowboard)->AddLong(c.id, c.value, true);

        EXPECT_EQ(Util().CheckEinkuerzungBodenDurchKK(shelfAssembly), c.shelf);
        Util().CheckEinkuerzungMittelsteg(lowboard);
        // Existence is tested separately because reading with fallback 0.0 could not tell a
        // missing feature from a stored 0.
        EXPECT_EQ(lowboard->FeatureExistsFeatureLocal(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D), c.centreWeb);
        EXPECT_EQ(lowboard->F_GD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 0.0), c.centreWeb ? 100.0 : 0.0);
    }
}

TEST_F(SubwooferTest, ShorteningChecksSwitchedOffChangeNothing) {
    CPO_QV* lowboard = Make(klasse::TARVO_LOWBOARD, {1800, 450, 500});
    lowboard->AddString(HOST_ID_FRONT_CODE, "FF", true);
    // 55.0 is neither the 100.0 a shortening writes nor the 0.0 fallback, so an overwrite or a
    // removal would both show, although front code "FF" asks for shortening.
    lowboard->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 55.0);
    CPO_QV* shelfAssembly = Make(0, {900, 400, 19}, {}, lowboard);

    EXPECT_FALSE(Util().CheckEinkuerzungBodenDurchKK(shelfAssembly));
    Util().CheckEinkuerzungMittelsteg(lowboard);
    EXPECT_EQ(lowboard->F_GD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 0.0), 55.0);

    // Switched on without a reason to shorten, an earlier value goes.
    lowboard->AddString(HOST_ID_FRONT_CODE, "", true);
    lowboard->F_SL(FN_ZELVARO_MITTELSTEG_PRUEFUNG_L, 1);
    Util().CheckEinkuerzungMittelsteg(lowboard);
    EXPECT_FALSE(lowboard->FeatureExistsFeatureLocal(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D));
}

}  // namespace
}  // namespace media_test
