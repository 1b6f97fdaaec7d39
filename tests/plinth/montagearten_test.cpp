// Mounting methods of the OEM, project and FALVE ranges: set-up option text, base-type strings, the mounting
// graphic and where it hangs, the surcharge positions with price and order text, the FALVE bridge rows and frame,
// the hints, and the connecting-foot check.
#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace plinth_test {

using namespace atrivo::test;
namespace {

// Second store of the base type; ExpectStoredType wants it equal to PID_BASE_TYPE, so a mounting
// method has to write both.
constexpr QvLong kMountingBaseType = 7900880;
constexpr QvLong kFrameMounting = 7900886;
// The FALVE frame compares this with the element's own depth: 600 against 450 raises hint 81,
// 450.0005 against 450 does not.
constexpr QvLong kDepthMax = 10508;
constexpr QvLong kPrice = 10793;
// Surcharge positions carry the GUID of the element they belong to under this id.
constexpr QvLong kOwnerGuid = 11580;
// Plinth height handed to the mounting calls; a lowered graphic therefore hangs at -60, the others
// at 0.
constexpr double kPlinth = 60.0;
const char* const kPlinthHeightFeature = "FN_ZELVARO_KORPUS_SOCKELHOEHE_D";
const char* const kSetBackFeature = "FN_ZELVARO_SOCKEL_OFFSET_DY_D";

// The gaps in this catalogue matter as much as its rows. OEMX prices edge feet in AM_SW alone, so
// AM_ALU finds no article, and it has no FRAME graphic, so the keyword itself becomes the label.
// The BRIDGE rows split by width: 600 gives BR-S, 1200 and 1800 give BR-L, and 6000 lies beyond
// the last row. FRAME_WH is limited to heights up to 500. The value 1 under AM_FREI frees project
// edge feet and frames from the colour surcharge. A row added here can change what a test expects.
const char* const kMountingCatalogue = R"({
  "manufacturer": "zelvaro",
  "options": {
    "OEMX": { "504": { "id": 7950504 }, "506": { "id": 7950506 }, "568": { "id": 7950568 } },
    "PROJ": { "504": { "id": 7950504 }, "506": { "id": 7950506 }, "568": { "id": 7950568 } },
    "FALV": { "504": { "id": 7950504 }, "506": { "id": 7950506 }, "568": { "id": 7950568 } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["EDGEFUSS", "AM_FREI"], "value": 1 },
                                         { "keys": ["FRAME", "AM_FREI"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["AUFSTELLART_WH", "FQ1"], "value": "OEM-WH-GRAFIK" },
                                         { "keys": ["AUFSTELLART_FUSSGLEITER", "FQ1"], "value": "OEM-FG-GRAFIK" } ]
  },
  "rangeTables": {
    "OEMX-aufpreise": [
      { "row": "EDGEFUSS", "ranges": [null, null, null], "value": "OEM-EF-GRAFIK" },
      { "row": "VERBINDUNGSFUSS_EDGEFUSS_LR", "ranges": [null, null, null], "value": "OEM-VF-LR" } ],
    "PROJ-aufpreise": [
      { "row": "EDGEFUSS", "ranges": [null, null, null], "value": "PR-EF-GRAFIK" },
      { "row": "FRAME", "ranges": [null, null, null], "value": "PR-FRAME-GRAFIK" },
      { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" },
      { "row": "FRAME_AUFPREIS", "ranges": [null, null, null], "value": "PR-FRAME" } ],
    "FALV-aufpreise": [
      { "row": "EDGEFUSS", "ranges": [null, null], "value": "FA-EF" },
      { "row": "VERBINDUNGSFUSS_EDGEFUSS_R", "ranges": [null, null], "value": "FA-VF-R" },
      { "row": "VERBINDUNGSFUSS_EDGEFUSS_L", "ranges": [null, null], "value": "FA-VF-L" },
      { "row": "ALUFUSS", "ranges": [null, null], "value": "FA-AF" },
      { "row": "SOCKEL", "ranges": [null, null], "value": "FA-SO" },
      { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" },
      { "row": "BRIDGE", "ranges": [[0, 1000], null], "value": "BR-S" },
      { "row": "BRIDGE", "ranges": [[1000.5, 5000], null], "value": "BR-L" },
      { "row": "WH", "ranges": [null, null], "value": "FA-WH" },
      { "row": "FRAME_WH", "ranges": [null, null, [0, 500]], "value": "FRAME+WH" } ]
  },
  "tables": { "OEMX-aufpreise2": { "keyColumns": 3, "rows": [ ["EDGEFUSS", "*", "AM_SW", "OEM-EF"],
                                                             ["WH", "FQ1", "*", "OEM-WH"],
                                                             ["FUSSGLEITER", "*", "*", "OEM-FG"] ] } },
  "articles": {
    "OEMX": { "OEM-EF": { "prices": { "1": 120.0 } }, "OEM-WH": { "prices": { "1": 45.0 } },
              "OEM-FG": { "prices": { "1": 20.0 } } },
    "PROJ": { "SO-WF": { "prices": { "1": 35.0 } }, "PR-FRAME": { "prices": { "1": 250.0 } } },
    "FALV": { "SO-WF": { "prices": { "1": 35.0 } }, "BR-L": { "prices": { "1": 300.0 } },
              "BR-S": { "prices": { "1": 120.0 } } } },
  "texts": {
    "finish": { "7950504#EDGEFUSS": "Edgefüße", "7950504#WH": "wandhängend", "7950504#FUSSGLEITER": "Gleiter",
                "7950504#FRAME": "Kufengestell", "7950504#ALUFUSS": "Alufüße",
                "AM_SW": "Schwarz", "AM_ALU": "Aluminium", "AM_FREI": "Frei" },
    "finish-groups": { "7950506": "Sockelfarbe" },
    "zelvaro-global": { "txtOberflaeche": "Oberfläche", "txt_JA": "ja" } }
})";

// Elements come from Make or Falve, a mounting method runs on them, and the results are read back
// from child slots, option strings, features and hints. Tests that depend on neighbours refresh or
// write the side rows before the mounting call.
class MontageartenTest : public PlinthTest {
protected:
    // The base fixture goes first, so nothing it sets up can follow the loading of this catalogue.
    void SetUp() override {
        PlinthTest::SetUp();
        LoadCatalogue(kMountingCatalogue);
    }

    // An element of the range's class and program at x, with the plinth execution and the construction type FQ1.
    static CPO_QV* Make(QvLong classId, const std::string& program, double x, const std::string& execution,
                        QvPoint3 dim = {600, 450, 700}) {
        CPO_QV* e = Element(classId, dim, {x, 0, 0});
        e->AddString(10500, program);
        e->AddString(k506, execution);
        // FQ1 is the second key of the AUFSTELLART rows in the switch constants; without it the
        // OEM graphics for WH and FUSSGLEITER would not be found.
        e->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ1");
        return e;
    }
    // The default width of 600 makes elements at x 0, 600 and 1200 touch, which the neighbour and
    // bridge tests rely on.
    static CPO_QV* Falve(double x, const std::string& execution = "AM_SW", QvLong classId = klasse::FALVE_PO_SIDEBOARD,
                         QvPoint3 dim = {600, 450, 700}) {
        return Make(classId, "FALV", x, execution, dim);
    }

    // Null when nothing hangs in the slot, as expected of bridge followers and of the FALVE frame.
    static CPO_QV* Graphic(CPO_QV* e) { return ChildInSlot(e, 184, 147); }
    // The fallback lies far from the expected 0 and -60, so an absent graphic fails the comparison
    // instead of crashing the test.
    static double GraphicZ(CPO_QV* e) { return Graphic(e) != nullptr ? Graphic(e)->GetPosZ() : 99999.0; }

    // What every mounting method writes last.
    static void ExpectStoredType(const CPO_QV* e, const std::string& type, double plinth) {
        EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), type);
        EXPECT_EQ(e->GetStringLocal(kMountingBaseType, ""), type);
        // The fallback of -1 keeps an unwritten feature apart from a real plinth height.
        EXPECT_DOUBLE_EQ(e->F_GD(kPlinthHeightFeature, -1.0), plinth);
    }
};

// Each keyword runs on a lone element. The lowerGeometry flag decides the height for EDGEFUSS and
// FRAME: -60 with it, 0 without. WH stays at 0 although the flag is set, and FUSSGLEITER goes to
// -60 although it is not.
TEST_F(MontageartenTest, OemMethodsByKeyword) {
    struct Case {
        const char* method;
        bool lowerGeometry;
        std::string execution;
        std::string label;
        double z;
        // Full text with the price when an article is found, otherwise the bare keyword, even for
        // FRAME, which has a text of its own in the catalogue.
        std::string option504;
        std::string article;
        // Whether option 506 is still a key afterwards: EDGEFUSS keeps it, with or without an
        // article, while the other keywords take it away.
        bool plinthKey;
    };
    const Case cases[] = {
        {"WH", true, "AM_SW", "OEM-WH-GRAFIK", 0, "wandhängend (45,-)", "OEM-WH", false},
        {"FUSSGLEITER", false, "AM_SW", "OEM-FG-GRAFIK", -kPlinth, "Gleiter (20,-)", "OEM-FG", false},
        {"EDGEFUSS", false, "AM_SW", "OEM-EF-GRAFIK", 0, "Edgefüße, Oberfläche: Schwarz (120,-)", "OEM-EF", true},
        {"EDGEFUSS", true, "AM_SW", "OEM-EF-GRAFIK", -kPlinth, "Edgefüße, Oberfläche: Schwarz (120,-)", "OEM-EF",
         true},
        {"EDGEFUSS", true, "AM_ALU", "OEM-EF-GRAFIK", -kPlinth, "EDGEFUSS", "<none>", true},
        {"FRAME", true, "AM_SW", "FRAME", -kPlinth, "FRAME", "<none>", false},
        {"FRAME", false, "AM_SW", "FRAME", 0, "FRAME", "<none>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.lowerGeometry ? " lowered" : " at 0") + " " + c.execution);
        // Removes the element of the previous case, which would otherwise stand in the same place
        // as the new one.
        Host().ResetScene();
        CPO_QV* e = Make(klasse::OEMX_PO_LOWBOARD, "OEMX", 0, c.execution);
        // Set beforehand so that its removal by WH, FUSSGLEITER and FRAME becomes visible.
        e->AddKey(k506);
        Util().CreateOEMMountingMethod(e, c.method, kPlinth, c.lowerGeometry, true);
        EXPECT_EQ(Label(Graphic(e)), c.label);
        EXPECT_DOUBLE_EQ(GraphicZ(e), c.z);
        EXPECT_EQ(Option504(e), c.option504);
        const CPO_QV* position = ChildInSlot(e, 80, 60);
        EXPECT_EQ(Article(position), c.article);
        // The cases without a surcharge need not have a position, so the owner is compared where
        // there is one.
        if (position != nullptr) {
            EXPECT_EQ(position->GetStringLocal(kOwnerGuid, ""), e->GetGUID());
        }
        EXPECT_EQ(e->IfIsKey(k506), c.plinthKey);
        ExpectStoredType(e, c.method, kPlinth);
    }
}

// The middle element has an equal neighbour on both sides, so the check finds a connection left
// and right. With the flag the graphic comes from the VERBINDUNGSFUSS_EDGEFUSS_LR row, without it
// from the plain EDGEFUSS row; the flag thus governs the graphic, not the check.
TEST_F(MontageartenTest, OemEdgeFeetTakeTheConnectingRowOnlyWhenAskedTo) {
    for (const bool connectingFeet : {true, false}) {
        SCOPED_TRACE(connectingFeet);
        Host().ResetScene();
        CPO_QV* left = Make(klasse::OEMX_PO_LOWBOARD, "OEMX", 0, "AM_SW");
        CPO_QV* e = Make(klasse::OEMX_PO_LOWBOARD, "OEMX", 600, "AM_SW");
        CPO_QV* right = Make(klasse::OEMX_PO_LOWBOARD, "OEMX", 1200, "AM_SW");
        // Done once all three elements stand, because the check works from the stored side rows.
        RefreshSides({left, e, right});
        Util().CreateOEMMountingMethod(e, "EDGEFUSS", kPlinth, true, connectingFeet);
        EXPECT_EQ(Label(Graphic(e)), connectingFeet ? "OEM-VF-LR" : "OEM-EF-GRAFIK");
        EXPECT_EQ(e->GetStringLocal(k568, ""), "ja") << "option 568 is written by the check either way";
    }
}

// Depth and bottom level decide, height does not: a neighbour 300 high connects to one 700 high. A
// depth of 450.0005 still counts as 450, while 451 or a bottom raised by 1 breaks the connection.
TEST_F(MontageartenTest, ConnectingFootCheckWantsEqualDepthAndBottomLevel) {
    struct Case {
        const char* name;
        QvPoint3 neighbourDim;
        double neighbourZ;
        bool connects;
    };
    const Case cases[] = {
        {"equal", {600, 450, 700}, 0, true},
        {"depth within the tolerance", {600, 450.0005, 300}, 0, true},
        {"deeper", {600, 451, 700}, 0, false},
        {"raised", {600, 450, 700}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Falve(600);
        CPO_QV* left = Element(klasse::FALVE_PO_SIDEBOARD, c.neighbourDim, {0, 0, c.neighbourZ});
        CPO_QV* right = Element(klasse::FALVE_PO_SIDEBOARD, c.neighbourDim, {1200, 0, c.neighbourZ});
        RefreshSides({left, e, right});
        // An old value is planted so that the check has to overwrite it. Without a connection the
        // string becomes empty but still exists, which the fallback "?" tells apart from a deleted
        // one.
        e->AddString(k568, "alt");
        bool r = false;
        bool l = false;
        Util().CheckVerbindungsfuss(e, r, l);
        EXPECT_EQ(r, c.connects);
        EXPECT_EQ(l, c.connects);
        EXPECT_EQ(e->GetStringLocal(k568, "?"), c.connects ? "ja" : "");
        // The option is a key in both outcomes, so its text can be empty while the key is set.
        EXPECT_TRUE(e->IfIsKey(k568));
    }

    // Flags are never cleared, and rows whose object is gone count for nothing.
    Host().ResetScene();
    CPO_QV* e = Falve(0);
    // The numbers repeat this element's own depth of 450 and height of 700, so the GUID without an
    // object is what keeps the row from counting.
    WriteRow(e, "Nachbarn_rechts", {"{GONE}", 0, 450, 0, 700});
    // Starts true on purpose: the check only ever raises a flag, so a caller has to begin with
    // false on both sides to get a meaningful answer.
    bool r = true;
    bool l = false;
    Util().CheckVerbindungsfuss(e, r, l);
    EXPECT_TRUE(r);
    EXPECT_FALSE(l);
}

// The colour surcharge of 35 takes two routes. Edge feet get their own SO-WF position and show the
// price in the option text. A frame adds it to its own price, 250 + 35 = 285, and names it in its
// order text, while the option text stays without a price. AM_FREI drops the 35 on both routes but
// still names the colour.
TEST_F(MontageartenTest, ProjectEdgeFeetAndFrameCarryTheColourSurchargeUnlessTheColourIsFree) {
    struct Case {
        const char* method;
        std::string execution;
        std::string option504;
        std::string footArticle;
        // Empty means that no frame position is expected, which ends the case early.
        std::string frameText;
        double framePrice;
    };
    const Case cases[] = {
        {"EDGEFUSS", "AM_SW", "Edgefüße, Oberfläche: Schwarz (35,-)", "SO-WF", "", 0},
        {"EDGEFUSS", "AM_FREI", "Edgefüße, Oberfläche: Frei", "<none>", "", 0},
        {"FRAME", "AM_SW", "Kufengestell", "<none>", "Sockelfarbe: Schwarz (35,-)", 285},
        {"FRAME", "AM_FREI", "Kufengestell", "<none>", "Sockelfarbe: Frei", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.execution);
        Host().ResetScene();
        CPO_QV* e = Make(klasse::PROJECT_PO_LOWBOARD, "PROJ", 0, c.execution);
        Util().CreateProjectMountingMethod(e, c.method, kPlinth);
        EXPECT_EQ(Option504(e), c.option504);
        EXPECT_TRUE(e->IfIsKey(k506));
        EXPECT_EQ(Article(ChildInSlot(e, 80, 60)), c.footArticle);
        EXPECT_DOUBLE_EQ(GraphicZ(e), -kPlinth);
        ExpectStoredType(e, c.method, kPlinth);
        // The frame is a position of its own in a separate slot; slot 80/60 stays reserved for the
        // surcharge of the feet.
        CPO_QV* frame = ChildInSlot(e, 987, 789);
        if (c.frameText.empty()) {
            EXPECT_EQ(frame, nullptr);
            continue;
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(Article(frame), "PR-FRAME");
        EXPECT_TRUE(frame->IfIsKey(PID_FOOT_FRAME));
        EXPECT_TRUE(frame->IfIsKey(kFrameMounting));
        // The frame carries the plinth execution itself, copied from the element.
        EXPECT_EQ(frame->GetStringLocal(k506, ""), c.execution);
        EXPECT_DOUBLE_EQ(frame->GetDoubleLocal(kPrice, 0.0), c.framePrice);
        EXPECT_EQ(ErpTexts(frame), (std::vector<std::string>{c.frameText}));
    }

    // Any other type only shows its graphic, lowered, and loses the plinth key.
    CPO_QV* e = Make(klasse::PROJECT_PO_LOWBOARD, "PROJ", 2000, "AM_SW");
    // Planted so that its loss can be seen; in the cases above the method had to set the key
    // itself.
    e->AddKey(k506);
    Util().CreateProjectMountingMethod(e, "FRAME_X", kPlinth);
    EXPECT_EQ(Option504(e), "FRAME_X");
    EXPECT_FALSE(e->IfIsKey(k506));
    EXPECT_EQ(Graphic(e), nullptr) << "no catalogue row, no graphic";
}

// ST and WH both end up stored as WH, yet ST hangs lowered under its bare keyword while WH hangs
// at 0. Hint 86 belongs to WH on a room divider, and hint 90 comes with AM_ALU for EDGEFUSS and
// BRIDGE but not for ALUFUSS or SOCKEL.
TEST_F(MontageartenTest, FalveMethodsByKeyword) {
    struct Case {
        const char* method;
        std::string execution;
        bool roomDivider;
        std::string label;
        double z;
        // Can differ from the keyword passed in: ST is stored as WH.
        std::string storedType;
        std::string option504;
        double setBack;  // -1: the feature is gone
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"ST", "AM_SW", false, "ST", -kPlinth, "WH", "WH", 10, {}},
        {"WH", "AM_SW", true, "FA-WH", 0, "WH", "WH", 10, {"86"}},
        {"WH", "AM_SW", false, "FA-WH", 0, "WH", "WH", 10, {}},
        {"EDGEFUSS", "AM_ALU", false, "FA-EF", -kPlinth, "EDGEFUSS", "Edgefüße, Oberfläche: Aluminium (35,-)", -1,
         {"90"}},
        {"ALUFUSS", "AM_ALU", false, "FA-AF", -kPlinth, "ALUFUSS", "Alufüße, Oberfläche: Aluminium (35,-)", -1, {}},
        {"SOCKEL", "AM_ALU", true, "FA-SO", -kPlinth, "SOCKEL", "SOCKEL", 24, {}},
        {"SOCKEL", "AM_ALU", false, "FA-SO", -kPlinth, "SOCKEL", "SOCKEL", -1, {}},
        {"BRIDGE", "AM_ALU", false, "BR-S", -kPlinth, "BRIDGE", "BRIDGE", 10, {"90"}},
        {"KUFE", "AM_SW", true, "KUFE", -kPlinth, "KUFE", "KUFE", 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.roomDivider ? " with room divider" : ""));
        Host().ResetScene();
        CPO_QV* e = Falve(0, c.execution);
        e->AddLong(PID_ROOM_DIVIDER, c.roomDivider ? 1 : 0);
        // The planted 10 separates three outcomes: still 10 when the method leaves the set-back
        // alone, 24 for SOCKEL on a room divider, and -1 when the feature has been deleted, as for
        // both kinds of feet and SOCKEL without a room divider.
        e->F_SD(kSetBackFeature, 10.0);
        Util().CreateFalveMountingMethod(e, c.method, kPlinth);
        EXPECT_EQ(Label(Graphic(e)), c.label);
        EXPECT_DOUBLE_EQ(GraphicZ(e), c.z);
        EXPECT_EQ(Option504(e), c.option504);
        ExpectStoredType(e, c.storedType, kPlinth);
        EXPECT_DOUBLE_EQ(e->F_GD(kSetBackFeature, -1.0), c.setBack);
        EXPECT_EQ(HintsOf(e), c.hints);
    }
}

// Two touching elements share one colour surcharge. The left one, having no left neighbour,
// carries the position and the price in its text; the right one names the colour without a price.
// The graphics follow the connected side, R for the first and L for the second.
TEST_F(MontageartenTest, FalveFeetColourSurchargeOnlyOnTheElementWithoutLeftNeighbour) {
    CPO_QV* first = Falve(0);
    CPO_QV* second = Falve(600);
    RefreshSides({first, second});
    Util().CreateFalveMountingMethod(first, "EDGEFUSS", kPlinth);
    Util().CreateFalveMountingMethod(second, "EDGEFUSS", kPlinth);

    const CPO_QV* surcharge = ChildInSlot(first, 67, 17);
    EXPECT_EQ(Article(surcharge), "SO-WF");
    EXPECT_EQ(surcharge->GetStringLocal(kOwnerGuid, ""), first->GetGUID());
    // The fallback of -1 shows that the 0 was really written.
    EXPECT_DOUBLE_EQ(surcharge->GetDoubleLocalTemp(2030, -1.0), 0.0);
    EXPECT_EQ(Option504(first), "Edgefüße, Oberfläche: Schwarz (35,-)");
    EXPECT_EQ(ChildInSlot(second, 67, 17), nullptr);
    EXPECT_EQ(Option504(second), "Edgefüße, Oberfläche: Schwarz");
    EXPECT_EQ(Label(Graphic(first)), "FA-VF-R");
    EXPECT_EQ(Label(Graphic(second)), "FA-VF-L");
}

// The row is 3 x 600 = 1800 wide, which falls in the range from 1000.5 to 5000 and gives BR-L. The
// leftmost element leads: it alone gets the priced base and a graphic as wide as the whole row.
// The open element at the end counts towards the width like a sideboard.
TEST_F(MontageartenTest, FalveBridgeOfThreeIsPricedOnceOnItsLeaderByTheRowWidth) {
    std::vector<CPO_QV*> row = {Falve(0), Falve(600), Falve(1200, "AM_SW", klasse::FALVE_PO_OFFENES_ELEMENT)};
    for (CPO_QV* e : row) {
        // Base types and side rows of all three are complete before the first mounting call,
        // because the walk along the row depends on the base types of the neighbours.
        e->AddString(PID_BASE_TYPE, "BRIDGE");
        Neighbours(e);
    }
    for (CPO_QV* e : row) Util().CreateFalveMountingMethod(e, "BRIDGE", kPlinth);

    CPO_QV* base = ChildInSlot(row[0], 56, 12);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(Article(base), "BR-L");
    // 300 for BR-L plus 35 for the colour, charged once for the row.
    EXPECT_DOUBLE_EQ(base->GetDoubleLocal(kPrice, 0.0), 335);
    EXPECT_EQ(base->GetStringLocal(k506, ""), "AM_SW");
    EXPECT_TRUE(base->IfIsKey(PID_FOOT_FRAME));
    EXPECT_EQ(ErpTexts(base), (std::vector<std::string>{"Sockelfarbe: Schwarz (35,-)"}));
    ASSERT_NE(Graphic(row[0]), nullptr);
    EXPECT_EQ(Label(Graphic(row[0])), "BR-L");
    EXPECT_DOUBLE_EQ(Graphic(row[0])->GetDimX(), 1800);
    for (CPO_QV* follower : {row[1], row[2]}) {
        EXPECT_EQ(ChildInSlot(follower, 56, 12), nullptr);
        EXPECT_EQ(Graphic(follower), nullptr);
        // Followers get neither base nor graphic, but their base type and plinth height are still
        // stored.
        ExpectStoredType(follower, "BRIDGE", kPlinth);
    }
}

// The edge-foot element ends the row on the left, so the second element leads although it has a
// left neighbour.
TEST_F(MontageartenTest, FalveBridgeRowStartsRightOfAnElementOfAnotherBase) {
    CPO_QV* feet = Falve(0);
    CPO_QV* leader = Falve(600);
    CPO_QV* follower = Falve(1200, "AM_SW", klasse::FALVE_PO_OFFENES_ELEMENT);
    feet->AddString(PID_BASE_TYPE, "EDGEFUSS");
    leader->AddString(PID_BASE_TYPE, "BRIDGE");
    follower->AddString(PID_BASE_TYPE, "BRIDGE");
    RefreshSides({feet, leader, follower});
    Util().CreateFalveMountingMethod(leader, "BRIDGE", kPlinth);
    Util().CreateFalveMountingMethod(follower, "BRIDGE", kPlinth);
    // 600 + 600 = 1200 gives BR-L; the leader's 600 alone would have given BR-S.
    EXPECT_EQ(Article(ChildInSlot(leader, 56, 12)), "BR-L") << "a row of 1200 mm";
    EXPECT_EQ(ChildInSlot(follower, 56, 12), nullptr);
}

TEST_F(MontageartenTest, FalveBridgeRowWalkEndsAtARepeatedElementAndAMissingArticleIsReported) {
    CPO_QV* a = Falve(0);
    CPO_QV* b = Falve(600);
    b->AddString(PID_BASE_TYPE, "BRIDGE");
    a->AddString(PID_BASE_TYPE, "BRIDGE");
    // The two rows point at each other, so a walk to the right comes back to its start. It has to
    // stop there, with each element counted once: 600 + 600 = 1200.
    WriteRow(a, "Nachbarn_rechts", {b->GetGUID(), 0, 450, 0, 700});
    WriteRow(b, "Nachbarn_rechts", {a->GetGUID(), 0, 450, 0, 700});
    Util().CreateFalveMountingMethod(a, "BRIDGE", kPlinth);
    EXPECT_DOUBLE_EQ(Graphic(a)->GetDimX(), 1200);

    // 6000 exceeds the upper limit of 5000 in the last BRIDGE row. Without an article there is
    // hint 75 and neither base nor graphic.
    CPO_QV* wide = Falve(3000, "AM_SW", klasse::FALVE_PO_SIDEBOARD, {6000, 450, 700});
    Util().CreateFalveMountingMethod(wide, "BRIDGE", kPlinth);
    EXPECT_EQ(HintsOf(wide), (std::vector<std::string>{"75"}));
    EXPECT_EQ(ChildInSlot(wide, 56, 12), nullptr);
    EXPECT_EQ(Graphic(wide), nullptr);
}

// The FRAME_WH row covers heights up to 500. At 400 the frame is also fixed to the wall: the
// stored type becomes FRAME+WH, a wall graphic appears, and a room divider raises hint 86. At 700
// it stays a plain FRAME, and the room divider raises nothing.
TEST_F(MontageartenTest, FalveFrameAlwaysAsksForItsLineAndIsWallFixedWhenTheCatalogueSaysSo) {
    struct Case {
        const char* name;
        double height;
        bool roomDivider;
        std::string storedType;
        std::string wallLabel;
        std::vector<std::string> hints;
    };
    const Case cases[] = {
        {"low frame with room divider", 400, true, "FRAME+WH", "FA-WH", {"81", "86"}},
        {"low frame", 400, false, "FRAME+WH", "FA-WH", {"81"}},
        {"high frame", 700, true, "FRAME", "<none>", {"81"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Falve(0, "AM_SW", klasse::FALVE_PO_SIDEBOARD, {600, 450, c.height});
        e->AddDouble(kDepthMax, 600.0);
        e->AddLong(PID_ROOM_DIVIDER, c.roomDivider ? 1 : 0);
        Util().CreateFalveMountingMethod(e, "FRAME", kPlinth);
        ExpectStoredType(e, c.storedType, kPlinth);
        EXPECT_EQ(Option504(e), c.storedType);
        EXPECT_EQ(Label(ChildInSlot(e, 947, 789)), c.wallLabel);
        // The usual mounting slot stays empty; the frame is asked for as a generated line instead,
        // exactly once per call.
        EXPECT_EQ(Graphic(e), nullptr);
        EXPECT_EQ(HintsOf(e), c.hints);
        const auto& requests = e->GetGenLines()->KeyRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].key, "FALVE_FRAME");
    }

    CPO_QV* full = Falve(2000);
    // Differs from the depth of 450 by 0.0005, so the frame counts as full depth and hint 81 stays
    // away.
    full->AddDouble(kDepthMax, 450.0005);
    Util().CreateFalveMountingMethod(full, "FRAME", kPlinth);
    EXPECT_TRUE(HintsOf(full).empty()) << "full depth within the tolerance";
}

}  // namespace
}  // namespace plinth_test
