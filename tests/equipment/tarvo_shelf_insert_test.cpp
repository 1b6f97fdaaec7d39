// The TARVO shelf insert in a compartment: shelves within the compartment's included count are free, every shown
// shelf beyond it is billed at its width less the compartment difference; a subwoofer in the compartment hides the
// shelves there; a shelf shortened for a cable duct bills the shorter depth under its shortened article; the
// shortening text names the billed width and depth of a resized element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/equipment/EquipmentScene.h"

namespace equipment_test {

using namespace atrivo::test;
namespace {

// The id the catalogue below gives option 524 of KORP; the shelves store their shortening text
// under it.
constexpr QvLong k524 = 7950524;

// The tests rely on these numbers: a compartment difference of 4 turns a shelf of 630 into a
// billed width of 626. The grid row KL_A ties the name KL of the compartment and the suffix _A of
// a shelf to the heights 105 and 420. For K900 the sonos rules give device SUB no compartment and
// device SUB-L the compartment L.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "KORP": { "500": { "id": 7950500 }, "524": { "id": 7950524 } } },
  "switchConstants": {
    "CTP_ZELVARO_TARVO_BODEN_FACH_DIFFERENZ_DX_D": [ { "keys": ["SYSTEM", ""], "value": 4 } ] },
  "texts": { "zelvaro-global": { "txt_KUERZUNG_TARVO": "Kuerzung" } },
  "tables": { "grid": [ ["KL_A", "", "", "", "", "105", "420", "9999"] ],
              "KORP-sonos-rules": [ ["K900", "SUB", "", "", "", "", "", "", "", ""],
                                    ["K900", "SUB-L", "", "", "", "", "", "", "", "L"] ] }
})";

class TarvoShelfInsertTest : public EquipmentSceneTest {
protected:
    void SetUp() override {
        EquipmentSceneTest::SetUp();
        LoadCatalogue(kKatalog);
        // Default for the tests that don't build a compartment themselves: one shelf is included.
        Compartment(1);
    }

    // A carcass 900 x 400 x 600 of its raster width and initial depth, with one compartment "L" that includes that
    // many shelves.
    void Compartment(QvLong included) {
        // Starts each time from a new carcass, so shelves and devices of an earlier case no longer
        // count. It must come first in a case, since Shelf and CableDuct attach to the current
        // compartment and element.
        FreshCarcass({900, 400, 600});
        // Raster width and initial depth equal the actual size of 900 x 400, so the element counts
        // as not resized and the shortening text stays empty. The resize test changes these two
        // and leaves the carcass alone.
        m_carcass->AddDouble(HOST_ID_RASTER_WIDTH, 900.0, true);
        m_carcass->F_SD(FN_ZELVARO_INIT_DY_D, 400.0);
        Host().SetAssemblyValue(m_fitting, FN_ZELVARO_INNENFACH_ID_S, std::string("L"));
        Host().SetAssemblyValue(m_fitting, FN_ZELVARO_BODENANZAHL_DEFAULT_L, included);
    }
    // A shelf 630 x 385 in the compartment at the height, of the article given.
    CPO_QV* Shelf(double z, const std::string& article = "EB60") {
        // The shelf is placed below the current compartment, so the count of included shelves
        // applies to it.
        CPO_QV* shelf = Place(klasse::TARVO_BG_FITTING_INSERT, m_fitting).Dim({630, 385, 20}).At({0, 0, z});
        shelf->AddString(HOST_ID_ASSEMBLY_ARTICLE, article, true);
        shelf->AddString(HOST_ID_LABEL, "Einlegeboden", true);
        return shelf;
    }
    // A cable duct present in the element: the shelves of a compartment that checks for it are shortened by 40.
    void CableDuct() {
        // The duct alone shortens nothing: the compartment supplies the 40, and the shelf itself
        // must ask for the check through Shortenable.
        KeyedPart(m_carcass, klasse::TARVO_EIGENSCH_KABELKANAL)->AddLong(PID_CABLE_DUCT_PRESENT, 1, true);
        Host().SetAssemblyValue(m_fitting, FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D, 40.0);
    }
    static void Shortenable(CPO_QV* shelf) { shelf->F_SL(FN_ZELVARO_BODEN_KK_KUERZUNG_PRUEFUNG_L, 1); }
    // Reads a temporary value of the billing position in slot (111, 1). The result of -1 stands
    // both for a missing position and for a missing value.
    static double Billed(const CPO_QV* shelf, QvLong id) {
        const CPO_QV* position = ChildInSlot(shelf, 111, 1);
        return position != nullptr ? position->GetDoubleLocalTemp(id, -1.0) : -1.0;
    }
    // The articles of the order as the host collects it from the plan.
    static std::vector<std::string> OrderArticles() {
        Host().CollectOrder();
        std::vector<std::string> articles;
        // Table 0 has one row per block, and the blocks themselves are the tables from 1 on, which
        // is why b starts at 1 and includes the row count. With no table 0 the list stays empty.
        CTableContainer* order = CQvInfoCenter::GetErpCollectTableContainer();
        const CQxStringDataTable* blocks = order->GetTable(0);
        for (QvLong b = 1; blocks != nullptr && b <= blocks->GetRowCount(); ++b) {
            const CQxStringDataTable* rows = order->GetTable(b);
            for (QvLong r = 0; rows != nullptr && r < rows->GetRowCount(); ++r) articles.push_back(rows->GetString(2, r, ""));
        }
        return articles;
    }
};

// The first shelves up to the included count are free and the rest are billed: with a count of 1
// the shelf at 100 costs nothing and the one at 300 is booked as EB60.
TEST_F(TarvoShelfInsertTest, ShelvesBeyondTheIncludedCountAreBilledAtTheWidthLessTheDifference) {
    struct Case {
        const char* name;
        std::string included;  // the compartment's assembly value, as text
        std::vector<const char*> booked;
    } cases[] = {
        {"one included: the second is billed", "1", {"(none)", "EB60"}},
        {"two included: none billed", "2", {"(none)", "(none)"}},
        {"none included", "0", {"EB60", "EB60"}},
        {"a count that is no number includes none", "zwei", {"EB60", "EB60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compartment(0);
        // Replaces the number just set by its text, which allows a value such as "zwei" that is no
        // number and counts as 0.
        Host().SetAssemblyValue(m_fitting, FN_ZELVARO_BODENANZAHL_DEFAULT_L, c.included);
        CPO_QV* shelves[] = {Shelf(100), Shelf(300)};
        Host().Recalculate();
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Booked(shelves[i], 111, 1), c.booked[i]);
            EXPECT_EQ(Label(shelves[i], 10, 0), "Einlegeboden");
            EXPECT_TRUE(shelves[i]->IfIsKey(klasse::TARVO_BG_FITTING_INSERT));
            // A free shelf never writes the text, so the default comes back. A billed shelf of an
            // element that was not resized writes an empty one, which the last check in this loop
            // tells apart.
            if (std::string(c.booked[i]) == "(none)") {
                EXPECT_EQ(shelves[i]->GetStringLocal(k524, "(none)"), "(none)") << "only extra shelves write the text";
                continue;
            }
            // 630 less the compartment difference of 4. Depth and height are billed as they are.
            EXPECT_EQ(Billed(shelves[i], HOST_ID_SURCHARGE_DIM_1), 626.0);
            EXPECT_EQ(Billed(shelves[i], HOST_ID_SURCHARGE_DIM_2), 385.0);
            EXPECT_EQ(Billed(shelves[i], HOST_ID_SURCHARGE_DIM_3), 20.0);
            const CPO_QV* position = ChildInSlot(shelves[i], 111, 1);
            EXPECT_EQ(position->GetPosX(), 19.0);
            EXPECT_TRUE(position->IfIsKey(PID_FITTING_INSERT));
            // Without the billing switch for the carcass the position names no owner; the last
            // test covers the case with it.
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, "(none)"), "(none)");
            EXPECT_EQ(shelves[i]->GetStringLocal(k524, "(none)"), "") << "an unresized element";
        }
    }
}

// With one shelf included, the second is extra and billed. Deleting the first moves the second
// into the included count.
TEST_F(TarvoShelfInsertTest, AnExtraShelfDropsOutOfTheOrderOnceTheCountFallsToTheIncluded) {
    CPO_QV* first = Shelf(100);
    // An article of its own, so that finding it in the order can only mean this shelf.
    CPO_QV* second = Shelf(300, "EB60-X");
    Host().Recalculate();
    EXPECT_EQ(Booked(second, 111, 1), "EB60-X");
    const std::vector<std::string> before = OrderArticles();
    EXPECT_NE(std::find(before.begin(), before.end(), "EB60-X"), before.end());
    // Kept to show below that the position is emptied and not deleted: the same child must still
    // be there without an article, and the order must no longer list it.
    const CPO_QV* position = ChildInSlot(second, 111, 1);

    Host().DeleteObject(first);
    Host().Recalculate();
    EXPECT_EQ(Booked(second, 111, 1), "(none)");
    const std::vector<std::string> after = OrderArticles();
    EXPECT_EQ(std::find(after.begin(), after.end(), "EB60-X"), after.end());
    EXPECT_EQ(ChildInSlot(second, 111, 1), position) << "the child stays";
}

// The subwoofer's model L matches the compartment's id L, so both shelves there lose label, key
// and booking.
TEST_F(TarvoShelfInsertTest, ASubwooferInTheCompartmentHidesItsShelvesWhichNoLongerCount) {
    CPO_QV* subwoofer = KeyedPart(m_carcass, klasse::SONOS_SUBWOOFER);
    subwoofer->AddString(PID_SONOS_CODE, "SUB", true);
    subwoofer->AddString(PID_SUBWOOFER_MODEL, "L", true);
    CPO_QV* shelves[] = {Shelf(100), Shelf(300)};
    Host().Recalculate();
    for (CPO_QV* shelf : shelves) {
        EXPECT_EQ(ChildInSlot(shelf, 10, 0), nullptr) << "no label";
        EXPECT_FALSE(shelf->IfIsKey(klasse::TARVO_BG_FITTING_INSERT));
        EXPECT_EQ(Booked(shelf, 111, 1), "(none)");
    }

    // The subwoofer leaves: the second shelf, run first, does not count the first, still hidden, before it.
    subwoofer->AddString(PID_SUBWOOFER_MODEL, "M", true);
    // Only the second shelf is evaluated; the first is still hidden from the run before. If hidden
    // shelves counted, the second would be number two with one included and would be billed.
    Evaluate(shelves[1]);
    EXPECT_EQ(Label(shelves[1], 10, 0), "Einlegeboden");
    EXPECT_EQ(Booked(shelves[1], 111, 1), "(none)") << "the only shown shelf is the included one";
}

// The rules come before the model: K900 with SUB has a rule without a compartment, so the shelf
// stays although the model says L. SUB-L has a rule that names L and hides it. K600 has no rule,
// so the model L decides and the shelf is hidden.
TEST_F(TarvoShelfInsertTest, TheProgramsSonosRulesKeepAShelfShownUnderADeviceThatTakesNoCompartment) {
    struct Case {
        const char* device;
        const char* model;  // string 10501 of the element
        bool shown;
    } cases[] = {{"SUB", "K900", true}, {"SUB-L", "K900", false}, {"SUB", "K600", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " in " + c.model);
        Compartment(1);
        m_carcass->AddString(HOST_ID_ARTICLE, c.model, true);
        // Every case gives the subwoofer the same model L, so only the device and the article of
        // the element make a difference.
        CPO_QV* subwoofer = KeyedPart(m_carcass, klasse::SONOS_SUBWOOFER);
        subwoofer->AddString(PID_SONOS_CODE, c.device, true);
        subwoofer->AddString(PID_SUBWOOFER_MODEL, "L", true);
        CPO_QV* shelf = Shelf(100);
        Evaluate(shelf);
        EXPECT_EQ(shelf->IfIsKey(klasse::TARVO_BG_FITTING_INSERT), c.shown);
    }
}

TEST_F(TarvoShelfInsertTest, AShelfOnTheTopRasterMarksTheCollisionWithThePresentCableDuct) {
    for (const QvLong present : {1, 0}) {
        SCOPED_TRACE(present);
        Compartment(1);
        Host().SetAssemblyValue(m_fitting, "14109", std::string("KL"));
        Host().SetAssemblyValue(m_fitting, FN_ZELVARO_KABELKANAL_KOLLISION_FUER_FACH_PRUEFEN_L, QvLong{1});
        // The duct part exists in both rounds and only its value changes, so the marker depends on
        // the duct being present and not on the part being there.
        KeyedPart(m_carcass, klasse::TARVO_EIGENSCH_KABELKANAL)->AddLong(PID_CABLE_DUCT_PRESENT, present, true);
        // The shelf lies in the raster slot at 420, the highest of the compartment's 600.
        CPO_QV* slot = Place(kHostPart, m_fitting).Dim({630, 385, 20}).At({0, 0, 420});
        // Placed at the origin of its slot, so its height of 420 comes from the slot and not from
        // its own position.
        CPO_QV* shelf = Place(klasse::TARVO_BG_FITTING_INSERT, slot).Dim({630, 385, 20});
        // Together with the KL set on the compartment this leads to the grid row KL_A, whose
        // higher value is 420.
        shelf->AddString(1021, "_A", true);
        Evaluate(shelf);
        const CPO_QV* marker = ChildInSlot(shelf, 1234, 16437);
        if (present == 0) {
            EXPECT_EQ(marker, nullptr);
            continue;
        }
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "38");
        EXPECT_EQ(marker->GetDimX(), 900.0) << "over the whole element";
        // The position is relative to the shelf, which lies at 420, so -420 brings the marker back
        // down to 0 in the element.
        EXPECT_EQ(marker->GetPosZ(), -420.0) << "from the element's corner";
    }
}

// The suffix is -K as long as the article stays within ten characters: EB600000 becomes EB600000-K
// with exactly ten. EB6000000 already has nine, so the dash is dropped and only K is added.
TEST_F(TarvoShelfInsertTest, AShortenedExtraShelfBillsItsShortenedArticleAndDepth) {
    struct Case {
        const char* article;
        const char* billed;
    } cases[] = {{"EB60", "EB60-K"}, {"EB600000", "EB600000-K"}, {"EB6000000", "EB6000000K"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article);
        Compartment(0);
        // Comes after Compartment, because it writes to the carcass and the compartment that were
        // just created.
        CableDuct();
        CPO_QV* shelf = Shelf(100, c.article);
        Shortenable(shelf);
        Host().Recalculate();
        EXPECT_EQ(Booked(shelf, 111, 1), c.billed);
        // 385 less the 40 of the compartment. The text below gives the same depth in centimetres
        // with a decimal comma, 34,5.
        EXPECT_EQ(Billed(shelf, HOST_ID_SURCHARGE_DIM_2), 345.0);
        EXPECT_EQ(shelf->F_GD(FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D, -1.0), 40.0);
        EXPECT_EQ(shelf->GetStringLocal(k524, ""), "Kuerzung T=34,5 cm") << "a shortened shelf changes the depth";
    }

    // Without the check the shelf keeps its depth and article, and its shortening feature goes.
    CPO_QV* shelf = ChildrenOfKind(m_fitting, klasse::TARVO_BG_FITTING_INSERT).front();
    // This is the shelf of the last case, since each case started a new carcass; hence the article
    // EB6000000 below.
    shelf->F_SL(FN_ZELVARO_BODEN_KK_KUERZUNG_PRUEFUNG_L, 0);
    Host().Recalculate();
    EXPECT_EQ(Booked(shelf, 111, 1), "EB6000000");
    // The default of -1 shows that the feature is gone and not just set to 0.
    EXPECT_EQ(shelf->F_GD(FN_ZELVARO_BODEN_KUERZUNG_KK_DY_D, -1.0), -1.0);
}

// The text names the billed size of the shelf, not the size of the element: 630 - 4 = 626 gives
// B=62,6 and 385 gives T=38,5. Each part appears only if the element differs from its raster width
// or its initial depth, and the two are joined by a semicolon.
TEST_F(TarvoShelfInsertTest, TheShortenedTextNamesTheBilledWidthAndDepthOfAResizedElement) {
    struct Case {
        const char* name;
        double rasterWidth;
        double initialDepth;
        const char* text;
    } cases[] = {
        {"width only", 1000, 400, "Kuerzung B=62,6 cm"},
        {"width and depth", 1000, 500, "Kuerzung B=62,6 cm ; T=38,5 cm"},
        {"depth only", 900, 500, "Kuerzung T=38,5 cm"},
        {"neither", 900, 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compartment(0);
        // The reference values change while the carcass stays at 900 x 400, so 1000 or 500 here
        // makes the element count as resized.
        m_carcass->AddDouble(HOST_ID_RASTER_WIDTH, c.rasterWidth, true);
        m_carcass->F_SD(FN_ZELVARO_INIT_DY_D, c.initialDepth);
        CPO_QV* shelf = Shelf(100);
        Evaluate(shelf);  // the carcass keeps the size it was resized to
        EXPECT_EQ(shelf->GetStringLocal(k524, "(none)"), c.text);
    }
}

// Loads another catalogue with the billing switch on, before the compartment is built.
TEST_F(TarvoShelfInsertTest, TheCarcassBillingSwitchNamesTheElementAsTheExtraShelfsOwner) {
    LoadCatalogue(R"({ "manufacturer": "zelvaro",
      "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_L": [
        { "keys": ["EINLEGEBOEDEN_KORPUS_VERRECHNUNG", ""], "value": 1 } ] } })");
    Compartment(0);
    CPO_QV* shelf = Shelf(100);
    // The compartment's article takes the place of the shelf's own EB60 in the billing.
    Host().SetAssemblyValue(m_fitting, std::to_string(PID_EXTRA_SHELF_ARTICLE), std::string("EB-EXTRA"));
    Host().Recalculate();
    EXPECT_EQ(Booked(shelf, 111, 1), "EB-EXTRA");
    // With the switch on, the position carries the GUID of the carcass as its owner.
    EXPECT_EQ(ChildInSlot(shelf, 111, 1)->GetStringLocal(HOST_ID_OWNER_GUID, ""), m_carcass->GetGUID());
}

}  // namespace
}  // namespace equipment_test
