// The ERP variable path: which attribute becomes which ERP variable of an object (or which child element of an
// order position) and how its value is translated, as the catalogue's program tables say.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "host/SimpleXML.h"
#include "init/ErpVariables.h"
#include "init/XmlText.h"
#include "support/Scene.h"

namespace {

using zelvaro_init::DoERPMappingCheck;
using zelvaro_init::GetErpGroupID;
using zelvaro_init::GetErpGroupIDOfPosition;
using zelvaro_init::PutErpVar;

// Puts attributes of an article group on a host object or an order line as ERP variables and
// checks name, value and return code. The fixture loads one small catalogue before each of its
// tests, Element makes an object whose maker and program select the tables, PutErpVar does the
// look-up and translation, and Variables reads the result back from numbered table 400. The
// position form takes maker and program as arguments and writes a child element instead. The
// ToXmlText test at the end needs neither scene nor catalogue.
constexpr QvLong kErpVariables = 400;

class ErpVariablesTest : public atrivo::test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Attribute rows hold group, attribute, variable and mapping mode; value rows hold value,
        // replacement and the one variable they apply to, where an empty cell stands for every
        // variable. The order of the two "own" rows and of the two "DUP" rows matters, so sorting
        // them changes what the tests prove.
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "tables": {
            "PRG-ERP-ATTRIBUTES": [["G1", "M0", "V_M0", ""], ["G1", "M1", "V_M1", "1"], ["G1", "M2", "V_M2", "2"],
                                   ["G1", "OWN", "V_OWN", "2"], ["G1", "DUP", "V_FIRST", "0"],
                                   ["G1", "DUP", "V_SECOND", "0"], ["G2", "M1", "V_G2", "0"],
                                   ["AKTION / AUSTELLER", "ART", "V_DEFAULT", "0"]],
            "PRG-ERP-VALUE-MAPPING": [["listed", "mapped", ""], ["hidden", "", ""], ["own", "for-own", "V_OWN"],
                                      ["own", "for-all", ""]],
            "PRG-ERP-GROUP-ID": {"keyColumns": 1, "rows": [["TQ123", "G17"]]}
          }
        })");
    }

    // An element of the maker in the program PRG.
    static CPO_QV* Element() {
        CPO_QV* obj = Host().CreateObject(0);
        obj->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        obj->AddString(HOST_ID_PROGRAM, "PRG", true);
        return obj;
    }

    // The object's ERP variables as "name=value" in table order.
    static std::vector<std::string> Variables(CPO_QV* obj) {
        std::vector<std::string> out;
        const CQxStringDataTable* table = obj->GetTableContainerNumbered()->GetTable(kErpVariables);
        // An object on which no variable was written may have no table 400; the list is then
        // empty.
        for (QvLong row = 0; table != nullptr && row < table->GetRowCount(); ++row) {
            out.push_back(table->GetString(0, row, "") + "=" + table->GetString(1, row, ""));
        }
        return out;
    }
};

struct PutCase {
    const char* name;
    const char* group;
    const char* attribute;
    const char* value;
    bool variableSpecific;
    // Result and written variables are checked apart: "other" in mode 1 returns true and yet
    // writes nothing.
    bool result;
    std::vector<std::string> variables;
};

TEST_F(ErpVariablesTest, TheCatalogueDecidesTheVariableAndTheMappingModeTheValue) {
    const PutCase cases[] = {
        {"mode 0 (empty cell) passes the value, the mapping not read", "G1", "M0", "listed", false, true, {"V_M0=listed"}},
        {"mode 1 replaces a listed value", "G1", "M1", "listed", false, true, {"V_M1=mapped"}},
        {"mode 1 drops an unlisted value, still true", "G1", "M1", "other", false, true, {}},
        {"mode 2 passes an unlisted value", "G1", "M2", "other", false, true, {"V_M2=other"}},
        {"mode 2 replaces a listed value", "G1", "M2", "listed", false, true, {"V_M2=mapped"}},
        {"an empty replacement suppresses in mode 1", "G1", "M1", "hidden", false, true, {}},
        {"an empty replacement suppresses in mode 2", "G1", "M2", "hidden", false, true, {}},
        {"an empty replacement plays no part in mode 0", "G1", "M0", "hidden", false, true, {"V_M0=hidden"}},
        {"not variable-specific: only rows for every variable", "G1", "OWN", "own", false, true, {"V_OWN=for-all"}},
        {"variable-specific: only the variable's rows", "G1", "OWN", "own", true, true, {"V_OWN=for-own"}},
        {"of two rows for one attribute the first counts", "G1", "DUP", "x", false, true, {"V_FIRST=x"}},
        {"the group selects the row", "G2", "M1", "other", false, true, {"V_G2=other"}},
        {"an attribute the group does not list", "G1", "NONE", "x", false, false, {}},
        {"an empty value", "G1", "M0", "", false, false, {}},
        {"an empty group id", "", "M0", "x", false, false, {}},
    };
    for (const PutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new element for each case, because variables left by an earlier case would show up in
        // the comparison.
        CPO_QV* obj = Element();
        EXPECT_EQ(PutErpVar(obj, c.group, c.attribute, c.value, c.variableSpecific), c.result);
        EXPECT_EQ(Variables(obj), c.variables);
    }
}

TEST_F(ErpVariablesTest, AnUnlistedArticleIsOfTheDefaultGroupWhichIsLookedUpLikeAnyOther) {
    CPO_QV* obj = Element();
    EXPECT_EQ(GetErpGroupID(obj, "TQ123"), "G17");
    const std::string ohneGruppe = GetErpGroupID(obj, "TQ999");
    EXPECT_EQ(ohneGruppe, "AKTION / AUSTELLER");
    EXPECT_TRUE(PutErpVar(obj, ohneGruppe, "ART", "1", false));
    EXPECT_EQ(Variables(obj), std::vector<std::string>{"V_DEFAULT=1"});
    EXPECT_EQ(GetErpGroupIDOfPosition("zelvaro", "PRG", "TQ123"), "G17");
    EXPECT_EQ(GetErpGroupIDOfPosition("zelvaro", "PRG", "TQ999"), "AKTION / AUSTELLER");
    // TQ123 has its group in PRG alone; under a program without tables it falls back to the
    // default too.
    EXPECT_EQ(GetErpGroupIDOfPosition("zelvaro", "OTHER", "TQ123"), "AKTION / AUSTELLER");
}

TEST_F(ErpVariablesTest, MappingWithoutProgramTablesKeepsOrEmptiesTheValueByMode) {
    CPO_QV* obj = Element();
    obj->AddString(HOST_ID_PROGRAM, "NOTABLES", true);
    EXPECT_EQ(DoERPMappingCheck(obj, "listed", 0, ""), "listed");
    // Without a mapping table the value counts as unlisted, which mode 1 turns into an empty text
    // and modes 0 and 2 pass on.
    EXPECT_EQ(DoERPMappingCheck(obj, "listed", 1, ""), "");
    EXPECT_EQ(DoERPMappingCheck(obj, "listed", 2, ""), "listed");
    EXPECT_FALSE(PutErpVar(obj, "G1", "M0", "x", false));
}

TEST_F(ErpVariablesTest, ThePositionFormComparesTheValueAloneAndWritesAChildElement) {
    // No variable is compared here, so both rows for "own" match and the first one wins, although
    // it is limited to V_OWN.
    EXPECT_EQ(DoERPMappingCheck("zelvaro", "PRG", "own", 2), "for-own");
    EXPECT_EQ(DoERPMappingCheck("zelvaro", "PRG", "other", 1), "");

    CSimpleXMLNodeWriter line("Line", -1);
    EXPECT_TRUE(PutErpVar("zelvaro", "PRG", &line, "G1", "M2", "Gr&#246;&#223;e"));
    EXPECT_TRUE(PutErpVar("zelvaro", "PRG", &line, "G1", "M1", "other"));  // mapped to nothing: no element
    EXPECT_FALSE(PutErpVar("zelvaro", "PRG", &line, "G1", "NONE", "x"));
    EXPECT_FALSE(PutErpVar("zelvaro", "PRG", &line, "G1", "M2", ""));
    // Four calls leave one element; the assertion also stops the test before Children()[0] is read
    // from an empty list.
    ASSERT_EQ(line.Children().size(), 1u);
    EXPECT_EQ(line.Children()[0]->Name(), "V_M2");
    // The literal is split before "e" because a hex escape takes in the hex digits that follow, so
    // "\x9Fe" would be read as one escape.
    EXPECT_EQ(line.Children()[0]->Text(), "Gr\xC3\xB6\xC3\x9F" "e");
}

TEST(ToXmlText, DecodesEachCharacterReferenceOnceAndCopiesEverythingElse) {
    // 1114112 is 0x110000, one past the last Unicode code point, and 0xD800 is a surrogate; such
    // references, like those without digits or semicolon, are copied as they stand. 128512 is
    // 0x1F600 and becomes four UTF-8 bytes.
    const std::pair<const char*, const char*> cases[] = {
        {"B&#228;r", "B\xC3\xA4r"},
        {"&#x41;&#X42;", "AB"},
        {"&#128512;", "\xF0\x9F\x98\x80"},
        {"a &amp; b", "a &amp; b"},
        {"&#38;#65;", "&#65;"},  // once: the reference the first pass makes stays
        {"&#;&#x;&#65", "&#;&#x;&#65"},
        {"&#0;&#xD800;&#1114112;", "&#0;&#xD800;&#1114112;"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(zelvaro_init::ToXmlText(text), expected) << text;
    }
}

}  // namespace
