// The shared rules of the master base Run from the media and print themes: the print back view, the TV-holder
// placeability graphic and the gate of the automatic cable passages.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
namespace {

// One catalogue serves the back view and the graphic tests. "TVP" has only the switch constant;
// "BV" and "NOBV" have only the print setting, as 1 and 0. Some cases use a program called
// "OTHER", which must stay absent here because it stands for a program without any entry.
constexpr const char* kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S": [ { "program": "TVP", "keys": ["", ""], "value": "TVH-CAT" } ]
  },
  "programSettings": { "BV":   { "PROGINFO_ZELVARO_PRINT_BACKVIEW_L": 1 },
                       "NOBV": { "PROGINFO_ZELVARO_PRINT_BACKVIEW_L": 0 } }
})";

constexpr QvLong kPrintBackView = 13260;

// The parameterised fixtures below derive from this one, so each case starts on its own fixture
// object with the catalogue loaded anew.
class SharedRulesTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }
};

// ----- back view --------------------------------------------------------------------------------------------------

struct BackViewCase {
    const char* name;
    // The setting is looked up through this program, the caller's. The marked elements are given
    // no program of their own in the test.
    const char* callerProgram;
    bool dividerMarked;    // marked element with a room divider
    bool plainMarked;      // marked element without one, which had a back view before
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be reported as a dump of the struct's bytes.
void PrintTo(const BackViewCase& c, std::ostream* os) { *os << c.name; }

class BackViewTest : public SharedRulesTest, public testing::WithParamInterface<BackViewCase> {};

// With the setting on, the rule works in both directions: the element with a divider gains the
// value 1 and the one without loses the value it had. With the setting at 0 or missing nothing is
// touched, so the old value survives and no new one appears.
TEST_P(BackViewTest, MarkedElementsGetTheBackViewExactlyWhileTheyCarryARoomDivider) {
    CPO_QV* caller = Programmed(klasse::KORPUS, nullptr, GetParam().callerProgram);
    CPO_QV* withDivider = Programmed(klasse::BLENDENKORPUS, Programmed(klasse::KORPUS));  // found below another object too
    withDivider->AddLong(PID_ROOM_DIVIDER, 1);
    CPO_QV* withoutDivider = Programmed(klasse::BLENDENKORPUS);
    // The value is planted beforehand so that its removal can be observed; on an element that
    // never had it, "removed" and "never written" would look alike.
    withoutDivider->AddLong(kPrintBackView, 1);
    // This element has a room divider too, but is created as KORPUS like the caller, not as
    // BLENDENKORPUS. It shows that the divider alone is not enough.
    CPO_QV* unmarked = Programmed(klasse::KORPUS);
    unmarked->AddLong(PID_ROOM_DIVIDER, 1);

    Util().SetBackViewIfNecessary(caller);

    // Existence and value are checked separately, since the default 0 in the next check would hide
    // the difference between a missing key and a stored 0.
    EXPECT_EQ(withDivider->ExistsLongLocal(kPrintBackView), GetParam().dividerMarked);
    EXPECT_EQ(withDivider->GetLongLocal(kPrintBackView, 0), GetParam().dividerMarked ? 1 : 0);
    EXPECT_EQ(withoutDivider->ExistsLongLocal(kPrintBackView), GetParam().plainMarked);
    EXPECT_FALSE(unmarked->ExistsLongLocal(kPrintBackView)) << "only elements carrying the key 7900623 count";
}

// The lambda turns the name field into the test's name suffix. GoogleTest accepts only letters,
// digits and underscores there, and each name must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Settings, BackViewTest,
                         testing::Values(BackViewCase{"SettingOn", "BV", true, false},
                                         BackViewCase{"SettingOff", "NOBV", false, true},
                                         BackViewCase{"SettingMissing", "OTHER", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same rule, now reached through the dispatch of a master instead of a direct call. The
// divider is not a child of that master, so the run has to find it elsewhere in the scene.
TEST_F(SharedRulesTest, TheMasterBaseRunSetsTheBackViewOfARoomDivider) {
    CPO_QV* master = Programmed(klasse::KORPUS, nullptr, "BV");
    CPO_QV* divider = Programmed(klasse::BLENDENKORPUS);
    divider->AddLong(PID_ROOM_DIVIDER, 1);

    Host().Dispatch(master);

    EXPECT_EQ(divider->GetLongLocal(kPrintBackView, 0), 1);
}

// ----- TV-holder placeability graphic -----------------------------------------------------------------------------

struct GraphicCase {
    const char* name;
    const char* program;  // "TVP" has the catalogue switch
    const char* ownValue;
    const char* graphicId;  // "" = no graphic
};

void PrintTo(const GraphicCase& c, std::ostream* os) { *os << c.name; }

class PlaceabilityGraphicTest : public SharedRulesTest, public testing::WithParamInterface<GraphicCase> {};

// For program "TVP" the catalogue alone gives "TVH-CAT"; once the master has "TVH-OWN" that value
// is used instead. For "OTHER" the master's own value is enough, and without it no child is
// created.
TEST_P(PlaceabilityGraphicTest, TheMastersOwnValueWinsOverTheCatalogueAndNothingIsLaidWithoutEither) {
    CPO_QV* master = Programmed(klasse::KORPUS, nullptr, GetParam().program, {1260, 450, 420});
    // The position is away from the origin so that a graphic left at the scene's origin would fail
    // the corner comparisons below.
    master->SetPos(100, 50, 20);
    // The switch is written only for a non-empty value, so the catalogue cases run on a master
    // that does not have it at all.
    if (*GetParam().ownValue) master->F_SS("FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S", GetParam().ownValue);

    Util().SetzeTVHalterOptionen(master);

    if (!*GetParam().graphicId) {
        EXPECT_EQ(master->GetChildCount(), 0);
        return;
    }
    // A fatal assertion, because the next line fetches the child and everything after it
    // dereferences the pointer.
    ASSERT_EQ(master->GetChildCount(), 1);
    CPO_QV* graphic = master->GetChild(0);
    EXPECT_EQ(graphic->GetClassID(), HOST_KIND_GEOMETRY_CHILD);
    EXPECT_EQ(graphic->GetLOName(), "_global");
    EXPECT_EQ(graphic->GetStringLocal(1000), GetParam().graphicId);
    // Two corners are compared instead of position and dimensions: both agree only if the origin
    // and the extent match.
    EXPECT_EQ(graphic->GetP1w(), master->GetP1w());
    EXPECT_EQ(graphic->GetP7w(), master->GetP7w()) << "the master's size, at its origin, not turned";
}

INSTANTIATE_TEST_SUITE_P(Values, PlaceabilityGraphicTest,
                         testing::Values(GraphicCase{"CatalogueValue", "TVP", "", "TVH-CAT"},
                                         GraphicCase{"OwnValueWins", "TVP", "TVH-OWN", "TVH-OWN"},
                                         GraphicCase{"OwnValueAlone", "OTHER", "TVH-OWN", "TVH-OWN"},
                                         GraphicCase{"NeitherLaysNothing", "OTHER", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second call must update the existing graphic, not add another or replace it. Both inputs
// change in between: the size, and the value, which moves from the catalogue's to the master's
// own.
TEST_F(SharedRulesTest, PlaceabilityGraphicIsReusedAndFollowsTheMastersSize) {
    CPO_QV* master = Programmed(klasse::KORPUS, nullptr, "TVP", {1260, 450, 420});
    Util().SetzeTVHalterOptionen(master);
    CPO_QV* first = ChildInSlot(master, 99, 0);
    ASSERT_NE(first, nullptr);
    // All three dimensions change, so a graphic that kept any of the old ones would miss the
    // master's far corner.
    master->SetDim(630, 380, 315);
    master->F_SS("FN_ZELVARO_TV_HALTER_PLATZIERBAR_ID_S", "TVH-OWN");
    Util().SetzeTVHalterOptionen(master);

    ASSERT_EQ(master->GetChildCount(), 1);
    CPO_QV* graphic = master->GetChild(0);
    // Comparing pointers together with the child count of 1 rules out both a second graphic and
    // one created under another object.
    EXPECT_EQ(graphic, first) << "found again in its slot (99, 0)";
    EXPECT_EQ(graphic->GetStringLocal(1000), "TVH-OWN");
    EXPECT_EQ(graphic->GetP7w(), master->GetP7w());
}

// ----- cable passage gate -----------------------------------------------------------------------------------------

struct PassageGateCase {
    const char* name;
    bool drillingProperty;  // the top object holds a cable-drilling property object
    const char* constructionType;
    const char* depthClass;
};

void PrintTo(const PassageGateCase& c, std::ostream* os) { *os << c.name; }

class PassageGateTest : public SharedRulesTest, public testing::WithParamInterface<PassageGateCase> {};

// Without automatic passages under the top object the gate writes nothing, whichever way it ends.
TEST_P(PassageGateTest, GateNeverFailsAndWritesNothing) {
    // The inputs are spread over two levels: the depth class is written to the top object, the
    // construction type to the master below it.
    CPO_QV* top = Programmed(klasse::KORPUS);
    top->F_SS("FN_ZELVARO_ELEMENTTIEFE_S", GetParam().depthClass);
    CPO_QV* master = Programmed(klasse::KORPUS, top);
    master->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", GetParam().constructionType);
    // The property object is created below the master, which itself hangs under the top object.
    if (GetParam().drillingProperty) Programmed(klasse::EIGENSCH_DURCHLASSBOHRUNG, master);
    // Taken after the whole set-up, so the comparison at the end shows only what the gate itself
    // changed, anywhere in the scene.
    const std::string before = Host().SceneToJson();

    EXPECT_NO_THROW(Util().KabeldurchlassAutomatikDurchfuehren(master));

    EXPECT_EQ(Host().SceneToJson(), before);
}

// The cases vary the property object, the construction type and the depth class, including an
// empty one. All of them share one expectation, so a new case needs only a row here.
INSTANTIATE_TEST_SUITE_P(Cases, PassageGateTest,
                         testing::Values(PassageGateCase{"NoDrillingProperty", false, "", "525"},
                                         PassageGateCase{"PlannableFronts", true, "Korpus_Fronten_planbar", "525"},
                                         PassageGateCase{"Depth356", true, "", "356"},
                                         PassageGateCase{"Depth384", true, "", "384"},
                                         PassageGateCase{"Depth497", true, "", "497"},
                                         PassageGateCase{"Depth525", true, "", "525"},
                                         PassageGateCase{"NoDepthClass", true, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pipeline_test
