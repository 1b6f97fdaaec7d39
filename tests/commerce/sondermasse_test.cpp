// Special sizes of lowboards and top units (differences, suffixes, positions and the size text), special widths of
// OEM and open elements, and the flexible-size marks of VESKA and FALVE elements.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/GeneratedLines.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// The two top plate constants belong together: a standard plate of 19 and a glass plate of 8
// differ by 11, which is why a height of 611 instead of 600 is no special size under a glass
// plate. The prices 120, 80 and 60 differ per axis, so a text shows which article it was priced
// with.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": {
    "TARVO": { "524": { "id": 7950524 }, "500": { "id": 7950500 }, "630": { "id": 7950630 } },
    "OEM":   { "524": { "id": 7950524 }, "531": { "id": 7950531 }, "520": { "id": 7950520 } },
    "FALVE": { "524": { "id": 7950524 }, "609": { "id": 7950609 }, "610": { "id": 7950610 },
               "653": { "id": 7950653 }, "654": { "id": 7950654 }, "613": { "id": 7950613 },
               "614": { "id": 7950614 }, "615": { "id": 7950615 }, "616": { "id": 7950616 },
               "611": { "id": 7950611 }, "612": { "id": 7950612 } } },
  "articles": { "TARVO": { "AP-X": { "prices": { "1": 120 } }, "AP-Y": { "prices": { "1": 80 } },
                           "AP-Z": { "prices": { "1": 60 } } },
                "OEM": { "FL-1": { "prices": { "1": 99 } } } },
  "rangeTables": { "OEM-aufpreise": [ { "row": "FLEX", "ranges": [null, null, null], "value": "FL-1" } ] },
  "families": { "OEM": { "7950531": { "FURN": "FURNIER_DECKPLATTE", "WEISS": "LACK" } } },
  "texts": { "zelvaro-global": { "txt_KUERZUNG_TARVO": "Kuerzung:", "txtDeliveryTime_OEM": "Lieferzeit 8 Wochen" } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["DECKPLATTE_STD_DZ", ""], "value": 19 },
                                         { "keys": ["DECKPLATTE_GLAS_DZ", ""], "value": 8 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["FLEX_GLAS_RELEVANT", "GLAS_WEISS"], "value": 1 },
                                         { "keys": ["FLEX_EXCLUDE", "FQ-EX"], "value": 1 } ] },
  "colourPicker": { "NCS X": { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] } }
})";

constexpr QvLong kMasstext = 7950524;
constexpr QvLong kKorpusfarbe = 7950500;
constexpr QvLong kPlattenfarbe = 7950630;

// The pair of numbers under which a surcharge position hangs below its element. X and Y share the
// second number, so both are needed to tell the positions apart.
struct Slot {
    QvLong erste;
    QvLong zweite;
};
constexpr Slot kSlotX = {456, 23473};
constexpr Slot kSlotY = {4562, 23473};
constexpr Slot kSlotZ = {4572, 79355};

// Declared ahead because the fixture's check takes a case by reference, while the struct itself
// follows after the class.
struct Sonderfall;

class SondermasseTest : public TopPlateTest {
protected:
    void SetUp() override {
        TopPlateTest::SetUp();
        // The parsed catalogue is kept in the fixture so that a test can change single entries.
        // Such a change takes effect only after another LoadCatalogueJson.
        katalog = nlohmann::json::parse(kCatalogue);
        LoadCatalogueJson(katalog);
    }

    // A lowboard of the catalogue size 1800 x 500 x 600 standing at the height z, resized to dim.
    static CPO_QV* Lowboard(QvPoint3 dim, double z = 0.0, const std::string& program = "TARVO") {
        CPO_QV* lowboard = Place(klasse::KORPUS).Dim(dim).At({0, 0, z}).Maker("zelvaro").Program(program);
        lowboard->F_SD(FN_ZELVARO_INIT_DX_D, 1800.0);
        lowboard->F_SD(FN_ZELVARO_INIT_DY_D, 500.0);
        lowboard->F_SD(FN_ZELVARO_INIT_DZ_D, 600.0);
        // The sales width follows the resized width, while the initial sizes above keep the
        // catalogue size that the differences are measured against.
        lowboard->AddDouble(HOST_ID_SALES_WIDTH, dim.x, true);
        return lowboard;
    }

    // A FALVE element of the reference size 1200 x 420 and the construction type, resized to dim.
    static CPO_QV* Falve(QvPoint3 dim, const std::string& type = "FQ2") {
        CPO_QV* falve = Place(klasse::KORPUS).Dim(dim).Maker("zelvaro").Program("FALVE");
        falve->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, type);
        // The two plain ids hold the reference width and depth. No reference height is stored, so
        // a FALVE element that is merely higher has nothing to be compared with here.
        falve->AddDouble(10506, 1200.0, true);
        falve->AddDouble(10508, 420.0, true);
        falve->AddDouble(HOST_ID_SALES_WIDTH, dim.x, true);
        return falve;
    }

    // The article the position in the slot books in this evaluation, "(none)" without a position.
    static std::string Gebucht(const CPO_QV* obj, Slot slot) {
        const CPO_QV* position = ChildInSlot(obj, slot.erste, slot.zweite);
        // A missing position and a position without an article read alike. A check through this
        // method therefore says what is booked, not whether the child still exists.
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)") : "(none)";
    }

    static void ExpectSondermass(const CPO_QV* obj, const Sonderfall& c, bool mitPositionen);

    nlohmann::json katalog;
};

// ----- Special sizes -----------------------------------------------------------------------------------------------

struct Sonderfall {
    const char* name;
    QvPoint3 dim;
    double z = 0.0;
    double sockel = 0.0;
    bool glasplatte = false;
    // Expected values.
    double diffX = 0.0;
    double diffY = 0.0;
    // The height difference after the plinth has been taken off, which happens only for an element
    // on the floor.
    double diffZ = 0.0;
    // The extra width of a widened element; a narrowed one is recorded in diffX instead.
    double addX = 0.0;
    const char* suffixX = "";
    const char* suffixY = "";
    const char* text = "(none)";
    const char* apX = "(none)";
    const char* apY = "(none)";
    const char* apZ = "(none)";
};

// The fallbacks -1.0 and "?" occur in no case, so a feature that was not written at all cannot
// pass for a zero or an empty suffix.
void SondermasseTest::ExpectSondermass(const CPO_QV* obj, const Sonderfall& c, bool mitPositionen) {
    EXPECT_DOUBLE_EQ(obj->F_GD(FN_ZELVARO_DIFFERENZ_DX_D, -1.0), c.diffX);
    EXPECT_DOUBLE_EQ(obj->F_GD(FN_ZELVARO_DIFFERENZ_DY_D, -1.0), c.diffY);
    EXPECT_DOUBLE_EQ(obj->F_GD(FN_ZELVARO_DIFFERENZ_DZ_D, -1.0), c.diffZ);
    EXPECT_DOUBLE_EQ(obj->F_GD(FN_ZELVARO_ADDITIONAL_DX_D, -1.0), c.addX);
    EXPECT_EQ(obj->F_GS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, "?"), c.suffixX);
    EXPECT_EQ(obj->F_GS(FN_ZELVARO_KUERZUNG_Y_SUFFIX_S, "?"), c.suffixY);
    // The special size key has to be present exactly when a size text is expected, whether or not
    // positions are booked.
    EXPECT_EQ(obj->IfIsKey(PID_SPECIAL_SIZE_FLEX), std::string(c.text) != "(none)");
    EXPECT_EQ(Gebucht(obj, kSlotX), mitPositionen ? c.apX : "(none)");
    EXPECT_EQ(Gebucht(obj, kSlotY), mitPositionen ? c.apY : "(none)");
    EXPECT_EQ(Gebucht(obj, kSlotZ), mitPositionen ? c.apZ : "(none)");
}

// A width of 1700 against 1800 gives diffX 50, half of the missing 100, whereas 1900 gives addX
// 100 in full. A depth short by 40 has no suffix, one short by 41 has _KY. A height of 700 with a
// plinth of 100 gives 700 - 100 - 600 = 0 on the floor, but 100 at z = 300. With the glass plate
// 611 still records diffZ 11 but no text or article; 612 gets both.
const Sonderfall kSonderfaelle[] = {
    {.name = "NarrowerWidth", .dim = {1700, 500, 600}, .diffX = 50, .suffixX = "_KX",
     .text = "Kuerzung: B=170 cm (120,-)", .apX = "AP-X"},
    {.name = "DepthShortenedBy40", .dim = {1800, 460, 600}, .diffY = -40, .text = "Kuerzung: T=46 cm (80,-)",
     .apY = "AP-Y"},
    {.name = "DepthShortenedBy41", .dim = {1800, 459, 600}, .diffY = -41, .suffixY = "_KY",
     .text = "Kuerzung: T=45.9 cm (80,-)", .apY = "AP-Y"},
    {.name = "WiderWidth", .dim = {1900, 500, 600}, .addX = 100, .text = "Kuerzung: B=190 cm (120,-)",
     .apX = "AP-X"},
    {.name = "PlinthOnTheFloorIsNoHeightChange", .dim = {1800, 500, 700}, .sockel = 100},
    {.name = "PlinthCountsOnlyOnTheFloor", .dim = {1800, 500, 700}, .z = 300, .sockel = 100, .diffZ = 100,
     .text = "Kuerzung: H=70 cm (60,-)", .apZ = "AP-Z"},
    {.name = "LowerWithWidth", .dim = {1700, 500, 550}, .diffX = 50, .diffZ = -50, .suffixX = "_KX",
     .text = "Kuerzung: B=170 cm (120,-) H=55 cm (60,-)", .apX = "AP-X", .apZ = "AP-Z"},
    // Only the thinner glass top plate: the height is no special size, the width change keeps its text.
    {.name = "GlassTopPlateHeightWithWidth", .dim = {1700, 500, 611}, .glasplatte = true, .diffX = 50, .diffZ = 11,
     .suffixX = "_KX", .text = "Kuerzung: B=170 cm (120,-)", .apX = "AP-X"},
    {.name = "GlassTopPlateOtherHeight", .dim = {1800, 500, 612}, .glasplatte = true, .diffZ = 12,
     .text = "Kuerzung: H=61.2 cm (60,-)", .apZ = "AP-Z"},
};

TEST_F(SondermasseTest, SpecialSizesPerAxisWithPositionsAndText) {
    for (const Sonderfall& c : kSonderfaelle) {
        SCOPED_TRACE(c.name);
        CPO_QV* lowboard = Lowboard(c.dim, c.z);
        lowboard->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, c.sockel);
        if (c.glasplatte) lowboard->AddLong(PID_GLASS_TOP_PLATE, 1, true);
        Util().SetzeSonderabmessungen(lowboard);
        ExpectSondermass(lowboard, c, true);
        // When no text is expected the fallback comes back, yet the key itself must still be on
        // the element, as the next check requires. Value and key have to be looked at separately.
        EXPECT_EQ(lowboard->GetStringLocal(kMasstext, "(none)"), c.text);
        EXPECT_TRUE(lowboard->IfIsKey(kMasstext));
    }
}

TEST_F(SondermasseTest, TheFlexSwitchKeepsFeaturesAndTextsWithoutPositionsOrPrices) {
    // The entry has the form of the other switch constants in kCatalogue: a list of objects with
    // two keys and a value, here with an empty second key.
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"] =
        nlohmann::json::array({{{"keys", {"SONDERMASS_FLEX_AUFPREIS", ""}}, {"value", "J"}}});
    // SetUp has already loaded the unchanged catalogue, so the added switch has to be loaded
    // before the first evaluation.
    LoadCatalogueJson(katalog);
    for (const Sonderfall& c : kSonderfaelle) {
        SCOPED_TRACE(c.name);
        CPO_QV* lowboard = Lowboard(c.dim, c.z);
        lowboard->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, c.sockel);
        if (c.glasplatte) lowboard->AddLong(PID_GLASS_TOP_PLATE, 1, true);
        Util().SetzeSonderabmessungen(lowboard);
        ExpectSondermass(lowboard, c, false);
        std::string text = c.text;
        // The expected text is derived from the priced one: "Kuerzung: B=170 cm (120,-) H=55 cm
        // (60,-)" becomes "Kuerzung: B=170 cm H=55 cm". One search per price is enough because no
        // text contains the same price twice.
        for (const char* preis : {" (120,-)", " (80,-)", " (60,-)"}) {
            const auto at = text.find(preis);
            if (at != std::string::npos) text.replace(at, std::string(preis).size(), "");
        }
        EXPECT_EQ(lowboard->GetStringLocal(kMasstext, "(none)"), text);
    }
}

TEST_F(SondermasseTest, ASpecialSizeUndoneLeavesTheOrder) {
    CPO_QV* lowboard = Lowboard({1700, 500, 600});
    Util().SetzeSonderabmessungen(lowboard);
    // This has to hold before the size is undone; otherwise the "(none)" further down would prove
    // nothing. It also ensures that the position read next is not null.
    ASSERT_EQ(Gebucht(lowboard, kSlotX), "AP-X");
    const CPO_QV* position = ChildInSlot(lowboard, kSlotX.erste, kSlotX.zweite);
    EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), lowboard->GetGUID());

    // The second evaluation runs in a cycle of its own, closed by EndCycle before the checks, so
    // that what the first one booked is seen to be gone.
    Host().BeginCycle();
    lowboard->SetDimX(1800);
    Util().SetzeSonderabmessungen(lowboard);
    Host().EndCycle();
    EXPECT_EQ(Gebucht(lowboard, kSlotX), "(none)");
    EXPECT_FALSE(lowboard->IfIsKey(PID_SPECIAL_SIZE_FLEX));
    EXPECT_EQ(lowboard->GetStringLocal(kMasstext, "(none)"), "(none)");
    // Going back to the catalogue size writes 0 and an empty suffix; the features are not removed,
    // or the fallbacks would appear.
    EXPECT_DOUBLE_EQ(lowboard->F_GD(FN_ZELVARO_DIFFERENZ_DX_D, -1.0), 0.0);
    EXPECT_EQ(lowboard->F_GS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, "?"), "");
}

// A width of 1000 against the reference 1200 is special, while 1200.0005 is within the tolerance.
// The price 99 needs a mounted plate in a colour that is not veneer. Veneer also drops the
// delivery time line, but a missing plate does not.
TEST_F(SondermasseTest, OemWidthIsPricedByTheFlexArticleUnlessTheTopPlateIsVeneer) {
    const struct {
        const char* name;
        double width;
        const char* colour;
        bool plate;
        const char* text;
        const char* article;
        std::vector<std::string> erp;
    } cases[] = {
        {"PricedWithMountedPlate", 1000, "WEISS", true, "B=100 cm (99,-)", "FL-1", {"Lieferzeit 8 Wochen"}},
        {"VeneerPlate", 1000, "FURN", true, "B=100 cm ", "(none)", {}},
        {"NoMountedPlate", 1000, "WEISS", false, "B=100 cm ", "(none)", {"Lieferzeit 8 Wochen"}},
        {"ReferenceWidth", 1200.0005, "WEISS", true, "(none)", "(none)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* oem = Place(klasse::KORPUS).Dim({c.width, 450, 500}).Maker("zelvaro").Program("OEM");
        oem->AddDouble(10506, 1200.0, true);
        oem->AddString(7950520, "DP", true);
        oem->AddString(PID_COLOUR_CODE, c.colour, true);
        // An old text that must not survive: it is replaced in the first three cases and removed
        // in the last.
        oem->AddString(kMasstext, "alt", true);
        if (c.plate) Piece(klasse::OEMX_DECKPLATTE, c.width, {oem});
        Util().SetzeSonderabmessungenOEM(oem);
        EXPECT_EQ(oem->GetStringLocal(kMasstext, "(none)"), c.text);
        // Unlike on the lowboard, the size text can be read here while its key is absent. Code
        // that tests for the key would miss the text of an OEM element.
        EXPECT_FALSE(oem->IfIsKey(kMasstext));
        EXPECT_EQ(Gebucht(oem, {132, 164}), c.article);
        EXPECT_EQ(ErpTexts(oem), c.erp);
        const CPO_QV* position = ChildInSlot(oem, 132, 164);
        // Only the first case has an article, so the owner is compared only where a position
        // exists.
        if (position != nullptr) {
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), oem->GetGUID());
        }
    }
}

TEST_F(SondermasseTest, AnOpenElementTakesTheSpecialWidthOnlyOnAFreePanelCarcass) {
    // At x = 2000 nothing stands below this element. It asks for the special width but goes from
    // 330 to 315, and the old text is removed.
    CPO_QV* offen = Place(klasse::KORPUS).Dim({330, 400, 300}).At({2000, 0, 0}).Maker("zelvaro");
    offen->F_SS(FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S, "Sonderbreite");
    Table(offen, Nachbarn_Offen_Unten);
    offen->AddString(HOST_ID_SPECIAL_SIZE_TEXT, "alt", true);
    Util().SetzeSonderbreite(offen);
    EXPECT_DOUBLE_EQ(offen->GetDimX(), 315.0);
    EXPECT_EQ(offen->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, "(none)"), "(none)");

    // Flush on a 315 mm panel carcass with free sides: 327 mm, moved left by 6.
    Place(klasse::BLENDENKORPUS).Dim({315, 400, 500}).At({0, 0, 0}).Body();
    // Placed at z = 500, the top of the 500 high panel carcass, with the same width and depth. The
    // 12 mm gained from 315 to 327 are split over both sides, which gives the shift of 6.
    CPO_QV* aufsatz = Place(klasse::KORPUS).Dim({315, 400, 300}).At({0, 0, 500}).Maker("zelvaro");
    aufsatz->F_SS(FN_ZELVARO_SONDERBREITE_OFFENES_ELEMENT_S, "Sonderbreite");
    Table(aufsatz, Nachbarn_Offen_Unten);
    Util().SetzeSonderbreite(aufsatz);
    EXPECT_DOUBLE_EQ(aufsatz->GetDimX(), 327.0);
    EXPECT_NEAR(aufsatz->GetP1w().x, -6.0, 1e-6);
    EXPECT_EQ(aufsatz->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, "(none)"), "Sonderbreite");
}

// ----- Flexible sizes ----------------------------------------------------------------------------------------------

TEST_F(SondermasseTest, VeskaFlexibleSizeMarksAndText) {
    const struct {
        const char* name;
        const char* carcassColour;
        bool flex1;
        bool flex2;
    } cases[] = {
        {"PlainColour", "HOLZ", true, false},
        {"PickerColour", "NCS X", false, true},
        {"GlassRelevantColour", "GLAS_WEISS", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A depth of 470 against 500 gives the difference -30. It is smaller than the 41 that
        // brings a suffix, so the Y suffix stays empty.
        CPO_QV* veska = Lowboard({1800, 470, 600});
        veska->AddString(kKorpusfarbe, c.carcassColour, true);
        // The general special size key is set beforehand to show that the VESKA evaluation removes
        // it and leaves just its own marks.
        veska->AddKey(PID_SPECIAL_SIZE_FLEX);
        Util().SetFlexUpchargeVeska(veska);
        EXPECT_EQ(veska->IfIsKey(PID_FLEX_SURCHARGE_1), c.flex1);
        EXPECT_EQ(veska->IfIsKey(PID_FLEX_SURCHARGE_2), c.flex2);
        EXPECT_FALSE(veska->IfIsKey(PID_SPECIAL_SIZE_FLEX));
        EXPECT_DOUBLE_EQ(veska->F_GD(FN_ZELVARO_DIFFERENZ_DY_D, -1.0), -30.0);
        EXPECT_EQ(veska->F_GS(FN_ZELVARO_KUERZUNG_Y_SUFFIX_S, "?"), "");
        EXPECT_EQ(veska->GetStringLocal(kMasstext, "(none)"), "Kuerzung: T=47 cm");
    }

    // A picker colour alone brings no mark; without a changed size the colour does not count.
    CPO_QV* unveraendert = Lowboard({1800, 500, 600});
    unveraendert->AddString(kKorpusfarbe, "NCS X", true);
    Util().SetFlexUpchargeVeska(unveraendert);
    EXPECT_FALSE(unveraendert->IfIsKey(PID_FLEX_SURCHARGE_1));
    EXPECT_FALSE(unveraendert->IfIsKey(PID_FLEX_SURCHARGE_2));
    EXPECT_EQ(unveraendert->GetStringLocal(kMasstext, "(none)"), "(none)");
}

// FQ2 reads option 610 for a plain front and 654 for a lit one; FQ1 reads 609. A glass colour
// under an option that does not apply is ignored, and the element falls back to the first mark.
// The excluded model FQ-EX gets no mark but keeps its size text.
TEST_F(SondermasseTest, FalveFlexibleWidthReadsTheFrontColoursOfItsConstruction) {
    const struct {
        const char* name;
        const char* type;
        QvLong lit;
        QvLong option;
        const char* model;
        bool flex1;
        bool flex2;
    } cases[] = {
        {"Fq2PlainFront", "FQ2", 0, 7950610, "FQ-1", false, true},
        {"Fq2LitFront", "FQ2", 1, 7950654, "FQ-1", false, true},
        {"Fq2LitFrontReadsNotThePlainOption", "FQ2", 1, 7950610, "FQ-1", true, false},
        {"Fq1PlainFront", "FQ1", 0, 7950609, "FQ-1", false, true},
        {"Fq2ReadsNotTheFq1Option", "FQ2", 0, 7950609, "FQ-1", true, false},
        {"ExcludedModelKeepsNoMark", "FQ2", 0, 7950610, "FQ-EX", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* falve = Falve({1000, 420, 600}, c.type);
        falve->AddString(HOST_ID_ARTICLE, c.model, true);
        CPO_QV* front = Place(klasse::FALVE_FRONT, falve).Dim({500, 20, 300});
        front->AddLong(PID_FALVE_FRONT_LIGHT, c.lit, true);
        front->AddString(c.option, "GLAS_WEISS", true);
        Util().SetFlexUpchargeFalve(falve);
        EXPECT_EQ(falve->IfIsKey(PID_FLEX_SURCHARGE_1), c.flex1);
        EXPECT_EQ(falve->IfIsKey(PID_FLEX_SURCHARGE_2), c.flex2);
        EXPECT_EQ(falve->GetStringLocal(kMasstext, "(none)"), "B=100 cm ");
    }
}

// A single element goes through four evaluations, so each step also checks that the mark of the
// step before is taken away. The depth of 380 against 420 reads its colour from option 614.
TEST_F(SondermasseTest, FalveDepthAndRoomDividerColours) {
    CPO_QV* falve = Falve({1200, 380, 600});
    falve->AddString(7950614, "HOLZ", true);
    Util().SetFlexUpchargeFalve(falve);
    EXPECT_TRUE(falve->IfIsKey(PID_FLEX_SURCHARGE_1));
    EXPECT_EQ(falve->GetStringLocal(kMasstext, "(none)"), "T=38 cm");

    falve->AddString(7950614, "GLAS_WEISS", true);
    Util().SetFlexUpchargeFalve(falve);
    EXPECT_FALSE(falve->IfIsKey(PID_FLEX_SURCHARGE_1));
    EXPECT_TRUE(falve->IfIsKey(PID_FLEX_SURCHARGE_2));

    // A room divider counts whenever its flag is set, in the divider's colour option.
    falve->SetDimY(420);
    // From here on the width is the changed size and the depth is back at its reference.
    falve->SetDimX(1000);
    falve->AddLong(PID_ROOM_DIVIDER, 2, true);
    falve->AddString(7950616, "NCS X", true);
    Util().SetFlexUpchargeFalve(falve);
    EXPECT_TRUE(falve->IfIsKey(PID_FLEX_SURCHARGE_2));
    // With the flag at 0 the divider's picker colour is no longer read. Option 614 still holds
    // GLAS_WEISS, but the depth is unchanged, so that does not count either and the first mark
    // returns.
    falve->AddLong(PID_ROOM_DIVIDER, 0, true);
    Util().SetFlexUpchargeFalve(falve);
    EXPECT_TRUE(falve->IfIsKey(PID_FLEX_SURCHARGE_1));
    EXPECT_FALSE(falve->IfIsKey(PID_FLEX_SURCHARGE_2));
}

TEST_F(SondermasseTest, FlexSwitchValuesBeyondTheLongRangeAreHeldToItsEnds) {
    // The long switches are read through their double form; a value beyond the long range counts as the nearest end
    // of the range, as the host reads it: never 1 (the colour is no glass colour), never 0 (the model is excluded).
    const std::pair<const char*, nlohmann::json> werte[] = {{"GROSS", 1e308}, {"UNENDLICH", "1e999"}, {"KLEIN", -3e9}};
    // A reference into katalog, so the entries added below land in the catalogue that is loaded
    // afterwards.
    nlohmann::json& schalter = katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"];
    for (const auto& [name, wert] : werte) {
        // Every value is entered twice, once for a colour and once for a model, because the two
        // switches are tested differently: the colour needs exactly 1, the exclusion anything but
        // 0. 1e999 exceeds the range of a double and is therefore given as text.
        schalter.push_back({{"keys", {"FLEX_GLAS_RELEVANT", std::string("GLAS_") + name}}, {"value", wert}});
        schalter.push_back({{"keys", {"FLEX_EXCLUDE", std::string("FQ-") + name}}, {"value", wert}});
    }
    LoadCatalogueJson(katalog);
    for (const auto& [name, wert] : werte) {
        SCOPED_TRACE(name);
        CPO_QV* falve = Falve({1200, 380, 600});
        falve->AddString(7950614, std::string("GLAS_") + name, true);
        Util().SetFlexUpchargeFalve(falve);
        EXPECT_TRUE(falve->IfIsKey(PID_FLEX_SURCHARGE_1));
        EXPECT_FALSE(falve->IfIsKey(PID_FLEX_SURCHARGE_2));

        // The colour from above stays on the element. Now the model excludes it, which removes the
        // first mark but not the size text.
        falve->AddString(HOST_ID_ARTICLE, std::string("FQ-") + name, true);
        Util().SetFlexUpchargeFalve(falve);
        EXPECT_FALSE(falve->IfIsKey(PID_FLEX_SURCHARGE_1));
        EXPECT_FALSE(falve->IfIsKey(PID_FLEX_SURCHARGE_2));
        EXPECT_EQ(falve->GetStringLocal(kMasstext, "(none)"), "T=38 cm");
    }
}

TEST_F(SondermasseTest, TheOwnerOfAGeneratedTopPlateMarksResizedElementsUnderIt) {
    CPO_QV* besitzer = Lowboard({1800, 500, 600});
    CPO_QV* nachbar = Lowboard({1700, 500, 600});
    // The plate spans both elements: 1800 + 1700 = 3500. The first is unchanged and owns the
    // plate, the second is 100 narrower than its catalogue size.
    CPO_QV* platte = Piece(klasse::VESKA_GENLINE_DECKPLATTE_NEU, 3500, {besitzer, nachbar});
    platte->AddString(kPlattenfarbe, "GLAS_WEISS", true);

    // The evaluation is called for the owner, but the mark goes to the neighbour, the one resized
    // element under the plate.
    Util().CheckVeskaGenlineFlexDeckplatte(besitzer);
    EXPECT_TRUE(nachbar->IfIsKey(PID_FLEX_SURCHARGE_2));
    EXPECT_FALSE(besitzer->IfIsKey(PID_FLEX_SURCHARGE_2));

    // The neighbour's own evaluation decides again, after the plate's colour changed.
    platte->AddString(kPlattenfarbe, "HOLZ", true);
    Util().SetFlexUpchargeVeska(nachbar);
    EXPECT_FALSE(nachbar->IfIsKey(PID_FLEX_SURCHARGE_2));
    EXPECT_TRUE(nachbar->IfIsKey(PID_FLEX_SURCHARGE_1));
}

// The plate's colour option depends on the construction of the neighbour: 612 for FQ2 and 611 for
// FQ1. The owner keeps its reference size and FQ2 throughout, so the FQ1 case shows that the
// owner's construction does not decide.
TEST_F(SondermasseTest, TheOwnerOfAFalveTopPlateMarksByReferenceSizeAndConstruction) {
    const struct {
        const char* name;
        QvPoint3 dim;
        const char* type;
        QvLong option;
        bool marked;
    } cases[] = {
        {"NarrowerFq2", {1100, 420, 600}, "FQ2", 7950612, true},
        {"ShallowerFq1", {1200, 400, 600}, "FQ1", 7950611, true},
        {"Fq2ReadsNotTheFq1Option", {1100, 420, 600}, "FQ2", 7950611, false},
        {"OnlyHigherIsNotTested", {1200, 420, 700}, "FQ2", 7950612, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* besitzer = Falve({1200, 420, 600});
        CPO_QV* nachbar = Falve(c.dim, c.type);
        CPO_QV* platte = Piece(klasse::FALVE_DECKPLATTE, 2400, {besitzer, nachbar});
        platte->AddString(c.option, "GLAS_WEISS", true);
        Util().CheckFalveGenlineFlexDeckplatte(besitzer);
        EXPECT_EQ(nachbar->IfIsKey(PID_FLEX_SURCHARGE_2), c.marked);
        // The owner lies under the same glass plate but has its reference size, so it gets no mark
        // in any case.
        EXPECT_FALSE(besitzer->IfIsKey(PID_FLEX_SURCHARGE_2));
    }
}

}  // namespace
}  // namespace commerce_test
