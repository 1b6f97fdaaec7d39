// The attribute-function family: colour texts of picker colours, the colour-id mapping, and the shared attributes
// "KABELDURCHLASS_DECKPLATTE", "LED" and the model of the accessory ZU1933.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using zelvaro_init::ColorIdOf;
using zelvaro_init::FormatColorValue;
using zelvaro_init::FormatNcsColorCode;
using Variables = std::vector<std::string>;

// The values repeat the ids the catalogue gives VESK options 572 and 506. The functions under test
// look an option up by its short number, so a text stored under an id that differs from the
// catalogue's would not be found.
constexpr QvLong kOptionLighting = 7950572;
constexpr QvLong kOptionColour = 7950506;

class AttributeFunctionTest : public SceneTest {
protected:
    // The base set-up comes first, then the catalogue. The attribute rows hang on group "G": most
    // tests pass "G" themselves, while DoErpAttributesZu1933 receives only the article and depends
    // on the group row that leads from ZU1933 to "G".
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "colourPicker": {
            "NCS-COL": {"type": "NCS", "properties": ["[QV_AUSF_NCS]MATT", "NCS S1050-Y90R"]},
            "SIK-COL": {"type": "SIKKENS", "properties": ["[QV_AUSF_SIK]", "SIKKENS ON.02.81"]},
            "RAL-COL": {"type": "RAL", "properties": ["RAL-Beschreibung", "RAL 9010"]},
            "NCS-KURZ": {"type": "NCS", "properties": ["k", "NCS"]},
            "NCS-S": {"type": "NCS", "properties": ["k", "NCS S"]},
            "SIK-KURZ": {"type": "SIKKENS", "properties": ["k", "SIKKENS"]},
            "NCS-LEER": {"type": "NCS", "properties": ["k"]}
          },
          "options": {"VESK": {"572": {"id": 7950572}, "506": {"id": 7950506}}},
          "tables": {
            "VESK-ERP-VALUE-MAPPING": [["[QV_AUSF_NCS]MATT", "NCS matt", ""], ["[QV_AUSF_SIK]", "Sikkens", ""],
                                       ["Weiss", "W01", "COLOR-ID"], ["Farbe7", "SIK-COL", "COLOR-ID"]],
            "VESK-ERP-ATTRIBUTES": [["G", "FARBE", "V_FARBE", "0"], ["G", "CODE", "V_CODE", "0"],
                                    ["G", "KABELDURCHLASS_DECKPLATTE", "V_KD", "0"], ["G", "LED", "V_LED", "0"],
                                    ["G", "MODEL", "V_MODEL", "0"]],
            "VESK-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["ZU1933", "G"]]}
          }
        })");
    }

    // The program VESK ties the element to the options and the "VESK-" tables of the catalogue.
    // Another program here would leave the lookups without rows.
    static CPO_QV* Element() {
        CPO_QV* obj = Host().CreateObject(kHostPart);
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, "VESK", true);
        return obj;
    }

    // The object's ERP variables as "name=value" in table order.
    static Variables VariablesOf(CPO_QV* obj) {
        Variables out;
        // Table 400 holds the variable name in column 0 and the value in column 1. An object
        // without the table gives an empty list, so "no table" and "no rows" compare equal; the
        // null test stands in the loop condition, ahead of GetRowCount.
        const CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetTable(400);
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
        }
        return out;
    }
};

TEST_F(AttributeFunctionTest, NcsAndSikkensCodesAreWrittenInTheirNotation) {
    struct Case {
        const char* colour;
        QvLong mode;
        const char* expected;
    };
    // Mode 0 gives the code alone: "NCS S1050-Y90R" loses "NCS S" and its inner dash and becomes
    // "NCS-" plus "1050Y90R". Mode 1 puts the mapped description in front without a separator,
    // "NCS matt" + "NCS-1050Y90R". "NCS S" has nothing after the prefix, so just "NCS-" remains.
    const Case cases[] = {
        {"NCS-COL", 0, "NCS-1050Y90R"},
        {"NCS-COL", 1, "NCS mattNCS-1050Y90R"},
        {"SIK-COL", 0, "SI ON.02.81"},
        {"SIK-COL", 1, "SikkensSI ON.02.81"},
        {"RAL-COL", 0, ""},
        {"RAL-COL", 1, ""},                  // mode 1 empties an unmapped description
        {"RAL-COL", 2, "RAL-Beschreibung"},  // mode 2 keeps it
        {"Weiss", 0, ""},
        {"Weiss", 1, "Weiss"},
        // Codes too short for the notation add nothing and raise nothing; a code just long enough keeps its rule.
        {"NCS-KURZ", 0, ""},
        {"NCS-S", 0, "NCS-"},
        {"SIK-KURZ", 0, ""},
        {"NCS-LEER", 0, ""},
    };
    // One element serves all the cases, so the expectations also rely on a call leaving nothing
    // behind that alters a later result.
    CPO_QV* obj = Element();
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNcsColorCode(obj, c.colour, c.mode), c.expected) << c.colour << " mode " << c.mode;
    }
}

TEST_F(AttributeFunctionTest, TheColourOfAnOptionAndTheColourIdMapping) {
    CPO_QV* obj = Element();
    obj->AddString(kOptionColour, "SIK-COL", true);
    EXPECT_EQ(zelvaro_init::GetColorOfVariantKey(obj, 506, 0), "SI ON.02.81");
    // The four lookups differ in their steps: "Weiss" has a COLOR-ID row and gives W01; "Schwarz"
    // has neither row nor picker colour and comes back unchanged; "NCS-COL" has no row but is a
    // picker colour, so its code is written; "Farbe7" is mapped to "SIK-COL" first and that
    // colour's code is written then.
    EXPECT_EQ(ColorIdOf(obj, "Weiss"), "W01");
    EXPECT_EQ(ColorIdOf(obj, "Schwarz"), "Schwarz");
    EXPECT_EQ(ColorIdOf(obj, "NCS-COL"), "NCS-1050Y90R");
    EXPECT_EQ(ColorIdOf(obj, "Farbe7"), "SI ON.02.81");
}

TEST_F(AttributeFunctionTest, AColourGoesUnderItsKeysAndTheMattFlagIsOnlyEverSet) {
    struct Case {
        const char* colour;
        bool mattBefore;
        Variables variables;
        bool mattAfter;
    };
    // Unlike FormatNcsColorCode, the NCS code keeps its S and dash here: "NCS S1050-Y90R" is split
    // into "NCS" and "S1050-Y90R". A RAL colour writes no variable at all, and a colour without a
    // code writes only the first one. The second "Weiss" case starts with the flag set and shows
    // that a colour without matt does not clear it.
    const Case cases[] = {
        {"NCS-COL", false, {"V_FARBE=NCS", "V_CODE=S1050-Y90R"}, true},
        {"SIK-COL", false, {"V_FARBE=SIKKENS", "V_CODE=SI ON.02.81"}, false},
        {"RAL-COL", false, {}, false},
        {"EICHE SAT", false, {"V_FARBE=EICHE SAT"}, true},
        {"Weiss", false, {"V_FARBE=Weiss"}, false},
        {"Weiss", true, {"V_FARBE=Weiss"}, true},
        {"NCS-KURZ", false, {"V_FARBE=NCS"}, false},
        {"NCS-S", false, {"V_FARBE=NCS", "V_CODE=S"}, false},
        {"SIK-KURZ", false, {"V_FARBE=SIKKENS"}, false},
        {"NCS-LEER", false, {"V_FARBE=NCS"}, false},
    };
    for (const Case& c : cases) {
        // A new element per case keeps the variables of the previous colour out of the comparison.
        CPO_QV* obj = Element();
        bool matt = c.mattBefore;
        FormatColorValue(obj, "G", "FARBE", "CODE", c.colour, &matt);
        EXPECT_EQ(VariablesOf(obj), c.variables) << c.colour;
        EXPECT_EQ(matt, c.mattAfter) << c.colour;
        // This call works on the same element, so the equal list also shows that existing rows are
        // overwritten: appended rows would make the list twice as long.
        FormatColorValue(obj, "G", "FARBE", "CODE", c.colour, nullptr);  // no flag: the same values, no fault
        EXPECT_EQ(VariablesOf(obj), c.variables) << c.colour;
    }
}

TEST_F(AttributeFunctionTest, CableCutLedAndTheModelOfZu1933) {
    CPO_QV* lit = Element();
    lit->AddString(HOST_ID_ARTICLE, "ZU1933", true);
    lit->AddString(PID_BRUSH_CUT_TEXT, "Buerste 80", true);
    lit->AddString(kOptionLighting, "LED-WARM", true);
    // This element carries neither article, brush text nor lighting option; it is the counterpart
    // that must stay without variables.
    CPO_QV* plain = Element();
    CSearchLOList objects;
    objects.Append(lit);
    objects.Append(plain);

    QvLong index = 0;
    zelvaro_init::PutCableCutTopPlate(lit, "G");
    zelvaro_init::PutLed(objects, index, "G");
    zelvaro_init::DoErpAttributesZu1933(objects, index, "ZU1933");
    // The brush text is taken over as it is, the lighting option "LED-WARM" is reduced to "JA",
    // and the model is the element's program.
    EXPECT_EQ(VariablesOf(lit), (Variables{"V_KD=Buerste 80", "V_LED=JA", "V_MODEL=VESK"}));

    index = 1;
    zelvaro_init::PutCableCutTopPlate(plain, "G");
    zelvaro_init::PutLed(objects, index, "G");
    // A missing source value writes no row; a row with an empty value would fail here.
    EXPECT_TRUE(VariablesOf(plain).empty());

    // The list holds indexes 0 and 1, so 2 is the first one past its end and has to raise the
    // exception.
    index = 2;
    EXPECT_THROW(zelvaro_init::PutLed(objects, index, "G"), std::out_of_range);
}

}  // namespace
}  // namespace atrivo::test
