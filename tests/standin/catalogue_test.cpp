// Catalogue data: strict loading and the information centre's look-ups.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/ObjKitDll.h"
#include "support/StandInFixture.h"

namespace atrivo::test {
namespace {

// Checks how catalogue JSON is loaded and how the look-ups answer from it. The fixture loads the
// text below and places one object, which its strings 10499 and 10500 bind to manufacturer ZELVARO
// and program TARVO; string 10501 adds a model where a test needs one. Tests then change those
// strings, reword a question or load another catalogue and ask again, often in two rounds, so that
// an answer carried over from an earlier question shows up as a wrong value. A load replaces the
// manufacturer's catalogue, so a test that loads its own text can no longer count on the entries
// here. The closing parameterised test feeds in faulty texts and compares the reported file, place
// and message.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "environment": { "hostVersion": "7.4.1", "editionMode": 1 },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["SPEAKER_STAND_ART_NR", "ZQ-SP1"], "value": "ST-100" },
                                         { "keys": ["TQ123", "BESCHLAGKARTON"], "value": "BK-7" } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["STAPELABSTAND_DIFFERENZ", ""], "value": 12.0 },
                                         { "keys": ["DECKPLATTE_STD_DZ", ""], "value": 16.0 },
                                         { "program": "TARVO", "keys": ["DECKPLATTE_STD_DZ", ""], "value": 19.0 } ],
    "FN_ZELVARO_REDBOXCODE_L": [ { "keys": ["", ""], "value": "94" } ]
  },
  "programSettings": { "TARVO": { "PROGINFO_ZELVARO_INIT_DX_L": 1, "GRID_Z_WORLD": 105 },
                       "": { "PROGINFO_ZELVARO_ERP_EXPORT_PATH_S": "C:\\export", "GRID_Z_WORLD": 50 } },
  "rangeTables": {
    "TARVO-dx_merkmal": [ { "ranges": [[0, 630]], "value": "B630" }, { "ranges": [[630, 1260]], "value": "B1260" } ],
    "TARVO-aufpreise":  [ { "row": "Sockel", "ranges": [[0, 1260], [0, 999]], "value": "SO-1260" },
                          { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" } ]
  },
  "tables": { "grid": [ ["RASTER_Z", "", 105, 210] ],
              "TARVO-frontinfo": { "keyColumns": 2, "rows": [ ["KL", "HE02", "7"] ] } },
  "texts": { "zelvaro-global": { "txt_JA": "ja" } },
  "options": { "TARVO": { "504": { "id": 7950504, "default": "fuesse" }, "506": { "id": 7950506, "default": "SW" } } },
  "models": { "TARVO": { "TQ123": { "options": ["504"] }, "TQ200": {} } },
  "articles": { "TARVO": { "TV-KOMBI-1": { "prices": { "1": 1290.0 }, "base": { "9": 1260 },
                                          "values": { "FN_ZELVARO_INITHOEHE_VZ_D": 1400.0, "FN_X_S": "SL-1",
                                                      "FN_X_L": 3 },
                                          "propertyKeys": [7900700] } } },
  "families": { "TARVO": { "504": { "fuesse": "F1" } } }
})";

// Gives each test a loaded catalogue and an object already bound to a manufacturer and a program.
// GoogleTest builds a new fixture for every test, so strings added to obj or a catalogue loaded by
// one test are set up afresh for the next.
class CatalogueTest : public StandInTest {
protected:
    // Overriding SetUp hides the base version, so it has to be called by hand, and before the
    // catalogue is loaded and the box is placed. No string 10501 is added: obj starts without a
    // model.
    void SetUp() override {
        StandInTest::SetUp();
        LoadCatalogue(kCatalogue);
        obj = PlaceBox({});
        // Written in capitals while the catalogue says "zelvaro", so look-ups made through obj
        // also depend on manufacturer names matching without regard to case.
        obj->AddString(10499, "ZELVARO");
        obj->AddString(10500, "TARVO");
    }
    // Set in SetUp after the catalogue is loaded; the tests use it without ever deleting it.
    CPO_QV* obj = nullptr;
};

// The table name is built from the object's program and the suffix, here "TARVO" + "-dx_merkmal".
// Rows are tried in the order of the file, and an empty text means that no table or no row was
// found.
TEST_F(CatalogueTest, RangeTablesFindTheFirstRowWhoseRangeHoldsTheValue) {
    const auto bereich = [&](const char* suffix, double v, const char* row) {
        return CQvInfoCenter::BereichTableGetInfoValue(obj, suffix, v, row, "", 0);
    };
    EXPECT_EQ(bereich("-dx_merkmal", 300, ""), "B630");
    // The value is 0.0005 above the first row's upper bound of 630, inside the tolerance. The
    // second row, [630, 1260], would hold it too, so the answer also shows that the earlier row
    // wins.
    EXPECT_EQ(bereich("-dx_merkmal", 630.0005, ""), "B630") << "bounds inclusive within 0.001";
    // At 0.5 above 630 the tolerance no longer helps the first row, and the second one answers.
    EXPECT_EQ(bereich("-dx_merkmal", 630.5, ""), "B1260");
    // This is 0.002 above the last upper bound, twice the tolerance, so no row is left to answer.
    EXPECT_EQ(bereich("-dx_merkmal", 1260.002, ""), "");
    EXPECT_EQ(bereich("-DX_MERKMAL", 10, ""), "B630") << "table names ignore case";
    // The row has a second range, [0, 999], while the call passes a single value; the row is found
    // all the same.
    EXPECT_EQ(bereich("-aufpreise", 500, "Sockel"), "SO-1260");
    EXPECT_EQ(bereich("-aufpreise", 500, "sockel"), "") << "row keys are exact";
    // The value 500 would fit the ranges of both rows in this table, but each of them has a row
    // key, so an empty key finds neither.
    EXPECT_EQ(bereich("-aufpreise", 500, ""), "") << "\"\" finds only rows without a row key";
    EXPECT_EQ(bereich("-aufpreise", -1e9, "SOCKEL_WUNSCHFARBE"), "SO-WF") << "a null range holds any value";
    EXPECT_EQ(bereich("-missing", 1, ""), "");
    // With another program the same suffix names "OTHER-dx_merkmal", which the catalogue does not
    // have.
    obj->AddString(10500, "OTHER");
    EXPECT_EQ(bereich("-dx_merkmal", 300, ""), "") << "the table is the object's program plus the suffix";
}

// An option's catalogue default is the one of the object's program: objects of one model share it, as do objects of
// one program without a model. Asked by turns for objects of two programs, with and without a model, twice.
TEST_F(CatalogueTest, OptionDefaultsFollowTheObjectsProgramWithAndWithoutAModel) {
    // Both programs know option 506 but give it different ids and defaults, while 507 exists for
    // VESKA alone. Model VQ1 lists just 506, and TQ200 has no list of its own.
    LoadCatalogue(R"({"manufacturer": "zelvaro",
      "options": { "TARVO": { "506": { "id": 7950506, "default": "SW" } },
                   "VESKA": { "506": { "id": 7960506, "default": "GR" }, "507": { "id": 7960507, "default": "X" } } },
      "models": { "TARVO": { "TQ200": {} }, "VESKA": { "VQ1": { "options": ["506"] } } } })");
    // Places a new object for each case. An empty model leaves string 10501 unset instead of
    // storing an empty text, so the object really has no model.
    const auto bound = [&](const char* program, const char* model) {
        CPO_QV* o = PlaceBox({});
        o->AddString(10499, "zelvaro");
        o->AddString(10500, program);
        if (*model != '\0') o->AddString(10501, model);
        return o;
    };
    CPO_QV* holding = bound("TARVO", "");
    // 7950506 is the id of option 506 under TARVO, so this string is the object's own value for
    // the option. It must win over the default "SW".
    holding->AddString(7950506, "RT");
    struct Case {
        const char* what;
        CPO_QV* object;
        QvLong option;
        std::string expected;
    };
    // Neighbouring cases switch between the programs, so a default kept from the previous question
    // would give "SW" for "GR" or the reverse. Option 507 yields "X" for VESKA without a model but
    // an empty text for VQ1, because that model's list leaves it out.
    const std::vector<Case> cases = {
        {"TARVO without a model", bound("TARVO", ""), 506, "SW"},
        {"VESKA without a model", bound("VESKA", ""), 506, "GR"},
        {"TARVO model", bound("TARVO", "TQ200"), 506, "SW"},
        {"VESKA model listing the option", bound("VESKA", "VQ1"), 506, "GR"},
        {"VESKA without a model, other option", bound("VESKA", ""), 507, "X"},
        {"VESKA model not listing the option", bound("VESKA", "VQ1"), 507, ""},
        {"TARVO lacks the option", bound("TARVO", ""), 507, ""},
        {"TARVO holding a value", holding, 506, "RT"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            // Reset for every question, so that the key of an earlier case cannot reach the next
            // call.
            QvLong key = 0;
            EXPECT_EQ(ClTools::GetAusf_Von_VI_Mit_DaModellNr(c.object, c.option, key, false, false, "", false),
                      c.expected)
                << c.what << ", round " << round;
        }
    }
}

// A row answers when its first and second key both equal the ones asked, in that order. Among
// matching rows, one that names the object's program goes before a row without a program, and the
// type of the default decides the type of the answer.
TEST_F(CatalogueTest, SwitchConstantsMatchBothRowKeysExactlyProgramRowsFirst) {
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_S", "def", "TQ123",
                                                  "BESCHLAGKARTON", false),
              "BK-7");
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_S", "def", "BESCHLAGKARTON",
                                                  "TQ123", false),
              "def")
        << "the keys are never swapped";
    // The table name is in lower case here, while the row keys keep their exact spelling; the
    // table is found without regard to case.
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "ctp_zelvaro_schalterkonstante_s", "def", "SPEAKER_STAND_ART_NR",
                                                  "ZQ-SP1", true),
              "ST-100");
    // Two rows carry these keys: a general one with 16.0 and, after it, TARVO's own with 19.0. The
    // object's program decides, not the order in the file.
    EXPECT_DOUBLE_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_D", 0.0,
                                                         "DECKPLATTE_STD_DZ", "", false),
                     19.0);
    // OTHER has no row of its own, so the same question now falls back to the general row and
    // gives 16.0.
    obj->AddString(10500, "OTHER");
    EXPECT_DOUBLE_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_D", 0.0,
                                                         "DECKPLATTE_STD_DZ", "", false),
                     16.0);
    // The cast makes the default a QvLong, so the stored 12.0 comes back as the integer 12.
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_D", static_cast<QvLong>(0),
                                                  "STAPELABSTAND_DIFFERENZ", "", false),
              12);
    // The stored value is the text "94" and its row has two empty keys; asked with an integer
    // default, it arrives as the number 94.
    EXPECT_EQ(
        CQvInfoCenter::CtpTableGetInfoValue(obj, "FN_ZELVARO_REDBOXCODE_L", static_cast<QvLong>(-1), "", "", false), 94)
        << "a feature key names its own table; text converts to the default's type";
    // The same 12.0 asked with a text default becomes "12", without decimals.
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_D", "def",
                                                  "STAPELABSTAND_DIFFERENZ", "", false),
              "12");
    // Without an object the default is returned, although the table has a general row that matches
    // both empty keys.
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(nullptr, "FN_ZELVARO_REDBOXCODE_L", "def", "", "", false), "def");
}

// Rows of several programs and of none with the same keys, in an order where taking the last row, a row of another
// program or a general row before the program's own would each give another value; objects of each program (and of
// none) ask by turns through one table-name text, so each program's answers stay apart.
TEST_F(CatalogueTest, SwitchConstantsTakeTheProgramsOwnRowElseTheFirstRowOfNoProgram) {
    // This replaces the catalogue from SetUp, but obj keeps its strings and still asks as TARVO.
    LoadCatalogue(R"({"manufacturer": "zelvaro", "switchConstants": { "CTP_ZELVARO_PROGRAMM_KONSTANTE_S": [
        { "program": "LUMB", "keys": ["K", "B"], "value": "lumb-1" },
        { "keys": ["K", "B"], "value": "general-1" },
        { "program": "TARVO", "keys": ["K", "B"], "value": "tarvo-1" },
        { "keys": ["K", "B"], "value": "general-2" },
        { "program": "TARVO", "keys": ["K", "B"], "value": "tarvo-2" },
        { "program": "LUMB", "keys": ["ONLY_LUMB", ""], "value": "lumb-2" },
        { "keys": ["ONLY_GENERAL", ""], "value": "general-3" },
        { "program": "TARVO", "keys": ["K", "C"], "value": "tarvo-3" } ] } })");
    // An empty program leaves string 10500 unset, which gives an object of no program at all.
    const auto placed = [](const char* program) {
        CPO_QV* o = PlaceBox({});
        o->AddString(10499, "ZELVARO");
        if (*program != '\0') o->AddString(10500, program);
        return o;
    };
    CPO_QV* lumb = placed("LUMB");
    CPO_QV* veska = placed("VESKA");
    CPO_QV* none = placed("");
    std::string table = "CTP_ZELVARO_PROGRAMM_KONSTANTE_S";
    struct Case {
        CPO_QV* object;
        const char* keyA;
        const char* keyB;
        const char* expected;
    };
    // For K/B, obj passes over "lumb-1" and "general-1" and stops at "tarvo-1", not at the later
    // "tarvo-2". VESKA has no row and gets "general-1", the first of the two general rows. A row
    // of another program is no fallback, so ONLY_LUMB gives "def" to everyone but LUMB. An empty
    // second key is no wildcard either: K with "" matches nothing.
    const std::vector<Case> cases = {
        {obj, "K", "B", "tarvo-1"},
        {lumb, "K", "B", "lumb-1"},
        {veska, "K", "B", "general-1"},
        {none, "K", "B", "general-1"},
        {obj, "ONLY_LUMB", "", "def"},
        {lumb, "ONLY_LUMB", "", "lumb-2"},
        {none, "ONLY_LUMB", "", "def"},
        {veska, "ONLY_GENERAL", "", "general-3"},
        {obj, "ONLY_GENERAL", "", "general-3"},
        {obj, "K", "C", "tarvo-3"},
        {lumb, "K", "C", "def"},
        {veska, "K", "", "def"},
    };
    // The second round repeats the questions once every object has asked, when an answer kept
    // under the table name alone would belong to another program.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(c.object, table, "def", c.keyA, c.keyB, false), c.expected)
                << c.object->GetStringGlobal(10500, "") << " " << c.keyA << "/" << c.keyB << ", round " << round;
        }
    }
}

// First keys of every size a text's edges are read in (none, a few bytes, four to seven, eight and more): each finds
// its own row, and a key of the same size that differs in its last byte finds none.
TEST_F(CatalogueTest, SwitchConstantsFindFirstKeysOfEverySize) {
    // Prefixes of this text serve as first keys, from the empty key up to all twenty letters,
    // which makes 21 rows.
    const std::string keys = "ABCDEFGHIJKLMNOPQRST";
    std::string rows;
    // Each row's value is the length of its key, so the answer tells which row was found. For size
    // 3 the row is { "keys": ["ABC", "X"], "value": 3 }, and the separating comma is left out
    // before the first row.
    for (std::size_t size = 0; size <= keys.size(); ++size) {
        rows += std::string(size == 0 ? "" : ", ") + R"({ "keys": [")" + keys.substr(0, size) + R"(", "X"], "value": )" +
                std::to_string(size) + " }";
    }
    LoadCatalogue(R"({"manufacturer": "zelvaro", "switchConstants": { "T_L": [ )" + rows + " ] } }");
    for (std::size_t size = 0; size <= keys.size(); ++size) {
        const std::string key = keys.substr(0, size);
        EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "T_L", static_cast<QvLong>(-1), key, "X", false),
                  static_cast<QvLong>(size))
            << key;
        // An empty key has no last byte to change, and size - 1 would wrap round, as std::size_t
        // is unsigned.
        if (size == 0) continue;
        // The key text holds capitals only, so a lower-case z at the end cannot form another row's
        // key. For size 3 the text is "ABz", which has to give the default -1.
        const std::string other = key.substr(0, size - 1) + "z";
        EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, "T_L", static_cast<QvLong>(-1), other, "X", false), -1)
            << other;
    }
}

// Table names around the length a program's kept name holds, asked twice each, and range row keys that differ only
// between their first and last eight characters.
TEST_F(CatalogueTest, LongTableNamesAndRowKeysDifferingInTheMiddleAreToldApart) {
    // Full lengths of the table names: size 16 means fourteen times T followed by "_L". The length
    // is also stored as the row's value, so mixing up two tables shows in the answer.
    const std::vector<std::size_t> sizes = {16, 17, 46, 47, 48, 64};
    std::string tables;
    for (std::size_t size : sizes) {
        tables += std::string(tables.empty() ? "" : ", ") + "\"" + std::string(size - 2, 'T') + "_L\": " +
                  R"([ { "keys": ["K", ""], "value": )" + std::to_string(size) + " } ]";
    }
    // The row keys are 25 characters long and share their first sixteen and last eight; just the
    // digit in between differs. A comparison that looked at length and edges alone would take them
    // for one key.
    LoadCatalogue(R"({"manufacturer": "zelvaro", "switchConstants": { )" + tables + R"( },
      "rangeTables": { "TARVO-aufpreise": [
        { "row": "AUFPREIS_MIDDLE_1_OFFENDP", "ranges": [[0, 100]], "value": "M1" },
        { "row": "AUFPREIS_MIDDLE_2_OFFENDP", "ranges": [[0, 100]], "value": "M2" },
        { "row": "AUFPREIS_MIDDLE_2_OFFENDP", "ranges": [null], "value": "M2-ANY" } ] } })");
    // Between the two passes every other name is asked, so the second pass meets each name again
    // after the others.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t size : sizes) {
            const std::string table = std::string(size - 2, 'T') + "_L";
            EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, table, static_cast<QvLong>(-1), "K", "", false),
                      static_cast<QvLong>(size))
                << table;
            // This name has the length of the one above and differs in its last letter. No such
            // table exists, so the default -1 must come back even right after the similar name was
            // found.
            EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, std::string(size - 2, 'T') + "_S",
                                                          static_cast<QvLong>(-1), "K", "", false),
                      -1)
                << table;
        }
        const auto bereich = [&](const char* row, double v) {
            return CQvInfoCenter::BereichTableGetInfoValue(obj, "-aufpreise", v, row, "", 0);
        };
        EXPECT_EQ(bereich("AUFPREIS_MIDDLE_1_OFFENDP", 50), "M1");
        EXPECT_EQ(bereich("AUFPREIS_MIDDLE_2_OFFENDP", 50), "M2");
        // 500 lies outside [0, 100], so the search goes on to the later row with the same key,
        // whose null range takes any value. With 50 the earlier row answers "M2" first.
        EXPECT_EQ(bereich("AUFPREIS_MIDDLE_2_OFFENDP", 500), "M2-ANY");
        // A key with the same length and edges as the others but no row of its own finds nothing.
        EXPECT_EQ(bereich("AUFPREIS_MIDDLE_3_OFFENDP", 50), "");
    }
}

// A setting is searched in the program's section first and then in the section with the empty
// program name; the default comes back when neither has it.
TEST_F(CatalogueTest, ProgramSettingsFallBackToTheMakerWideSection) {
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "GRID_Z_WORLD", static_cast<QvLong>(0), 1), 105);
    // OTHER has no section, so the value 50 of the empty program name is used. The manufacturer is
    // spelled in another case on purpose.
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("Zelvaro", "OTHER", "GRID_Z_WORLD", static_cast<QvLong>(0), 1), 50);
    // TARVO does have a section, but without this key: the fallback works for each key, not for
    // the section as a whole. JSON and C++ both write the backslash doubled, so the two texts mean
    // the same path.
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "PROGINFO_ZELVARO_ERP_EXPORT_PATH_S",
                                                  std::string("def"), 1),
              "C:\\export");
    // The number 1 is turned into text because the default is a text.
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "PROGINFO_ZELVARO_INIT_DX_L", std::string(), 1),
              "1");
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "MISSING", static_cast<QvLong>(-7), 1), -7);
    // The maker-wide section serves its own manufacturer. A manufacturer without a catalogue gets
    // the default although zelvaro has this key in both sections.
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("other", "TARVO", "GRID_Z_WORLD", static_cast<QvLong>(-7), 1), -7);
}

// An option's key is the "id" stored under the object's program, 7950504 for option 504 of TARVO;
// 0 stands for no such option. A model with an "options" list narrows the choice to that list.
TEST_F(CatalogueTest, OptionKeysDependOnProgramAndTheModelsOptionList) {
    obj->AddString(10501, "TQ123");
    EXPECT_EQ(ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(obj, 504, false, false), 7950504);
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 506), 0) << "the model lists its options without 506";
    // Adding a string under the same number replaces the model, and the next question already
    // follows it.
    obj->AddString(10501, "TQ200");
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 506), 7950506) << "a model without a list takes the program's";
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 999), 0);
    // The model string still says TQ200, but OTHER has neither models nor options, so nothing is
    // found.
    obj->AddString(10500, "OTHER");
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 504), 0);
}

// Objects bound to no model take the option keys of their own program, whatever was asked before them.
TEST_F(CatalogueTest, OptionKeysWithoutAModelFollowEachObjectsProgram) {
    CPO_QV* other = PlaceBox({});
    other->AddString(10499, "ZELVARO");
    other->AddString(10500, "OTHER");
    // The two objects take turns with the same option number and no model, so a key remembered
    // without its program would pass from obj to other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 504), 7950504);
        EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(other, 504), 0) << "OTHER has no options";
    }
    // From here the objects swap programs: other becomes TARVO and obj becomes OTHER. Their
    // answers have to swap as well, although both objects have asked before.
    other->AddString(10500, "TARVO");
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(other, 506), 7950506);
    obj->AddString(10500, "OTHER");
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(obj, 504), 0);
    EXPECT_EQ(ClTools::GetAusfKey_With_DaModellNr(other, 504), 7950504);
}

// The version is read through the static call and through an information centre instance, and both
// must give the catalogue's value. The edition mode comes from the file as well, until the host's
// setter overrides it.
TEST_F(CatalogueTest, EnvironmentBlockSetsVersionAndModes) {
    EXPECT_EQ(CQvInfoCenter::KantoKantoDVersionGetAtrivoVersion(0), "7.4.1");
    EXPECT_EQ(GetQvInfoCenter()->KantoKantoDVersionGetAtrivoVersion(), "7.4.1");
    EXPECT_EQ(Host().App()->GetEditionMode(), 1);
    Host().SetEditionMode(0);
    EXPECT_EQ(Host().App()->GetEditionMode(), 0);
}

// The call leaves one record, holding the object's GUID and the three numbers as texts. Placing
// obj in SetUp leaves none, or the count would be higher.
TEST_F(CatalogueTest, WritingInfoValuesToVariablesIsRecordedOnly) {
    CQvInfoCenter::ApTable_WriteInfoValuesToVariableIndex(obj, 1, 2, 3);
    // An ASSERT, because the next lines index the first record: with an empty list the test has to
    // stop here.
    ASSERT_EQ(Host().RecordedCalls().size(), 1u);
    EXPECT_EQ(Host().RecordedCalls()[0].guid, obj->GetGUID());
    EXPECT_EQ(Host().RecordedCalls()[0].args, (std::vector<std::string>{"1", "2", "3"}));
}

// Manufacturer, program, article and value key must all match. The checks that expect -1.0 change
// one of these at a time and get the default back.
TEST_F(CatalogueTest, ArticleValuesComeFromTheArticleTableConvertedToTheDefaultsType) {
    // The default -1.0 is a double, so values arrive as double. It also marks a value that was not
    // found, as no number stored for this article is negative.
    const auto number = [](const char* manuf, const char* prog, const char* article, const char* key) {
        return CQvInfoCenter::ApTableGetInfoValue(manuf, prog, article, "", key, -1.0, 5, 0, nullptr, "", -1);
    };
    EXPECT_DOUBLE_EQ(number("zelvaro", "TARVO", "TV-KOMBI-1", "FN_ZELVARO_INITHOEHE_VZ_D"), 1400.0);
    EXPECT_DOUBLE_EQ(number("ZELVARO", "TARVO", "TV-KOMBI-1", "FN_X_L"), 3.0) << "manufacturer without case";
    EXPECT_DOUBLE_EQ(number("zelvaro", "TARVO", "TV-KOMBI-1", "FN_ZELVARO_MINDESTHOEHE_VZ_D"), -1.0);
    EXPECT_DOUBLE_EQ(number("zelvaro", "TARVO", "TV-KOMBI-2", "FN_ZELVARO_INITHOEHE_VZ_D"), -1.0);
    EXPECT_DOUBLE_EQ(number("zelvaro", "VESKA", "TV-KOMBI-1", "FN_ZELVARO_INITHOEHE_VZ_D"), -1.0);
    EXPECT_DOUBLE_EQ(number("other", "TARVO", "TV-KOMBI-1", "FN_ZELVARO_INITHOEHE_VZ_D"), -1.0);
    EXPECT_EQ(CQvInfoCenter::ApTableGetInfoValue("zelvaro", "TARVO", "TV-KOMBI-1", "", "FN_X_S", "", 5, 0, nullptr,
                                                 "", -1),
              "SL-1");
    // Asked through an instance and with a text default, 1400.0 arrives as "1400".
    EXPECT_EQ(GetQvInfoCenter()->ApTableGetInfoValue("zelvaro", "TARVO", "TV-KOMBI-1", "", "FN_ZELVARO_INITHOEHE_VZ_D",
                                                     "none", 5, 0, obj, "", -1),
              "1400");
}

// Naming the class in the call, as in master.CPO_MASTERPO::Run(), runs exactly that version and
// bypasses virtual dispatch.
TEST_F(CatalogueTest, HostBaseEvaluationIsRecordedAndThrowsOnlyUnderTheTestSwitch) {
    CPO_MASTERPO master;
    CPO_CL component;
    master.CPO_MASTERPO::Run();
    component.CPO_CL::Run();
    ASSERT_EQ(Host().RecordedCalls().size(), 2u);
    EXPECT_EQ(Host().RecordedCalls()[0].function, "CPO_MASTERPO::Run");
    EXPECT_EQ(Host().RecordedCalls()[1].function, "CPO_CL::Run");
    // The switch is set for one object by its address. The call is recorded before the exception
    // leaves it, so the count rises from 2 to 3 even though the call fails.
    Host().SetBaseRunThrows(&master, true);
    EXPECT_THROW(master.CPO_MASTERPO::Run(), std::runtime_error);
    EXPECT_EQ(Host().RecordedCalls().size(), 3u) << "recorded before it fails";
}

TEST_F(CatalogueTest, ARejectedFileLeavesTheCatalogueInForce) {
    LoadError error;
    // The environment block is valid and stands before the faulty range table. Applying sections
    // while reading would already have set the version to "9" when the empty "ranges" array is
    // refused, so the text has to be accepted whole or not at all.
    EXPECT_FALSE(Host().LoadCatalogueText(R"({"manufacturer": "zelvaro", "environment": {"hostVersion": "9"},
                                              "rangeTables": {"TARVO-dx_merkmal": [{"ranges": [], "value": "X"}]}})",
                                          "bad.json", &error));
    // The text joins file, place and message with ": ". The 0 in the place is the index of the
    // row, counted from zero.
    EXPECT_EQ(error.ToString(),
              "bad.json: /rangeTables/TARVO-dx_merkmal/0/ranges: expected an array of one to "
              "three ranges, each [min, max] or null");
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(obj, "-dx_merkmal", 300, "", "", 0), "B630");
    EXPECT_EQ(CQvInfoCenter::KantoKantoDVersionGetAtrivoVersion(0), "7.4.1");
}

TEST_F(CatalogueTest, LoadingAgainReplacesTheManufacturersCatalogue) {
    // The other spelling still means the same manufacturer, so its range tables are gone
    // afterwards instead of a second catalogue standing beside the first.
    LoadCatalogue(R"({"manufacturer": "Zelvaro"})");
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(obj, "-dx_merkmal", 300, "", "", 0), "");
    EXPECT_EQ(CQvInfoCenter::KantoKantoDVersionGetAtrivoVersion(0), "7.4.1") << "environment values not named stay";
}

TEST_F(CatalogueTest, LookUpsAskedBeforeAReloadFollowTheNewCatalogue) {
    // With model TQ200, which has no option list, option 506 is open to obj; TQ123 would leave it
    // out.
    obj->AddString(10501, "TQ200");
    QvLong optionKey = 0;
    // Asks eleven look-ups in a fixed order and turns every answer into text, so that one
    // comparison covers them all. It takes optionKey by reference, so the variable keeps its value
    // between calls unless it is reset.
    const auto askAll = [&] {
        return std::vector<std::string>{
            CQvInfoCenter::BereichTableGetInfoValue(obj, "-dx_merkmal", 300, "", "", 0),
            CQvInfoCenter::CtpTableGetInfoValue(obj, "CTP_ZELVARO_SCHALTERKONSTANTE_S", "def", "TQ123",
                                                "BESCHLAGKARTON", false),
            CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "GRID_Z_WORLD", std::string("def"), 1),
            std::to_string(ClTools::GetAusfKey_With_DaModellNr(obj, 506)),
            CQvInfoCenter::GetTextFromManufacturerDirectory("", "txt_JA", "Zelvaro-Global", "zelvaro"),
            CQvInfoCenter::ApTableGetInfoValue("zelvaro", "TARVO", "TV-KOMBI-1", "", "FN_X_S", "def", 0, 0, nullptr,
                                               "", 0),
            CQvInfoCenter::ProgTableGet("tarvo", "zelvaro", "-FRONTINFO", "", 0)->GetRow(0).GetAt(2),
            CQvInfoCenter::ProgTableGet("GRID", "zelvaro", 0, "", 0, false, "")->GetRow(0).GetAt(2),
            ClTools::GetAusf_Von_VI_Mit_DaModellNr(obj, 506, optionKey, false, false, "", false),
            std::to_string(CQvInfoCenter::ArtikelInfoGetPrice(1, "", "TV-KOMBI-1", "", nullptr, "")),
            ClTools::GetAusfFamilie_VonProgproperties("zelvaro", "TARVO", 504, "fuesse", false, 0)};
    };
    // Done once, before the first round. The price asked after the reload still has to follow the
    // new catalogue, 1310.0 instead of 1290.0.
    CQvInfoCenter::SetArtikel("zelvaro", "TARVO", "TV-KOMBI-1", "");
    EXPECT_EQ(askAll(), (std::vector<std::string>{"B630", "BK-7", "105", "7950506", "ja", "SL-1", "7", "105", "SW",
                                                  std::to_string(1290.0), "F1"}));
    optionKey = 0;
    // Every entry that askAll reads gets a new value, from "B630" to "C630" and so on, so a single
    // answer left over from the old catalogue breaks the comparison. Option 506 changes both its
    // id and its default.
    LoadCatalogue(R"({
      "manufacturer": "zelvaro",
      "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["TQ123", "BESCHLAGKARTON"],
                                                                  "value": "BK-9" } ] },
      "programSettings": { "TARVO": { "GRID_Z_WORLD": 110 } },
      "rangeTables": { "TARVO-dx_merkmal": [ { "ranges": [[0, 630]], "value": "C630" } ] },
      "texts": { "zelvaro-global": { "txt_JA": "yes" } },
      "options": { "TARVO": { "506": { "id": 7960506, "default": "WS" } } },
      "models": { "TARVO": { "TQ200": {} } },
      "articles": { "TARVO": { "TV-KOMBI-1": { "prices": { "1": 1310.0 }, "values": { "FN_X_S": "SL-2" } } } },
      "families": { "TARVO": { "504": { "fuesse": "F2" } } },
      "tables": { "grid": [ ["RASTER_Z", "", 110] ],
                  "TARVO-frontinfo": { "keyColumns": 2, "rows": [ ["KL", "HE02", "8"] ] } }
    })");
    EXPECT_EQ(askAll(), (std::vector<std::string>{"C630", "BK-9", "110", "7960506", "yes", "SL-2", "8", "110", "WS",
                                                  std::to_string(1310.0), "F2"}));
}

// The look-ups keep their answers by the names as asked: a name the catalogue takes without regard to case finds
// the same entry in every spelling, an exact key only in its own, and texts that run together alike but are split
// differently between the arguments are different questions.
TEST_F(CatalogueTest, AnswersFollowTheSpellingAndSplitOfTheNamesAsAsked) {
    obj->AddString(10501, "TQ200");
    // The look-ups differ in their arguments, so each case stores its question as a callable that
    // returns text and can be asked again in the second round.
    struct Case {
        const char* what;
        std::function<std::string()> ask;
        std::string expected;
    };
    // Builds the question without asking it. The inner lambda copies the pointers, which stay
    // valid because they point to string literals, and it reads obj through this when it is
    // called.
    const auto ctp = [&](const char* table, const char* a, const char* b) {
        return [this, table, a, b] { return CQvInfoCenter::CtpTableGetInfoValue(obj, table, "def", a, b, false); };
    };
    const auto setting = [](const char* manuf, const char* prog, const char* key) {
        return [=] { return CQvInfoCenter::ProgInfoGetInfoValue(manuf, prog, key, std::string("def"), 1); };
    };
    const auto text = [](const char* key, const char* dir) {
        return [=] { return CQvInfoCenter::GetTextFromManufacturerDirectory("", key, dir, "ZELVARO"); };
    };
    const auto table = [](const char* prog, const char* suffix) {
        return [=] {
            // An unknown table gives a null pointer, which is turned into "none" before any row is
            // touched.
            CQxStringDataTable* t = CQvInfoCenter::ProgTableGet(prog, "zelvaro", suffix, "", 0);
            return t ? t->GetRow(0).GetAt(2) : std::string("none");
        };
    };
    const auto article = [](const char* manuf, const char* prog, const char* art, const char* key) {
        return [=] {
            return CQvInfoCenter::ApTableGetInfoValue(manuf, prog, art, "", key, "def", 0, 0, nullptr, "", 0);
        };
    };
    // "TARV" with "OGRID_Z_WORLD" runs together like "TARVO" with "GRID_Z_WORLD" but is another
    // question and gives "def". For program tables the joined text is the name itself, so "TARVO-"
    // with "FRONTINFO" finds the table. Program "tarvo" is not TARVO for settings: its section is
    // not found and the maker-wide 50 answers.
    const std::vector<Case> cases = {
        {"switch table as written", ctp("CTP_ZELVARO_SCHALTERKONSTANTE_S", "TQ123", "BESCHLAGKARTON"), "BK-7"},
        {"switch table in other case", ctp("Ctp_Zelvaro_Schalterkonstante_s", "TQ123", "BESCHLAGKARTON"), "BK-7"},
        {"switch table one letter short", ctp("CTP_ZELVARO_SCHALTERKONSTANTE_", "TQ123", "BESCHLAGKARTON"), "def"},
        {"row key in other case", ctp("CTP_ZELVARO_SCHALTERKONSTANTE_S", "tq123", "BESCHLAGKARTON"), "def"},
        {"row keys split elsewhere", ctp("CTP_ZELVARO_SCHALTERKONSTANTE_S", "TQ123BESCHLAG", "KARTON"), "def"},
        {"row key one letter longer", ctp("CTP_ZELVARO_SCHALTERKONSTANTE_S", "TQ123", "BESCHLAGKARTONS"), "def"},
        {"setting", setting("zelvaro", "TARVO", "GRID_Z_WORLD"), "105"},
        {"setting, manufacturer in other case", setting("ZELVARO", "TARVO", "GRID_Z_WORLD"), "105"},
        {"setting, program and key split elsewhere", setting("zelvaro", "TARV", "OGRID_Z_WORLD"), "def"},
        {"setting, program in other case", setting("zelvaro", "tarvo", "GRID_Z_WORLD"), "50"},
        {"setting of no manufacturer", setting("zelvar", "TARVO", "GRID_Z_WORLD"), "def"},
        {"text", text("txt_JA", "zelvaro-global"), "ja"},
        {"text, directory in other case", text("txt_JA", "ZELVARO-GLOBAL"), "ja"},
        {"text, key in other case", text("TXT_JA", "zelvaro-global"), ""},
        {"table by program and suffix", table("TARVO", "-frontinfo"), "7"},
        {"table split elsewhere", table("TARVO-", "FRONTINFO"), "7"},
        {"table all in the suffix", table("", "tarvo-frontinfo"), "7"},
        {"table one letter short", table("TARVO", "-frontinf"), "none"},
        {"article value", article("zelvaro", "TARVO", "TV-KOMBI-1", "FN_X_S"), "SL-1"},
        {"article value, article in other case", article("zelvaro", "TARVO", "tv-kombi-1", "FN_X_S"), "def"},
        {"article value, split elsewhere", article("zelvaro", "TARVO", "TV-KOMBI-1F", "N_X_S"), "def"},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) EXPECT_EQ(c.ask(), c.expected) << c.what << ", round " << round;
    }
}

// The rules mostly name a table or a manufacturer by one text object that lives on. Asked again through that same
// object, now holding a name one character off, in other case or of another table, and after a reload, every answer
// follows what the text holds then.
TEST_F(CatalogueTest, AnswersFollowATextObjectWhoseContentChanges) {
    // All table names in this test are 31 characters long, so assigning another one fits the room
    // the text already has.
    std::string table = "CTP_ZELVARO_SCHALTERKONSTANTE_S";
    std::string manufacturer = "zelvaro";
    // Remembered so that the test can tell whether the text still lies at the same address; a
    // moved buffer would make the later questions look different by address alone.
    const char* const tableBuffer = table.data();
    struct Case {
        const char* table;
        const char* keyA;
        const char* keyB;
        const char* manufacturer;
        const char* expectedSwitch;
        const char* expectedSetting;
    };
    // "zelvarp" differs from the manufacturer in its last letter and has no catalogue, so the
    // setting gives "def". A table name ending in a small s still finds the table, while one
    // ending in X names none. The first and last rows ask for the same table again after the
    // others.
    const std::vector<Case> cases = {
        {"CTP_ZELVARO_SCHALTERKONSTANTE_S", "TQ123", "BESCHLAGKARTON", "zelvaro", "BK-7", "105"},
        {"CTP_ZELVARO_SCHALTERKONSTANTE_D", "STAPELABSTAND_DIFFERENZ", "", "zelvarp", "12", "def"},
        {"CTP_ZELVARO_SCHALTERKONSTANTE_s", "TQ123", "BESCHLAGKARTON", "ZELVARO", "BK-7", "105"},
        {"CTP_ZELVARO_SCHALTERKONSTANTE_X", "TQ123", "BESCHLAGKARTON", "zelvaro", "def", "105"},
        {"CTP_ZELVARO_SCHALTERKONSTANTE_S", "TQ123", "BESCHLAGKARTON", "Zelvaro", "BK-7", "105"},
    };
    // Must return nothing, since ASSERT_EQ leaves the enclosing function with a plain return. A
    // failure ends the round, not the whole test.
    const auto askAll = [&](const char* round) {
        for (const Case& c : cases) {
            table = c.table;
            manufacturer = c.manufacturer;
            ASSERT_EQ(table.data(), tableBuffer) << "the text keeps its buffer";
            EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, table, "def", c.keyA, c.keyB, false), c.expectedSwitch)
                << c.table << ", " << round;
            EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue(manufacturer, "TARVO", "GRID_Z_WORLD", std::string("def"), 1),
                      c.expectedSetting)
                << c.manufacturer << ", " << round;
        }
    };
    askAll("first round");
    askAll("second round");
    LoadCatalogue(R"({
      "manufacturer": "zelvaro",
      "switchConstants": { "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["TQ123", "BESCHLAGKARTON"],
                                                                  "value": "BK-9" } ] },
      "programSettings": { "TARVO": { "GRID_Z_WORLD": 110 } }
    })");
    table = "CTP_ZELVARO_SCHALTERKONSTANTE_S";
    manufacturer = "zelvaro";
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, table, "def", "TQ123", "BESCHLAGKARTON", false), "BK-9");
    // The same text object gave "12" for this key while it held the name ending in D. It now names
    // the table ending in S, which has no such row.
    EXPECT_EQ(CQvInfoCenter::CtpTableGetInfoValue(obj, table, "def", "STAPELABSTAND_DIFFERENZ", "", false), "def");
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue(manufacturer, "TARVO", "GRID_Z_WORLD", std::string("def"), 1), "110");
}

// Range tables asked through one suffix text by objects of programs alike in size and edge letters: each object
// finds its own program's table, whatever the text held or the other object asked before.
TEST_F(CatalogueTest, RangeTablesFollowTheSuffixTextAndEachObjectsProgram) {
    // TAVRO and TARVO have five letters, begin with TA and end in O, so length and edges do not
    // tell them apart.
    CPO_QV* other = PlaceBox({});
    other->AddString(10499, "ZELVARO");
    other->AddString(10500, "TAVRO");
    std::string suffix = "-dx_merkmal";
    // Assigns the new name to the shared suffix before asking, so every question passes the same
    // text object whichever object asks.
    const auto bereich = [&](CPO_QV* o, const char* text) {
        suffix = text;
        return CQvInfoCenter::BereichTableGetInfoValue(o, suffix, 300, "", "", 0);
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(bereich(obj, "-dx_merkmal"), "B630") << "round " << round;
        EXPECT_EQ(bereich(other, "-dx_merkmal"), "") << "TAVRO has no such table, round " << round;
        EXPECT_EQ(bereich(obj, "-DX_MERKMAL"), "B630") << "round " << round;
        EXPECT_EQ(bereich(obj, "-dx_merkmak"), "") << "round " << round;
        EXPECT_EQ(bereich(obj, "-dx_merkmal"), "B630") << "round " << round;
    }
    // The programs are exchanged after both objects have asked, and each answer has to follow the
    // program its object has now.
    other->AddString(10500, "TARVO");
    EXPECT_EQ(bereich(other, "-dx_merkmal"), "B630");
    obj->AddString(10500, "TAVRO");
    EXPECT_EQ(bereich(obj, "-dx_merkmal"), "");
}

// The child gets no strings of its own, so manufacturer and program both come from its parent.
TEST_F(CatalogueTest, AChildFollowsTheProgramItsParentChangesTo) {
    CPO_QV* child = PlaceBox({.parent = obj});
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(child, "-dx_merkmal", 300, "", "", 0), "B630");
    obj->AddString(10500, "OTHER");
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(child, "-dx_merkmal", 300, "", "", 0), "");
    // The child's own program now goes before the inherited one, while its manufacturer still
    // comes from the parent. The parent is not affected and stays with OTHER.
    child->AddString(10500, "TARVO");
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(child, "-dx_merkmal", 300, "", "", 0), "B630")
        << "its own string";
    EXPECT_EQ(CQvInfoCenter::BereichTableGetInfoValue(obj, "-dx_merkmal", 300, "", "", 0), "");
}

// A temporary program string binds an object (and what inherits it) until the cycle start clears it: then the
// look-ups bind to the ordinary program again, for a leaf and for the children of a parent alike.
TEST_F(CatalogueTest, ATemporaryProgramBindsUntilTheCycleStart) {
    // Builds two branches under obj: middle with below beneath it, and leaf on its own. The
    // temporary program is set on middle, but the question goes to below, which can only inherit
    // it.
    CPO_QV* middle = PlaceBox({.parent = obj});
    CPO_QV* below = PlaceBox({.parent = middle});
    CPO_QV* leaf = PlaceBox({.parent = obj});
    const auto bereich = [](CPO_QV* o) { return CQvInfoCenter::BereichTableGetInfoValue(o, "-dx_merkmal", 300, "", "", 0); };
    EXPECT_EQ(bereich(below), "B630");
    EXPECT_EQ(bereich(leaf), "B630");
    middle->AddStringTemp(10500, "OTHER");
    leaf->AddStringTemp(10500, "OTHER");
    EXPECT_EQ(bereich(below), "") << "inherited from the parent's temporary program";
    EXPECT_EQ(bereich(leaf), "");
    // Setting the temporary program on leaf again at the end of the first cycle gives the second
    // one something to clear, so the clearing is shown to work repeatedly.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Host().Recalculate();
        EXPECT_EQ(bereich(below), "B630") << "cycle " << cycle;
        EXPECT_EQ(bereich(leaf), "B630") << "cycle " << cycle;
        leaf->AddStringTemp(10500, "OTHER");
        EXPECT_EQ(bereich(leaf), "") << "cycle " << cycle;
    }
}

TEST_F(CatalogueTest, FilesAreReadFromDiskAndAMissingFileIsAnError) {
    // The file goes into the test's temporary directory; its name is reused below to ask for a
    // file that no longer exists.
    const std::string path = ::testing::TempDir() + "standin_catalogue_test.json";
    {
        // The inner block ends the stream's life, which writes out and closes the file before it
        // is loaded.
        std::ofstream out(path);
        out << R"({"manufacturer": "zelvaro", "programSettings": {"TARVO": {"GRID_Z_WORLD": 7}}})";
    }
    LoadError error;
    ASSERT_TRUE(Host().LoadCatalogueFile(path, &error)) << error.ToString();
    EXPECT_EQ(CQvInfoCenter::ProgInfoGetInfoValue("zelvaro", "TARVO", "GRID_Z_WORLD", static_cast<QvLong>(0), 1), 7);
    // Removing the file cleans up and also prepares the next check, where the same path has to
    // fail.
    std::remove(path.c_str());
    EXPECT_FALSE(Host().LoadCatalogueFile(path, &error));
    EXPECT_EQ(error.file, path);
    // The place points into the JSON text. When the file cannot be read there is no such text, so
    // the place stays empty and the file name alone tells what went wrong.
    EXPECT_EQ(error.place, "");
}

// ---- rejected files --------------------------------------------------------------------------------------------

struct BadFile {
    // Becomes the last part of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char* name;
    const char* json;
    // Path to the faulty value from the root of the document, in JSON Pointer form; empty when the
    // fault concerns the document as a whole.
    const char* place;
    const char* message;  // a part of the message
};

// GoogleTest finds this function by argument-dependent look-up, so it has to stay in the namespace
// of BadFile. It keeps failure output down to the case's name.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

class CatalogueRejectTest : public StandInTest, public ::testing::WithParamInterface<BadFile> {};

// File and place must match exactly, while the message needs to contain the expected part, which
// leaves its remaining wording free.
TEST_P(CatalogueRejectTest, NamesThePlaceAndWhatWasExpected) {
    LoadError error;
    EXPECT_FALSE(Host().LoadCatalogueText(GetParam().json, "cat.json", &error));
    EXPECT_EQ(error.file, "cat.json");
    EXPECT_EQ(error.place, GetParam().place);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

// Supplies the required manufacturer, so that a case fails for its own fault. Adjacent literals
// are joined: "{" M R"(, "bogus": {}})" becomes {"manufacturer": "z", "bogus": {}}.
#define M R"("manufacturer": "z")"
// Forty members of one object, so that a name given twice is found among many.
#define K40 \
    R"("k0": "v", "k1": "v", "k2": "v", "k3": "v", "k4": "v", "k5": "v", "k6": "v", "k7": "v",)" \
    R"("k8": "v", "k9": "v", "k10": "v", "k11": "v", "k12": "v", "k13": "v", "k14": "v",)" \
    R"("k15": "v", "k16": "v", "k17": "v", "k18": "v", "k19": "v", "k20": "v", "k21": "v",)" \
    R"("k22": "v", "k23": "v", "k24": "v", "k25": "v", "k26": "v", "k27": "v", "k28": "v",)" \
    R"("k29": "v", "k30": "v", "k31": "v", "k32": "v", "k33": "v", "k34": "v", "k35": "v",)" \
    R"("k36": "v", "k37": "v", "k38": "v", "k39": "v")"
// Nearly every text has a single fault, and the place must lead to it. Array positions count from
// zero, so /rangeTables/T/1/value is in the second row. In the place a slash within a name is
// written ~1 and a tilde ~0, which turns "a/b~c" into a~1b~0c. A member that is absent is reported
// at the object that should hold it, a name given twice at the name itself. The lambda at the end
// names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, CatalogueRejectTest,
    ::testing::Values(
        BadFile{"Syntax", "{\n  \"manufacturer\": \"z\",\n  x }", "", "malformed JSON at line 3"},
        BadFile{"NotAnObject", "[]", "", "expected an object, found an array"},
        BadFile{"NoManufacturer", R"({"texts": {}})", "", "missing member \"manufacturer\""},
        BadFile{"ManufacturerNotText", R"({"manufacturer": 5})", "/manufacturer", "expected a text"},
        BadFile{"UnknownSection", "{" M R"(, "bogus": {}})", "/bogus", "unknown section"},
        BadFile{"RangesNotArray", "{" M R"(, "rangeTables": {"TARVO-raster": [{"ranges": "x", "value": "a"}]}})",
                "/rangeTables/TARVO-raster/0/ranges", "one to three ranges"},
        BadFile{"FourRanges", "{" M R"(, "rangeTables": {"T": [{"ranges": [null, null, null, null], "value": "a"}]}})",
                "/rangeTables/T/0/ranges", "one to three ranges"},
        BadFile{"RangeReversed", "{" M R"(, "rangeTables": {"T": [{"ranges": [[5, 1]], "value": "a"}]}})",
                "/rangeTables/T/0/ranges/0", "min not above max"},
        BadFile{"RangeBoundText", "{" M R"(, "rangeTables": {"T": [{"ranges": [[0, "9"]], "value": "a"}]}})",
                "/rangeTables/T/0/ranges/0/1", "expected a number"},
        BadFile{"RangeRowExtra", "{" M R"(, "rangeTables": {"T": [{"ranges": [null], "value": "a", "x": 1}]}})",
                "/rangeTables/T/0/x", "unknown member"},
        BadFile{"RangeValueMissing", "{" M R"(, "rangeTables": {"T": [{"ranges": [null]}]}})", "/rangeTables/T/0",
                "missing member \"value\""},
        BadFile{"PointerEscaped", "{" M R"(, "rangeTables": {"a/b~c": 5}})", "/rangeTables/a~1b~0c",
                "expected an array"},
        BadFile{"SwitchOneKey", "{" M R"(, "switchConstants": {"X": [{"keys": ["A"], "value": 1}]}})",
                "/switchConstants/X/0/keys", "two row keys"},
        BadFile{"SwitchValueBool", "{" M R"(, "switchConstants": {"X": [{"keys": ["A", ""], "value": true}]}})",
                "/switchConstants/X/0/value", "expected a text or a number, found a boolean"},
        BadFile{"CellObject", "{" M R"(, "tables": {"grid": [["a", {}]]}})", "/tables/grid/0/1", "a text or a number"},
        BadFile{"RowNotArray", "{" M R"(, "tables": {"grid": ["a"]}})", "/tables/grid/0", "expected a row"},
        BadFile{"NegativeKeyColumns", "{" M R"(, "tables": {"q": {"keyColumns": -1, "rows": []}}})",
                "/tables/q/keyColumns", "0 or more"},
        BadFile{"QueryWithoutRows", "{" M R"(, "tables": {"q": {"keyColumns": 1}}})", "/tables/q",
                "missing member \"rows\""},
        BadFile{"TableNamesDifferInCase", "{" M R"(, "tables": {"grid": [], "GRID": []}})", "/tables/grid",
                "given twice"},
        BadFile{"DuplicateMember", "{" M R"(, "texts": {"d": {"k": "1", "k": "2"}}})", "/texts/d/k", "given twice"},
        BadFile{"DuplicateAmongManyMembers", "{" M R"(, "texts": {"d": {)" K40 R"(, "k3": "again"}}})",
                "/texts/d/k3", "given twice"},
        BadFile{"DuplicateInLaterRow", "{" M R"(, "rangeTables": {"T": [{"ranges": [[0, 1], null], "value": "a"},
                                                 {"ranges": [null], "value": "a", "value": "b"}]}})",
                "/rangeTables/T/1/value", "given twice"},
        BadFile{"TextNotText", "{" M R"(, "texts": {"d": {"k": 5}}})", "/texts/d/k", "expected a text"},
        BadFile{"EnvironmentModeText", "{" M R"(, "environment": {"editionMode": "1"}})", "/environment/editionMode",
                "expected an integer"},
        BadFile{"EnvironmentUnknown", "{" M R"(, "environment": {"colour": "1"}})", "/environment/colour",
                "unknown member"},
        BadFile{"OptionWithoutId", "{" M R"(, "options": {"TARVO": {"504": {"default": "x"}}}})", "/options/TARVO/504",
                "missing member \"id\""},
        BadFile{"AssemblyValueArray", "{" M R"(, "models": {"TARVO": {"TQ1": {"assembly": {"FN_X": []}}}}})",
                "/models/TARVO/TQ1/assembly/FN_X", "a text or a number"},
        BadFile{"KeptSectionNotObject", "{" M R"(, "genlines": []})", "/genlines", "expected an object"},
        BadFile{"ArticlesNotObject", "{" M R"(, "articles": []})", "/articles", "expected an object"},
        BadFile{"ArticleUnknownMember", "{" M R"(, "articles": {"TARVO": {"A1": {"price": {}}}}})",
                "/articles/TARVO/A1/price", "unknown member"},
        BadFile{"ArticlePriceText", "{" M R"(, "articles": {"TARVO": {"A1": {"prices": {"1": "12"}}}}})",
                "/articles/TARVO/A1/prices/1", "expected a number"},
        BadFile{"ArticleValueArray", "{" M R"(, "articles": {"TARVO": {"A1": {"values": {"FN_X_D": []}}}}})",
                "/articles/TARVO/A1/values/FN_X_D", "a text or a number"},
        BadFile{"ArticlePropertyKeyText", "{" M R"(, "articles": {"TARVO": {"A1": {"propertyKeys": ["7"]}}}})",
                "/articles/TARVO/A1/propertyKeys/0", "expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef M
#undef K40

}  // namespace
}  // namespace atrivo::test
