// Colour idents, colour families, print texts of picker colours, design-glass textures, display-cabinet profiles
// and drawer-frame colours.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace commerce_test {

using namespace atrivo::test;
namespace {

// A picker colour is filed under its display name, but its first property, such as
// [QV_AUSF_NCS]MATT, is the key under which the family and text tables know it. The row order of
// genline_design_glas matters: with DG_A_2 above DG_A_1 the first fitting row would be a different
// one.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": { "P": { "500": { "id": 7950500, "default": "WEISS" }, "655": { "id": 7950655, "default": "" } } },
  "families": { "P": { "7950500": { "WEISS": "ABCD", "META": "CG_METALLIC", "METASAT": "CG_METALLIC_SAT",
                                    "ALT": "FAMALT", "[QV_AUSF_NCS]MATT": "NCS_PALETTE" } } },
  "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_S": [
      { "keys": ["AUFS_FAMILY_ALTERNATIVE", "FAMALT"], "value": "Q" } ] },
  "colourPicker": {
    "NCS MATT":  { "type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "S1050-Y90R", "MATT"] },
    "SIK MATT":  { "type": "SIKKENS", "properties": ["[QV_AUSF_SIKKENS]MATT", "AB12345678", "MATT"] },
    "NCS GLANZ": { "type": "NCS", "properties": ["[QV_AUSF_NCS]GLANZ", "S1", "GLANZ"] },
    "SIK KURZ":  { "type": "SIKKENS", "properties": ["[QV_AUSF_SIKKENS]GLANZ", "A", "GLANZ"] },
    "SAT GLANZ": { "type": "RAL", "properties": ["[QV_AUSF_RAL]", "9010", "GLANZ"] }
  },
  "texts": { "finish": { "[QV_AUSF_NCS]MATT": "NCS matt", "[QV_AUSF_NCS]GLANZ": "NCS glanz",
                         "[QV_AUSF_SIKKENS]MATT": "Sikkens matt", "[QV_AUSF_SIKKENS]GLANZ": "Sikkens glanz" } },
  "tables": { "genline_design_glas": [
      ["DG_BIG", "DG_A", "1000", "0", "0", "0"],
      ["DG_A_1", "DG_A", "0", "999", "0", "600"],
      ["DG_A_2", "DG_A", "0", "999", "0", "0"],
      ["DG_PICK", "NCS MATT", "0", "0", "0", "0"] ] }
})";

// These ids repeat the entries 500 and 655 of the options above; a change in one place has to be
// made in the other.
constexpr QvLong kFinishKey = 7950500;
constexpr QvLong kFinishOption = 500;
constexpr QvLong kProfileKey = 7950655;

class FarbkennungenTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
        korpus = Place(klasse::KORPUS).Dim({600, 400, 500}).Maker("zelvaro").Program("P");
    }
    CPO_QV* korpus = nullptr;
};

// A picker colour gives GS for the finish MATT and G for GLANZ. A catalogue colour goes through
// its family: ABCD is cut to ABC, CG_METALLIC gives G, CG_METALLIC_SAT gives GS, and FAMALT is
// replaced by the Q of the switch constant. A colour without a family gives an empty ident.
TEST_F(FarbkennungenTest, ColourIdentOfPickerColoursAndCatalogueFamilies) {
    const struct {
        const char* value;
        const char* ident;
    } cases[] = {
        {"SIK MATT", "GS"},  {"NCS MATT", "GS"}, {"NCS GLANZ", "G"}, {"WEISS", "ABC"},
        {"META", "G"},       {"METASAT", "GS"},  {"ALT", "Q"},       {"UNBEKANNT", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        korpus->AddString(kFinishKey, c.value, true);
        EXPECT_EQ(Util().CalculateColorIdent(korpus, kFinishKey, kFinishOption), c.ident);
    }
}

TEST_F(FarbkennungenTest, FamilyOfACatalogueColourOrOfAPickerColoursPalette) {
    EXPECT_EQ(Util().GetColorFamilyOrPaletteFamily(korpus, kFinishKey, "WEISS"), "ABCD");
    // NCS MATT has no family entry of its own; its first property has one, and that supplies
    // NCS_PALETTE.
    EXPECT_EQ(Util().GetColorFamilyOrPaletteFamily(korpus, kFinishKey, "NCS MATT"), "NCS_PALETTE");
    EXPECT_EQ(Util().GetColorFamilyOrPaletteFamily(korpus, kFinishKey, "UNBEKANNT"), "");
}

// S1050-Y90R loses its fourth and fifth characters, while AB12345678 keeps its first two and last
// two. The RAL code is printed whole, and as [QV_AUSF_RAL] has no finish text, nothing stands
// before the dash.
TEST_F(FarbkennungenTest, PrintTextOfPickerColoursInTheirSystemsNotation) {
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"NCS MATT", "NCS matt - S10-Y90R"},
        {"SIK MATT", "Sikkens matt - AB 78"},
        {"NCS GLANZ", "NCS glanz - S1"},  // under three characters: as written
        {"SIK KURZ", "Sikkens glanz - A"},  // under two characters: as written
        {"SAT GLANZ", " - 9010"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util().GetColorCodeText4Print(c.value, kFinishKey), c.text) << c.value;
}

// The numbers of a table row are minimum width, maximum width, minimum depth and maximum depth.
// 999.01 is above 999 and below 1000, so no row fits. DG_PICK would fit NCS MATT at any size, so
// the last case shows that the table does not apply to picker colours.
TEST_F(FarbkennungenTest, DesignGlassTextureByTheFirstRowThatFitsTheSize) {
    const struct {
        double width;
        double depth;
        const char* texture;
        const char* expected;
    } cases[] = {
        {500, 400, "DG_A", "DG_A_1"},         // the first of two fitting rows
        {999.0005, 600.0005, "DG_A", "DG_A_1"},  // bounds within the tolerance
        {500, 700, "DG_A", "DG_A_2"},         // a maximum depth of 0 is open
        {1500, 2000, "DG_A", "DG_BIG"},
        {999.01, 400, "DG_A", "DG_A"},        // between the rows: unchanged
        {500, 400, "DG_B", "DG_B"},
        {500, 400, "NCS MATT", "NCS MATT"},   // a picker colour stays
    };
    for (const auto& c : cases) {
        korpus->SetDim(c.width, c.depth, 500);
        EXPECT_EQ(Util().MapDesignGlasTexture(korpus, c.texture), c.expected) << c.width << " x " << c.depth;
    }
}

// SAT GLANZ has SAT in its name and still gets the plain profile: for a picker colour the finish
// counts, MATT giving the SAT profile and GLANZ the plain one.
TEST_F(FarbkennungenTest, DisplayCabinetProfileAndDrawerFrameColour) {
    const struct {
        const char* colour;
        const char* profile;
    } profiles[] = {
        {"EICHE_SAT", "FQ_VT_SAT"}, {"EICHE", "FQ_VT"}, {"NCS MATT", "FQ_VT_SAT"}, {"SAT GLANZ", "FQ_VT"}};
    for (const auto& c : profiles) {
        Util().ChanceVitrineMaterialProfile(korpus, c.colour);
        EXPECT_EQ(korpus->GetStringLocal(kProfileKey, "(none)"), c.profile) << c.colour;
    }

    Util().SetzeZargenfarbe(korpus, "BG_Black");
    EXPECT_EQ(OwnText(korpus, FN_ZELVARO_SCHUBKASTENFARBE_S), "GN_Granite");
    // The second call on the same carcass has to replace GN_Granite; BG_White passes through
    // unchanged.
    Util().SetzeZargenfarbe(korpus, "BG_White");
    EXPECT_EQ(OwnText(korpus, FN_ZELVARO_SCHUBKASTENFARBE_S), "BG_White");
}

}  // namespace
}  // namespace commerce_test
