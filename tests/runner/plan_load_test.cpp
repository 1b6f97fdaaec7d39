// Plans loaded through the stand-in: objects from the plug-in's factory with the plan's values on top, rejected
// plans that leave nothing behind, event replay and the evaluated plan as JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "host/ObjKitDll.h"
#include "standin/StandIn.h"
#include "tests/support/ClassIds.h"

namespace atrivo::testing {
namespace {

using nlohmann::json;

// These GUIDs are written out again inside the JSON plan texts below, because a raw string literal
// cannot take in a constant. Whoever changes one here has to change the literals too, or Find will
// look for an object that the plan never created.
constexpr const char* kLowboard = "{00000000-0000-0000-0000-0000000000A1}";
constexpr const char* kVeska = "{00000000-0000-0000-0000-0000000000A2}";
constexpr const char* kCarcass = "{00000000-0000-0000-0000-0000000000A3}";

// All tests work on the single StandIn that Instance() returns, so isolation comes from order and
// not from separate objects: the plug-in is loaded once for the suite, and the scene is reset
// before and after each test. Loaded objects come from the plug-in's factory, so the plug-in has
// to be in place before the first Load and must stay until the last scene has been reset.
class PlanLoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string why;
        ASSERT_TRUE(StandIn::Instance().LoadPlugin(ZELVARO_DA_PATH, &why)) << why;
    }
    static void TearDownTestSuite() { StandIn::Instance().UnloadPlugins(); }

    void SetUp() override { Host().Reset(); }
    // Resets here as well as in SetUp, so that no plug-in object is left in the scene when
    // TearDownTestSuite unloads the plug-in after the last test.
    void TearDown() override {
        // The progress callback is dropped before the reset because it may hold references to
        // locals of the test body, which are already gone by the time TearDown runs.
        Host().SetPlanProgress({});
        Host().Reset();
    }

    static StandIn& Host() { return StandIn::Instance(); }
    // Gives nullptr for a GUID that is not in the scene. The event tests rely on this to see that
    // an object was deleted.
    static CPO_QV* Find(const std::string& guid) { return Host().App()->SearchLObyGuid(guid); }

    // ASSERT_TRUE needs a function that returns void, and it leaves only this function. On failure
    // the message carries file, place and reason from LoadError, which points straight at the
    // faulty spot in the plan literal.
    static void Load(const std::string& text) {
        LoadError error;
        ASSERT_TRUE(Host().LoadPlanText(text, "test.json", &error)) << error.ToString();
    }

    // The object of that GUID in the evaluated plan as JSON (top-level objects and their children).
    static json ObjectInResult(const std::string& guid) {
        // Works on the written result and not on live objects, so it checks what SceneToJson
        // reports. Each call writes and parses the whole scene again. Only the "objects" tree is
        // searched; planning objects under "management" are not found.
        const json doc = json::parse(Host().SceneToJson());
        // A work list replaces recursion: the last entry is taken off and its children are
        // appended until the GUID turns up. The order of visits does not matter, since the loader
        // refuses a GUID that is used twice.
        std::vector<json> pending(doc.at("objects").begin(), doc.at("objects").end());
        while (!pending.empty()) {
            json obj = pending.back();
            pending.pop_back();
            if (obj.at("guid") == guid) {
                return obj;
            }
            pending.insert(pending.end(), obj.at("children").begin(), obj.at("children").end());
        }
        // ADD_FAILURE is used because ASSERT macros cannot stand in a function that returns a
        // value. The empty object returned next makes a caller's at("keys") throw, so the test
        // ends there instead of comparing against nothing.
        ADD_FAILURE() << "no object " << guid << " in the result";
        return json::object();
    }
};

TEST_F(PlanLoadTest, ProductObjectComesFromTheFactoryWithThePlanValuesOnTop) {
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141,
                          "dim": [1260, 450, 420], "pos": [100, 20, 0], "rot": [0, 0, 90],
                          "strings": {"10500": "TARVO", "10501": "TQ123"},
                          "longs": {"13270": 0, "-6000": 7}, "doubles": {"10506": 1260.5},
                          "keys": [7900700, 0]}]})");
    CPO_QV* obj = Find(kLowboard);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetClassID(), klasse::TARVO_LOWBOARD);
    EXPECT_EQ(obj->GetTypeText(), "C_ZELVARO_TARVO_LOWBOARD");
    EXPECT_EQ(obj->GetManufacturerName(), "zelvaro");
    EXPECT_EQ(obj->GetStringLocal(10499), "zelvaro");  // written by the constructor, untouched by the plan
    EXPECT_EQ(obj->GetLongLocal(13270), 0);            // the constructor's 1, replaced by the plan
    // Property ids may be negative: the plan's text key "-6000" arrives as the number -6000.
    EXPECT_EQ(obj->GetLongLocal(-6000), 7);
    EXPECT_EQ(obj->GetStringLocal(10501), "TQ123");
    EXPECT_DOUBLE_EQ(obj->GetDoubleLocal(10506), 1260.5);
    EXPECT_DOUBLE_EQ(obj->GetDimX(), 1260.0);
    EXPECT_DOUBLE_EQ(obj->GetPosX(), 100.0);
    EXPECT_DOUBLE_EQ(obj->GetRotZ(), 90.0);
    EXPECT_TRUE(obj->IfIsKey(7900700));
    EXPECT_TRUE(obj->IfIsKey(20100));  // the stand-in's planning-object key stays
    // Key 0 is looked up in the written result because IfIsKey is no way to ask for it.
    const json keys = ObjectInResult(kLowboard).at("keys");
    EXPECT_NE(std::find(keys.begin(), keys.end(), 0), keys.end());  // stored, though no key search finds it
}

TEST_F(PlanLoadTest, FeaturesKeepTheTypeThePlanWritesThem) {
    // In the short form the JSON value picks the type: a text stays text, 3 becomes a long, and
    // 2.5 becomes a double. 1260.0 is a double as well, although it is whole, because of its
    // decimal point. The explicit form names the type itself, which is how a bare 2 can still be
    // stored as a double.
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141,
                          "features": {"T_S": "94", "L_L": 3, "D_D": 2.5, "WHOLE_D": 1260.0,
                                       "EXPLICIT_D": {"type": "double", "value": 2},
                                       "EXPLICIT_S": {"type": "text", "value": ""},
                                       "EXPLICIT_L": {"type": "long", "value": -4}}}]})");
    const json features = ObjectInResult(kLowboard).at("features");
    // Each inner brace list turns into a JSON object, since all its elements are pairs that start
    // with a text. The library compares integers and floating-point numbers by value, so 2 equals
    // 2.0 here; it is the "type" member that proves how a feature was stored.
    const std::pair<const char*, json> expected[] = {
        {"T_S", {{"type", "text"}, {"value", "94"}}},        {"L_L", {{"type", "long"}, {"value", 3}}},
        {"D_D", {{"type", "double"}, {"value", 2.5}}},       {"WHOLE_D", {{"type", "double"}, {"value", 1260.0}}},
        {"EXPLICIT_D", {{"type", "double"}, {"value", 2.0}}}, {"EXPLICIT_S", {{"type", "text"}, {"value", ""}}},
        {"EXPLICIT_L", {{"type", "long"}, {"value", -4}}},
    };
    for (const auto& [key, value] : expected) {
        EXPECT_EQ(features.at(key), value) << key;
    }
    // Type-crossing reads follow the host's conversions from the stored type.
    CPO_QV* obj = Find(kLowboard);
    // Text "94" reads as the long 94.
    EXPECT_EQ(obj->F_GL("T_S", 0), 94);
    // The stored double 2.0 comes back as "2", without a decimal point or trailing zeros.
    EXPECT_EQ(obj->F_GS("EXPLICIT_D", ""), "2");
    // 2.5 becomes 2; rounding a half upwards would give 3.
    EXPECT_EQ(obj->F_GL("D_D", 0), 2);
}

TEST_F(PlanLoadTest, TablesKeepRowsCellsAndEmptyRows) {
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141,
                          "tables": {"POGroup": [["{00000000-0000-0000-0000-0000000000A1}", "SELF"], [],
                                                 ["x", 12, 0.5]]},
                          "numberedTables": {"104": [["", "", "AM_ALU", "SW", "WE"]]}}]})");
    CPO_QV* obj = Find(kLowboard);
    // A table is an array of rows and a row is an array of cells. The middle row is empty on
    // purpose: it has to keep its number, otherwise "x" would move from row 2 to row 1.
    CQxStringDataTable* group = obj->GetTableContainer()->GetTablePointer("POGroup");
    ASSERT_EQ(group->GetRowCount(), 3);
    // The column comes first, then the row. (1, 0) is the second cell of the first row, "SELF";
    // read the other way round it would hit the empty row and return the default "?".
    EXPECT_EQ(group->GetString(1, 0, "?"), "SELF");
    EXPECT_EQ(group->GetRow(1).size(), 0);
    // Column 1 of row 2 is the plan's number 12, and column 2 of the same row is 0.5. Both are
    // read back as numbers.
    EXPECT_EQ(group->GetLong(1, 2, 0), 12);
    EXPECT_DOUBLE_EQ(group->GetDouble(2, 2, 0.0), 0.5);
    // Numbered tables sit in a container of their own and are looked up by number, so the plan's
    // key "104" has to be converted to 104. A named table called "104" would not satisfy this
    // check.
    CQxStringDataTable* colours = obj->GetTableContainerNumbered()->GetTable(104);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->GetString(2, 0, ""), "AM_ALU");
}

TEST_F(PlanLoadTest, StoredRunCountLinkedFlagAndAssemblyOverrideReachTheHost) {
    Load(R"({"objects": [
        {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141, "runCount": 4, "linked": true,
         "assembly": {"FN_ZELVARO_INIT_DX_D": 630.0, "7900879": 2}},
        {"guid": "{00000000-0000-0000-0000-0000000000A2}", "class": 7900155, "longs": {"10541": 6}},
        {"guid": "{00000000-0000-0000-0000-0000000000A3}", "class": 7900100}]})");
    CPO_QV* lowboard = Find(kLowboard);
    // The lowboard's count comes from the plan member "runCount".
    EXPECT_EQ(lowboard->RunCounterGetCount(), 4);
    // This object has no "runCount" in the plan; its 6 comes from the long property 10541. A
    // stored count can therefore reach the host by either way.
    EXPECT_EQ(Find(kVeska)->RunCounterGetCount(), 6);
    EXPECT_TRUE(lowboard->LinkedPO_IsThisPOLinked());
    EXPECT_FALSE(Find(kCarcass)->LinkedPO_IsThisPOLinked());
    // Values under "assembly" answer ordinary feature reads of either type, with feature names as
    // well as numeric texts such as "7900879" as keys.
    EXPECT_DOUBLE_EQ(lowboard->F_GD("FN_ZELVARO_INIT_DX_D", 0.0), 630.0);
    EXPECT_EQ(lowboard->F_GL("7900879", 0), 2);
    // The assembly value is visible through F_GD but is not stored among the object's own
    // features. If the loader wrote it there, the read above would still pass and only this line
    // would fail.
    EXPECT_FALSE(lowboard->FeatureExistsFeatureLocal("FN_ZELVARO_INIT_DX_D"));
}

TEST_F(PlanLoadTest, ChildrenHostObjectsAndPlanningGroupsLandInTheirTrees) {
    Load(R"({"scene": {"strings": {"7900863": "QMPNL"}, "features": {"FN_QV_PLANTYPE_CONSTR_TYPE_S": "FQ1"}},
             "objects": [
               {"guid": "{00000000-0000-0000-0000-0000000000C0}", "class": 30012, "children": [
                 {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141, "pos": [0, 0, 0]},
                 {"guid": "{00000000-0000-0000-0000-0000000000A2}", "class": 7900155, "pos": [1260, 0, 0]}]},
               {"guid": "{00000000-0000-0000-0000-0000000000F0}", "host": "wall", "dim": [4000, 100, 2500]}],
             "management": [{"class": 100020, "longs": {"2000": 1},
                             "strings": {"2001": "{00000000-0000-0000-0000-0000000000A1}"}}]})");
    CPO_QV* master = Find("{00000000-0000-0000-0000-0000000000C0}");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetClassID(), 30012);
    // Both products are nested under the 30012 object in the plan, so their parent has to be that
    // same object and not the scene root.
    EXPECT_EQ(Find(kLowboard)->GetParentLO(), master);
    EXPECT_EQ(Find(kVeska)->GetParentLO(), master);

    std::vector<std::string> walk;
    for (CPO_QV* obj : Host().AllObjects()) {
        walk.push_back(obj->GetGUID());
    }
    // The walk goes depth first in plan order: a parent, then its children, then the next
    // top-level object. The planning object from "management" must not appear in it, because it
    // hangs under a different root.
    EXPECT_EQ(walk, (std::vector<std::string>{"{00000000-0000-0000-0000-0000000000C0}", kLowboard, kVeska,
                                              "{00000000-0000-0000-0000-0000000000F0}"}));

    // Planning objects become children of the management object. Its child count is exactly 1
    // here, so nothing from "objects" may end up there.
    CPO_QV* management = ClTools::PointerGetVerwaltungsObjekt();
    ASSERT_EQ(management->GetChildCount(), 1);
    EXPECT_EQ(management->GetChild(0)->GetClassID(), 100020);
    EXPECT_EQ(management->GetChild(0)->GetStringLocal(2001), kLowboard);
    EXPECT_EQ(Host().Scene()->GetStringLocal(7900863), "QMPNL");
    // The lowboard has no such feature in the plan. The value is set on the scene, so this read
    // shows that a lookup on an object falls back to the scene's features.
    EXPECT_EQ(Find(kLowboard)->F_GS("FN_QV_PLANTYPE_CONSTR_TYPE_S", ""), "FQ1");
}

// One plan that must be refused, and where and why. The name becomes part of the test name, so it
// has to be unique and may hold only letters and digits.
struct BadPlan {
    const char* name;
    const char* text;
    // A JSON Pointer to the faulty value, empty when the document as a whole is at fault. Array
    // elements count from 0, and a slash within a name is written ~1, so the cell in table "A/B"
    // is found under /objects/0/tables/A~1B/0/1.
    const char* place;
    const char* message;  // a part of the message
};

// Names the case in test listings.
void PrintTo(const BadPlan& c, std::ostream* os) {
    *os << c.name;
}

// Takes over the plug-in loading and the resets of PlanLoadTest. As a test suite of its own it
// loads and unloads the plug-in once more for its cases.
class PlanRejectTest : public PlanLoadTest, public ::testing::WithParamInterface<BadPlan> {};

// A refused plan has to be undone completely: objects, management children, scene values and
// events. The cases that start with valid content give these checks their force, because there
// something was already built when the fault was met.
TEST_P(PlanRejectTest, NamesFileAndPlaceAndLeavesTheSceneEmpty) {
    LoadError error;
    EXPECT_FALSE(Host().LoadPlanText(GetParam().text, "case.json", &error));
    EXPECT_EQ(error.file, "case.json");
    EXPECT_EQ(error.place, GetParam().place);
    EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
    EXPECT_TRUE(Host().AllObjects().empty());
    EXPECT_EQ(ClTools::PointerGetVerwaltungsObjekt()->GetChildCount(), 0);
    // 7900863 is the string that the SCENE fragment sets. It would still exist if the loader
    // removed the objects but forgot the scene's own values.
    EXPECT_FALSE(Host().Scene()->ExistsStringLocal(7900863));
    EXPECT_EQ(Host().PlanEventCount(), 0u);
}

// Every case that gets past the scene leaves scene values and objects behind it that must be gone again.
#define SCENE R"("scene": {"strings": {"7900863": "QMPNL"}}, )"
// Fragments are macros because the compiler joins only adjacent literals. SCENE ends in a comma
// and goes right after the opening brace. GOOD is a complete object with a child, so a faulty
// object placed after it is reported at /objects/1.
#define GOOD R"({"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141, "children": [{"class": 30016}]})"
// Holds the JSON quotes as well as the GUID, so it can stand directly as a value, and it names the
// object that GOOD creates.
#define A1 R"("{00000000-0000-0000-0000-0000000000A1}")"

// Event faults are found while loading, since the test never replays anything. That includes an
// event on an object whose parent an earlier event deletes: deleting C0 takes its child A1 along,
// so the later run of A1 is refused. Places have to be counted exactly: in {"objects": [} the
// stray brace is the 14th character, hence column 14. Number cases use 3000000000 because it lies
// above 2147483647, the top of the host's long range.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlanRejectTest,
    ::testing::Values(
        BadPlan{"BadJson", "{\"objects\": [}", "", "malformed JSON at line 1, column 14"},
        BadPlan{"NotAnObject", "[]", "", "expected an object"},
        BadPlan{"UnknownTopMember", R"({"objekts": []})", "/objekts", "unknown member"},
        // Members are read in the order of their names, whatever their order in the text.
        BadPlan{"FirstUnknownMemberByName", R"({"objects": [{"zz": 1, "class": 7900141, "aa": 2}]})", "/objects/0/aa",
                "unknown member"},
        BadPlan{"MemberGivenTwice", R"({"objects": [{"class": 7900141, "longs": {}, "class": 7900141}]})",
                "/objects/0/class", "given twice"},
        // A name given twice is found also with an inner object between the two, and among many names.
        BadPlan{"MemberGivenTwiceAroundAnInnerObject",
                R"({"objects": [{"class": 7900141, "longs": {"10520": 1}, "longs": {}}]})",
                "/objects/0/longs", "given twice"},
        BadPlan{"MemberGivenTwiceAmongManyNames",
                R"({"objects": [{"class": 7900141, "longs": {"1": 1, "2": 1, "3": 1, "4": 1, "5": 1, "6": 1, "7": 1,
                                 "8": 1, "9": 1, "10": 1, "11": 1, "12": 1, "13": 1, "5": 2}}]})",
                "/objects/0/longs/5", "given twice"},
        BadPlan{"UnknownObjectMember", "{" SCENE R"("objects": [)" GOOD R"(, {"class": 7900141, "dims": [1, 2, 3]}]})",
                "/objects/1/dims", "unknown member"},
        BadPlan{"DimNotAnArray", "{" SCENE R"("objects": [)" GOOD R"(, {"class": 7900141, "dim": "630"}]})",
                "/objects/1/dim", "three numbers"},
        BadPlan{"DimElementNotANumber", R"({"objects": [{"class": 7900141, "dim": [630, "450", 420]}]})",
                "/objects/0/dim/1", "expected a number"},
        BadPlan{"LongBeyondHostRange", R"({"objects": [{"class": 7900141, "longs": {"10520": 3000000000}}]})",
                "/objects/0/longs/10520", "-2147483648 to 2147483647"},
        BadPlan{"PropertyIdNotNumeric", R"({"objects": [{"class": 7900141, "strings": {"10500a": "TARVO"}}]})",
                "/objects/0/strings/10500a", "numeric id"},
        BadPlan{"UnknownClassId", "{" SCENE R"("objects": [)" GOOD R"(, {"class": 7900169}]})", "/objects/1/class",
                "7900169"},
        BadPlan{"ClassAndHost", R"({"objects": [{"class": 7900141, "host": "wall"}]})", "/objects/0", "both"},
        BadPlan{"NeitherClassNorHost", R"({"objects": [{"dim": [1, 2, 3]}]})", "/objects/0", "missing"},
        BadPlan{"UnknownHostKind", R"({"objects": [{"host": "window"}]})", "/objects/0/host", "\"wall\""},
        BadPlan{"MalformedGuid", R"({"objects": [{"guid": "{a001}", "class": 7900141}]})", "/objects/0/guid",
                "GUID of the form"},
        BadPlan{"DuplicateGuidInChild",
                "{" SCENE R"("objects": [)" GOOD
                R"(, {"class": 30012, "children": [
                        {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900155}]}]})",
                "/objects/1/children/0/guid", "already used at /objects/0"},
        BadPlan{"DuplicateGuidOfDeeplyNestedObject",
                "{" SCENE R"("objects": [{"class": 30012, "children": [{"class": 30016}, {"class": 30012, "children": [
                        {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141}]}]}],
                    "generatedParts": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 30012}]})",
                "/generatedParts/0/guid", "; already used at /objects/0/children/1/children/0"},
        BadPlan{"DuplicateGuidInManagement",
                R"({"objects": [{"class": 30012}], "management": [
                        {"guid": "{00000000-0000-0000-0000-0000000000B1}", "class": 100020},
                        {"guid": "{00000000-0000-0000-0000-0000000000B1}", "class": 100020}]})",
                "/management/1/guid", "; already used at /management/0"},
        // An object without a GUID gets the next one the host gives out; the plan cannot name it for another.
        BadPlan{"GuidTheHostGaveAnEarlierObject",
                R"({"objects": [{"class": 30012},
                        {"guid": "{00000000-0000-0000-0000-000000000001}", "class": 30012}]})",
                "/objects/1/guid", "; already used at /objects/0"},
        BadPlan{"GuidOfTheSceneRoot",
                R"({"objects": [{"guid": "{00000000-0000-0000-0001-000000000000}", "class": 30012}]})",
                "/objects/0/guid", "already used by an object the stand-in made"},
        BadPlan{"FeatureOfNoType", R"({"objects": [{"class": 7900141, "features": {"FN_X_L": true}}]})",
                "/objects/0/features/FN_X_L", "expected a text or a number"},
        BadPlan{"ExplicitFeatureWithWrongValue",
                R"({"objects": [{"class": 7900141, "features": {"FN_X_D": {"type": "double", "value": "2"}}}]})",
                "/objects/0/features/FN_X_D/value", "expected a number"},
        BadPlan{"TableCellNotTextOrNumber",
                R"({"objects": [{"class": 7900141, "tables": {"A/B": [["x", null]]}}]})",
                "/objects/0/tables/A~1B/0/1", "expected a text or a number"},
        BadPlan{"NegativeRunCount", R"({"objects": [{"class": 7900141, "runCount": -1}]})", "/objects/0/runCount",
                "from 0 to"},
        BadPlan{"UnknownEvent",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "recalculate"}, {"do": "explode"}]})",
                "/events/1/do", "unknown event"},
        BadPlan{"EventWithoutObject", "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "run"}]})",
                "/events/0/object", "missing"},
        BadPlan{"EventNamingUnknownGuid",
                "{" SCENE R"("objects": [)" GOOD
                R"(], "events": [{"do": "run", "object": "{00000000-0000-0000-0000-0000000000FF}"}]})",
                "/events/0/object", "no object"},
        BadPlan{"EventNamingObjectDeletedBefore",
                R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000C0}", "class": 30012, "children": [
                                  {"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141}]}],
                    "events": [{"do": "delete", "object": "{00000000-0000-0000-0000-0000000000C0}"},
                               {"do": "run", "object": "{00000000-0000-0000-0000-0000000000A1}"}]})",
                "/events/1/object", "deleted by the earlier event /events/0"},
        BadPlan{"SetWithTwoValues", "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "object": )" A1
                R"(, "id": 5, "long": 1, "text": "x"}]})",
                "/events/0/text", "given beside \"long\""},
        BadPlan{"SetWithoutValue", "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "id": 5}]})",
                "/events/0", "missing the value"},
        BadPlan{"SetPropertyWithoutId",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "object": )" A1 R"(, "long": 1}]})",
                "/events/0/id", "missing"},
        BadPlan{"SetLongWithAFraction",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "id": 5, "long": 2.5}]})",
                "/events/0/long", "-2147483648 to 2147483647"},
        BadPlan{"SetValueOfAPropertyNotALong",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "id": 5, "value": "1"}]})",
                "/events/0/value", "-2147483648 to 2147483647"},
        BadPlan{"SetRemovingAnUnknownType",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "id": 5, "remove": "string"}]})",
                "/events/0/remove", "unknown type \"string\""},
        BadPlan{"SetFeatureOfAnUnknownType",
                "{" SCENE R"("objects": [)" GOOD
                R"(], "events": [{"do": "set", "feature": "F_L", "value": {"type": "bool", "value": 1}}]})",
                "/events/0/value/type", "unknown type \"bool\""},
        BadPlan{"SetFeatureWithAnId",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "set", "feature": "F_L", "id": 5, "value": 1}]})",
                "/events/0/id", "not taken with \"feature\""},
        BadPlan{"SetNamingUnknownGuid",
                "{" SCENE R"("objects": [)" GOOD
                R"(], "events": [{"do": "set", "object": "{00000000-0000-0000-0000-0000000000FF}", "id": 5,
                                  "long": 1}]})",
                "/events/0/object", "no object"},
        BadPlan{"SnapshotWithoutLabel",
                "{" SCENE R"("objects": [)" GOOD R"(], "events": [{"do": "snapshot", "objects": [)" A1 R"(]}]})",
                "/events/0/label", "missing"},
        BadPlan{"SnapshotNamingUnknownGuid",
                "{" SCENE R"("objects": [)" GOOD
                R"(], "events": [{"do": "snapshot", "label": "x", "objects": ["{00000000-0000-0000-0000-0000000000FF}"]}]})",
                "/events/0/objects/0", "no object"},
        BadPlan{"RefusedSlotNotAPair",
                "{" SCENE R"("objects": [)" GOOD R"(, {"class": 7900141, "refusedSlots": [[10, 1], [10]]}]})",
                "/objects/1/refusedSlots/1", "two integers"},
        BadPlan{"RefusedSlotBeyondLongRange",
                "{" SCENE R"("objects": [)" GOOD R"(, {"class": 7900141, "refusedSlots": [[10, 3000000000]]}]})",
                "/objects/1/refusedSlots/0/1", "-2147483648 to 2147483647"}),
    [](const ::testing::TestParamInfo<BadPlan>& info) { return std::string(info.param.name); });

#undef SCENE
#undef GOOD
#undef A1

TEST_F(PlanLoadTest, MissingFileIsNamedInTheError) {
    LoadError error;
    // An unreadable file is reported through the same LoadError as a faulty plan, with the path as
    // the caller gave it.
    EXPECT_FALSE(Host().LoadPlanFile("/no/such/plan.json", &error));
    EXPECT_EQ(error.file, "/no/such/plan.json");
    EXPECT_NE(error.message.find("cannot read"), std::string::npos);
}

// Run counts are checked on walls: host objects whose Run re-runs nothing, so the counts are the cycles' own.
constexpr const char* kWallA = "{00000000-0000-0000-0000-0000000000F1}";
// The second wall is the control: no event but a run of its own names it, so its count shows how
// many full cycles took place.
constexpr const char* kWallB = "{00000000-0000-0000-0000-0000000000F2}";
// This is only the "objects" member, without the braces around the document. Each test adds the
// braces itself and can put an "events" member in between.
constexpr const char* kThreeObjects = R"("objects": [
    {"guid": "{00000000-0000-0000-0000-0000000000F1}", "host": "wall", "dim": [1000, 100, 2500]},
    {"guid": "{00000000-0000-0000-0000-0000000000A2}", "class": 7900155, "pos": [0, -1000, 0]},
    {"guid": "{00000000-0000-0000-0000-0000000000F2}", "host": "wall", "dim": [1000, 100, 2500],
     "pos": [3000, 0, 0]}])";

TEST_F(PlanLoadTest, PlanWithoutEventsIsRecalculatedOnce) {
    Load(std::string("{") + kThreeObjects + "}");
    LoadError error;
    // With no events in the plan, replaying still evaluates the scene, in one full cycle. Each
    // wall therefore ends at exactly 1.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    EXPECT_EQ(Find(kWallA)->RunCounterGetRunCounterThisSession(), 1);
    EXPECT_EQ(Find(kWallB)->RunCounterGetRunCounterThisSession(), 1);
    // Only a lower bound, because a product object, unlike a wall, may be run again within the
    // same cycle.
    EXPECT_GE(Find(kVeska)->RunCounterGetRunCounterThisSession(), 1);
}

TEST_F(PlanLoadTest, EventsReplayInOrderAndAPartialLastCycleIsFollowedByAFullOne) {
    Load(std::string("{") + kThreeObjects + R"(, "events": [
        {"do": "run", "object": "{00000000-0000-0000-0000-0000000000F1}"},
        {"do": "delete", "object": "{00000000-0000-0000-0000-0000000000A2}"}]})");
    // Counts the events written in the plan. The closing cycle that the replay adds is not one of
    // them.
    EXPECT_EQ(Host().PlanEventCount(), 2u);
    EXPECT_NE(Find(kVeska), nullptr);  // loading replays nothing
    LoadError error;
    // The last event is a delete, which does not evaluate the whole scene, so the replay adds a
    // full cycle. Wall B ends at 1, which shows that neither the run of wall A nor the delete
    // evaluated it.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    EXPECT_EQ(Find(kVeska), nullptr);
    EXPECT_EQ(Find(kWallA)->RunCounterGetRunCounterThisSession(), 2);  // its run, then the closing cycle
    EXPECT_EQ(Find(kWallB)->RunCounterGetRunCounterThisSession(), 1);  // the closing cycle only
}

TEST_F(PlanLoadTest, DeletingTwoPanelCarcassesAfterAWidthDragReplays) {
    // The destructor of a panel carcass searches the scene and reads every object found: the second one's search
    // comes after the first deletion, its generated line's removal and the second carcass's parts are gone.
    Load(R"({"objects": [
        {"guid": "{00000000-0000-0000-0000-0000000000C1}", "class": 7900112, "dim": [630, 450, 400],
         "strings": {"10500": "KORP", "7900654": "ZU0001"}},
        {"guid": "{00000000-0000-0000-0000-0000000000C2}", "class": 7900112, "dim": [630, 450, 400], "pos": [1000, 0, 0],
         "strings": {"10500": "KORP", "7900654": "ZU0001"}}],
      "events": [
        {"do": "recalculate"},
        {"do": "drag", "object": "{00000000-0000-0000-0000-0000000000C1}", "pickCode": 3004, "gear": [100, 1],
         "steps": [[0, 0, 0], [0, 0, 0]]},
        {"do": "delete", "object": "{00000000-0000-0000-0000-0000000000C1}"},
        {"do": "delete", "object": "{00000000-0000-0000-0000-0000000000C2}"}]})");
    LoadError error;
    // The order of events matters: the first cycle and the drag have to come before the deletions,
    // so that the carcasses are deleted in an evaluated scene. Getting through the second deletion
    // is the main point of this test.
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    const std::vector<CPO_QV*> left = Host().AllObjects();
    // Searches by class and not by the two GUIDs, so a further carcass that appeared during the
    // replay would be caught too.
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](const CPO_QV* o) { return o->GetClassID() == klasse::BLENDENKORPUS; }));
}

TEST_F(PlanLoadTest, SetEventSetsALongBetweenCyclesWithoutEvaluating) {
    Load(std::string("{") + kThreeObjects + R"(, "events": [
        {"do": "run", "object": "{00000000-0000-0000-0000-0000000000F1}"},
        {"do": "set", "object": "{00000000-0000-0000-0000-0000000000F1}", "id": 7900701, "value": 1}]})");
    LoadError error;
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    // The default passed is 0, so a 1 can only come from the stored property. It also has to
    // survive the closing cycle that follows the set event.
    EXPECT_EQ(Find(kWallA)->GetLongLocal(7900701, 0), 1);
    // A set event evaluates nothing and does not count as a full cycle either. Had it started one,
    // wall B would be at 2; had it counted as one, the closing cycle would be missing and wall B
    // would be at 0.
    EXPECT_EQ(Find(kWallB)->RunCounterGetRunCounterThisSession(), 1) << "the closing cycle only";
}

TEST_F(PlanLoadTest, RecalculateAsLastEventNeedsNoClosingCycle) {
    Load(std::string("{") + kThreeObjects + R"(, "events": [
        {"do": "run", "object": "{00000000-0000-0000-0000-0000000000F2}"}, {"do": "recalculate"}]})");
    LoadError error;
    ASSERT_TRUE(Host().ReplayPlanEvents(&error)) << error.ToString();
    // Wall A is reached only by the recalculate event, and wall B by its own run plus that event.
    // An unneeded closing cycle would raise the counts to 2 and 3.
    EXPECT_EQ(Find(kWallA)->RunCounterGetRunCounterThisSession(), 1);
    EXPECT_EQ(Find(kWallB)->RunCounterGetRunCounterThisSession(), 2);
}

TEST_F(PlanLoadTest, ProgressIsToldPerObjectAndPerEvent) {
    std::vector<std::string> told;
    // Has to be set before Load, because loading already reports progress. The lambda writes into
    // the local vector by reference.
    Host().SetPlanProgress([&](const std::string& stage, std::size_t done, std::size_t total) {
        told.push_back(stage + " " + std::to_string(done) + "/" + std::to_string(total));
    });
    Load(R"({"objects": [{"class": 30012, "children": [{"class": 7900141}]}],
             "management": [{"class": 100020}],
             "events": [{"do": "recalculate"}, {"do": "recalculate"}]})");
    LoadError error;
    ASSERT_TRUE(Host().ReplayPlanEvents(&error));
    // The total covers nested and planning objects too: one top-level object, its child and one
    // management object make 3. Reports start at 1, not at 0. The last event is a full
    // recalculation, so no closing cycle follows.
    EXPECT_EQ(told, (std::vector<std::string>{"loading 1/3", "loading 2/3", "loading 3/3", "replaying 1/2",
                                              "replaying 2/2"}));
}

TEST_F(PlanLoadTest, SceneToJsonWritesTheEvaluatedPlan) {
    Load(R"({"scene": {"strings": {"7900863": "QMPNL"}},
             "objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141,
                          "dim": [1260, 450, 420], "pos": [0, 0, 0],
                          "strings": {"10501": "TQ123", "2000": "first by number"},
                          "features": {"B_S": "x", "A_D": 1.5, "C_L": 7},
                          "tables": {"T": [["a", "b"]]},
                          "children": [{"guid": "{00000000-0000-0000-0000-0000000000B1}", "class": 30000}]}]})");
    Find(kLowboard)->RedBoxAddEntry("27");
    // The same hint is added twice on purpose; the result has to list both entries and not merge
    // them.
    Find(kLowboard)->RedBoxAddEntry("27");
    const std::string text = Host().SceneToJson();
    // Writing must not change the scene, and its order has to be stable, so two calls in a row
    // give the same text.
    EXPECT_EQ(text, Host().SceneToJson());

    const json doc = json::parse(text);
    ASSERT_EQ(doc.at("objects").size(), 1u);
    const json& o = doc.at("objects")[0];
    EXPECT_EQ(o.at("guid"), kLowboard);
    EXPECT_EQ(o.at("class"), klasse::TARVO_LOWBOARD);
    EXPECT_EQ(o.at("typeText"), "C_ZELVARO_TARVO_LOWBOARD");
    EXPECT_EQ(o.at("manufacturer"), "zelvaro");
    EXPECT_EQ(o.at("dim"), json::array({1260.0, 450.0, 420.0}));
    EXPECT_EQ(o.at("strings").at("10501"), "TQ123");
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping;
    // without them the commas inside would split the macro's arguments.
    EXPECT_EQ(o.at("features").at("A_D"), (json{{"type", "double"}, {"value", 1.5}}));
    EXPECT_EQ(o.at("features").at("C_L"), (json{{"type", "long"}, {"value", 7}}));
    EXPECT_EQ(o.at("features").at("B_S"), (json{{"type", "text"}, {"value", "x"}}));
    EXPECT_EQ(o.at("tables").at("T"), json::array({json::array({"a", "b"})}));
    EXPECT_EQ(o.at("hints"), json::array({"27", "27"}));
    EXPECT_NE(std::find(o.at("keys").begin(), o.at("keys").end(), 20100), o.at("keys").end());
    ASSERT_EQ(o.at("children").size(), 1u);
    EXPECT_EQ(o.at("children")[0].at("guid"), "{00000000-0000-0000-0000-0000000000B1}");
    EXPECT_EQ(doc.at("scene").at("strings").at("7900863"), "QMPNL");
    // An empty section is still written, as an empty array, so that readers can rely on the member
    // being there.
    EXPECT_TRUE(doc.at("management").empty());
    EXPECT_TRUE(doc.at("warnings").is_array());

    // Member order is fixed; property ids are ordered by number, not as text.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(text);
    // The plain json type sorts members by name and would hide the written order; ordered_json
    // keeps the order of the text.
    EXPECT_EQ(ordered.at("objects")[0].begin().key(), "guid");
    // Sorted as text, "10501" would come before "2000"; sorted by number, 2000 comes first.
    EXPECT_EQ(ordered.at("objects")[0].at("strings").begin().key(), "2000");
}

// Numbers are typed as the strict reader types them, also where the fast reader would not: "-0" is the integer 0 and
// an integer beyond 64 bits a number (the plan loads).
TEST_F(PlanLoadTest, NumbersAreTypedAsTheStrictReaderTypesThem) {
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141, "longs": {"10520": -0},
                          "tables": {"T": [[5, 1.5, -9223372036854775809, 18446744073709551615]]}}]})");
    const json o = json::parse(Host().SceneToJson()).at("objects")[0];
    EXPECT_EQ(o.at("longs").at("10520"), 0);
    // Table cells read back as text, which shows how each number was typed. -9223372036854775809
    // is one below the 64-bit minimum, so it becomes a double and loses its last digit, ending in
    // 808. 18446744073709551615 is the largest unsigned 64-bit value and stays exact; as a double
    // it would end in 616.
    EXPECT_EQ(o.at("tables").at("T"),
              json::array({json::array({"5", "1.5", "-9223372036854775808", "18446744073709551615"})}));
}

// A result of several megabytes comes in pieces that make up the same text; a sink that refuses a piece stops it.
TEST_F(PlanLoadTest, WriteSceneJsonHandsTheResultOverInPieces) {
    std::string objects;
    for (int i = 0; i < 300; ++i) {
        // 300 objects with 10000 letters each make about 3 MB, enough for more than one piece. The
        // letter changes from object to object, so pieces that were swapped or lost would show up
        // in the comparison.
        objects += std::string(objects.empty() ? "" : ",") + R"({"class": 30000, "strings": {"2000": ")" +
                   std::string(10000, static_cast<char>('a' + i % 26)) + "\"}}";
    }
    Load(R"({"objects": [)" + objects + "]}");
    std::vector<std::string> pieces;
    ASSERT_TRUE(Host().WriteSceneJson([&](std::string_view piece) {
        // Copies the characters, so the test does not depend on the view staying valid after the
        // callback returns.
        pieces.emplace_back(piece);
        return true;
    }));
    EXPECT_GT(pieces.size(), 1u);
    std::string whole;
    for (const std::string& piece : pieces) whole += piece;
    EXPECT_EQ(whole, Host().SceneToJson());

    int offered = 0;
    // The sink accepts the first piece and refuses the second, since ++offered < 2 holds only for
    // 1. The writer has to return false, and a count of exactly 2 shows that it offered nothing
    // after the refusal.
    EXPECT_FALSE(Host().WriteSceneJson([&](std::string_view) { return ++offered < 2; }));
    EXPECT_EQ(offered, 2);
}

// The result is written straight from the objects; it must read exactly as the JSON library's own indented form of
// the same document, also for texts and numbers the library escapes or spells in its own way.
TEST_F(PlanLoadTest, ResultTextIsTheLibrarysIndentedFormForAwkwardTextsAndNumbers) {
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141,
                          "dim": [1260, 450, 420], "pos": [0.1, -0.0, 1e-7], "rot": [0, 0, 1e300],
                          "tables": {"EMPTY": [], "T": [[], ["a\"b", "back\\slash"]]},
                          "children": [{"guid": "{00000000-0000-0000-0000-0000000000B1}", "class": 30000}]}]})");
    CPO_QV* obj = Find(kLowboard);
    // Awkward values are added directly to the object, because a plan text could not carry some of
    // them: raw broken UTF-8 and NaN are not valid JSON.
    obj->AddString(-5, "tab\tnew\nline\u0001 \x7f umlaut \xc3\xa4");
    // 0xc3 opens a two-byte character but a space follows, and 0xff never occurs in UTF-8. Each of
    // them is replaced by U+FFFD, the bytes ef bf bd searched for below.
    obj->AddString(7, "broken \xc3 utf-8 \xff");
    // JSON has no spelling for NaN; the library writes null, and so must the result.
    obj->AddDouble(8, std::numeric_limits<double>::quiet_NaN());
    obj->AddDouble(9, -123456789.125);
    // Whole numbers about the 15 digits up to which the library spells them without an exponent.
    const double wholes[] = {1.0, -7.0, 1260.0, 1e14, 999999999999999.0, -999999999999999.0, 1e15, 4503599627370497.0,
                             1e22, -1e300, 0.5e-320};
    QvLong id = 100;
    for (const double whole : wholes) obj->AddDouble(id++, whole);
    // The lowest 32-bit value serves as id and as value. It is formed by a subtraction because
    // 2147483648 itself does not fit a 32-bit int.
    obj->AddLong(-2147483647 - 1, -2147483647 - 1);
    // Feature names need escaping just as values do, so the name carries quotes and the value a
    // control byte.
    obj->F_SS("key \"quoted\"", "\x1b[31m");
    const std::string text = Host().SceneToJson();
    using ordered_json = nlohmann::ordered_json;
    // The result is parsed and written again by the library with an indent of two, non-ASCII kept
    // and broken UTF-8 replaced; the final newline is the writer's own addition. This proves only
    // the form, since a wrong value would survive the round trip, so the searches below pin down
    // actual contents.
    EXPECT_EQ(text, ordered_json::parse(text).dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n");
    EXPECT_NE(text.find("\"-2147483648\": -2147483648"), std::string::npos);
    EXPECT_NE(text.find("\"8\": null"), std::string::npos);
    EXPECT_NE(text.find("broken \xef\xbf\xbd utf-8 \xef\xbf\xbd"), std::string::npos);
}

// Texts are tested for bytes the library escapes in blocks of different sizes by length (at most 3, 4 to 7, 8 to 15,
// 16 and more with an overlapping last block): a text of every length up to 40 with such a byte at every place, and
// each length without one, must read as the library writes them.
TEST_F(PlanLoadTest, ResultTextEscapesAByteAtAnyPlaceOfATextOfAnyLength) {
    Load(R"({"objects": [{"guid": "{00000000-0000-0000-0000-0000000000A1}", "class": 7900141}]})");
    CPO_QV* obj = Find(kLowboard);
    // A plain array without a terminating zero, so sizeof gives the number of bytes, 6. Not all of
    // them are escaped: 0x7f passes through unchanged, and a lone 0x80 is broken UTF-8 that gets
    // replaced.
    const char awkward[] = {'"', '\\', '\x1f', '\x7f', '\x80', '\n'};
    QvLong id = 1000;
    // Each length n uses n + 1 ids: first the unmarked text, then one text for each place. Length
    // 0 takes 1000, and length 1 takes 1001 for "a" and 1002 for its marked form. The two searches
    // at the end depend on this numbering.
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text(length, 'a');
        for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + i % 26);
        obj->AddString(id++, text);
        for (std::size_t at = 0; at < length; ++at) {
            std::string marked = text;
            // The byte depends on length plus place, so the same place gets a different byte at
            // the next length. For length 1 and place 0 the index is 1, the backslash expected
            // under id 1002.
            marked[at] = awkward[(length + at) % sizeof awkward];
            obj->AddString(id++, marked);
        }
    }
    const std::string result = Host().SceneToJson();
    using ordered_json = nlohmann::ordered_json;
    EXPECT_EQ(result, ordered_json::parse(result).dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n");
    EXPECT_NE(result.find("\"1001\": \"a\""), std::string::npos);
    EXPECT_NE(result.find("\"1002\": \"\\\\\""), std::string::npos) << "a backslash alone, escaped";
}

}  // namespace
}  // namespace atrivo::testing
