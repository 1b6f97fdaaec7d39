// LUMBRA lowboards: foot rail or edge feet up to their clearance, "WHSTW" above it, the colour surcharge, connecting
// feet, the default execution once the element has settled, hint "93", and a failure in the traced part ending the
// pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace {

using namespace plinth_test;
using namespace atrivo::test;

using Strings = std::vector<std::string>;

constexpr QvLong kLumbraLowboard = klasse::LUMBRA_LOWBOARD;
// Filled with "WHSTW" together with the base type when the element hangs.
constexpr QvLong kMontagebasis = 7900880;
// While this is set, the early pass leaves the element at the height where it is being held.
constexpr QvLong kAblegen = 21220;

// Many rows cover only 0 in their second range, so a wrong second lookup value finds no article
// or, for edge feet, "LU-ED-AUF" instead of "LU-ED". The price of 35 reappears in the expected
// option text as "(35,-)".
constexpr const char kLumbraCatalogue[] = R"({
  "manufacturer": "zelvaro",
  "options": { "LUMB": { "504": { "id": 7950504 }, "506": { "id": 7950506 }, "568": { "id": 7950568 } } },
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "fussschiene" } ],
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["fussschiene", ""], "value": 25.0 }, { "keys": ["edgefuss", ""], "value": 30.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["VERBINDUNGSFUSS_OHNE_SCHALTOPTION", ""], "value": 1 },
                                         { "keys": ["fussschiene", "AM_FREI"], "value": 1 } ]
  },
  "rangeTables": { "LUMB-aufpreise": [
    { "row": "edgefuss", "ranges": [null, [0, 0]], "value": "LU-ED" },
    { "row": "edgefuss", "ranges": [null, [1, 2000]], "value": "LU-ED-AUF" },
    { "row": "fussschiene", "ranges": [null, [0, 0]], "value": "LU-FS" },
    { "row": "WHSTW", "ranges": [null, [0, 0]], "value": "LU-WHSTW" },
    { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "LU-WF" },
    { "row": "verbindungsfussschiene_LR", "ranges": [null, [0, 0]], "value": "LU-VFS-LR" },
    { "row": "verbindungsfussschiene_L", "ranges": [null, [0, 0]], "value": "LU-VFS-L" },
    { "row": "verbindungsfussschiene_R", "ranges": [null, [0, 0]], "value": "LU-VFS-R" },
    { "row": "verbindungsedgefuss_LR", "ranges": [null, [0, 0]], "value": "LU-VED-LR" } ] },
  "articles": { "LUMB": { "LU-WF": { "prices": { "1": 35.0 } } } },
  "texts": {
    "finish": { "edgefuss": "Edgefüße", "fussschiene": "Fußschiene", "AM_SW": "Schwarz", "AM_ALU": "Aluminium" },
    "zelvaro-global": { "txtOberflaeche": "Oberfläche" } }
})";

// The transfer is tested in its two passes: the early one sets the height of the element and
// copies to the group, the final one writes the texts and creates the children.
class LumbraTest : public PlinthTest {
protected:
    void SetUp() override {
        PlinthTest::SetUp();
        LoadCatalogue(kLumbraCatalogue);
    }
    // A lowboard of the class at that place with the plinth execution.
    static CPO_QV* Lowboard(QvPoint3 pos, const std::string& execution = "AM_SW", QvLong classId = kLumbraLowboard,
                            CPO_QV* parent = nullptr) {
        // The execution is always stored, because the colour surcharge and the option text are
        // built from it. The class is a parameter since the clearance depends on it.
        CPO_QV* e = Element(classId, {1200, 400, 450}, pos, parent);
        e->AddString(10499, "zelvaro", true);
        e->AddString(10500, "LUMB", true);
        e->AddString(k506, execution, true);
        return e;
    }
    // The two flags select the pass. Swapping them would make the height tests run the pass that
    // creates the children.
    static void Early(CPO_QV* e) { Util().SockeluebertragungLumbra(e, true, false); }
    static void Final(CPO_QV* e) { Util().SockeluebertragungLumbra(e, false, true); }
    static std::string Aufstellart(const CPO_QV* e) { return e->F_GS("FN_ZELVARO_AUFSTELLART_S", "?"); }
};

// The limit is a clearance and not the plinth height: with edge feet the element still stands at
// 100 although they are 30 high, and hangs at 131. The foot rail switches between 25 and 26, and a
// class without a clearance hangs at 1.
TEST_F(LumbraTest, AboveItsClearanceTheElementHangsAsWHSTW) {
    struct Case {
        const char* name;
        QvLong classId;
        double z;
        bool edgeFeet;
        bool hangs;
    } cases[] = {
        {"edge feet at 100", kLumbraLowboard, 100, true, false},
        {"edge feet at 131", kLumbraLowboard, 131, true, true},
        {"foot rail at 25", kLumbraLowboard, 25, false, false},
        {"foot rail at 26", kLumbraLowboard, 26, false, true},
        {"another class at 1", klasse::KORPUS, 1, false, true},
    };
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard({0, 0, c.z}, "AM_SW", c.classId);
        if (c.edgeFeet) e->AddLong(PID_PLINTH_OPTION_834, 1, true);
        Final(e);
        CPO_QV* sockel = ChildInSlot(e, 20, 0);
        ASSERT_NE(sockel, nullptr) << c.name;
        if (c.hangs) {
            EXPECT_EQ(Option504(e), "WHSTW") << c.name;
            EXPECT_EQ(Aufstellart(e), "WHSTW") << c.name;
            EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "WHSTW") << c.name;
            EXPECT_EQ(e->GetStringLocal(kMontagebasis, ""), "WHSTW") << c.name;
            EXPECT_EQ(ChildInSlot(e, 547, 256), nullptr) << c.name << ": no colour surcharge";
            EXPECT_EQ(Label(sockel), "LU-WHSTW") << c.name;
            // "WHSTW" has no entry in the height table. The child exists to carry the label, with
            // no height and no offset.
            EXPECT_DOUBLE_EQ(sockel->GetDimZ(), 0.0) << c.name;
            EXPECT_DOUBLE_EQ(sockel->GetPosZ(), 0.0) << c.name;
        } else {
            const std::string base = c.edgeFeet ? "edgefuss" : "fussschiene";
            // The heights come from the catalogue, not from the z of the case: edge feet at 100
            // still give a child 30 high at -30.
            const double ph = c.edgeFeet ? 30.0 : 25.0;
            EXPECT_EQ(Aufstellart(e), "") << c.name;
            EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), base) << c.name;
            EXPECT_EQ(Label(sockel), c.edgeFeet ? "LU-ED" : "LU-FS") << c.name;
            EXPECT_DOUBLE_EQ(sockel->GetDimZ(), ph) << c.name;
            EXPECT_DOUBLE_EQ(sockel->GetPosZ(), -ph) << c.name;
            CPO_QV* farbe = ChildInSlot(e, 547, 256);
            ASSERT_NE(farbe, nullptr) << c.name;
            EXPECT_EQ(Article(farbe), "LU-WF");
            EXPECT_EQ(farbe->GetStringLocal(11580, ""), e->GetGUID());
            // The text joins the base, the word for the surface, the execution and the surcharge
            // price, each looked up in the catalogue. A change to any of these texts changes the
            // stored option.
            EXPECT_EQ(Option504(e), (c.edgeFeet ? "Edgefüße" : "Fußschiene") + std::string(", Oberfläche: Schwarz (35,-)"))
                << c.name;
        }
    }
}

// Starting from 10, the foot rail gives 25 and edge feet give 30. The third case has edge feet as
// well, so the drop flag alone explains why it stays at 10.
TEST_F(LumbraTest, TheEarlyPassPutsTheElementOnItsPlinthUnlessItIsBeingDropped) {
    struct Case {
        const char* name;
        bool edgeFeet;
        bool dropping;
        double z;
    } cases[] = {
        {"foot rail", false, false, 25},
        {"edge feet: the plinth height wins over the clearance", true, false, 30},
        {"while dropped", true, true, 10},
    };
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard({0, 0, 10});
        if (c.edgeFeet) e->AddLong(PID_PLINTH_OPTION_834, 1, true);
        if (c.dropping) e->AddLong(kAblegen, 1, true);
        Early(e);
        EXPECT_DOUBLE_EQ(e->GetP1w()[2], c.z) << c.name;
        EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr) << c.name << ": the plinth child waits for the final pass";
    }
}

// The default replaces AM_ALU once, at the sixth evaluation with edge feet, and leaves a mark. If
// the mark is already there, AM_ALU counts as chosen again: it stays and hint "93" returns.
TEST_F(LumbraTest, DefaultExecutionFromTheSixthEvaluationAndTheAluminiumHintBeforeAndAfter) {
    struct Case {
        const char* name;
        bool edgeFeet;
        QvLong runs;
        bool defaultApplied;
        bool expectDefault;
        Strings hints;
    } cases[] = {
        {"fifth evaluation", true, 5, false, false, {"93"}},
        {"sixth evaluation", true, 6, false, true, {}},
        {"default applied before", true, 6, true, false, {"93"}},
        {"foot rail keeps its execution", false, 6, false, false, {}},
    };
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard({0, 0, 0}, "AM_ALU");
        if (c.edgeFeet) e->AddLong(PID_PLINTH_OPTION_834, 1, true);
        if (c.defaultApplied) e->AddLong(PID_PLINTH_OPTION_894, 1, true);
        // Sets the stored count directly, so one final pass is enough to look at the fifth or the
        // sixth evaluation.
        Host().SetStoredRunCount(e, c.runs);
        Final(e);
        EXPECT_EQ(HintsOf(e), c.hints) << c.name;
        EXPECT_EQ(e->GetStringLocal(k506, ""), c.expectDefault ? "AM_BG_BLACK_SAT" : "AM_ALU") << c.name;
        // -1 stands for a mark that was not stored at all, as opposed to one stored with 0.
        const QvLong applied = c.defaultApplied || c.expectDefault ? 1 : -1;
        EXPECT_EQ(e->GetLongLocal(PID_PLINTH_OPTION_894, -1), applied) << c.name;
    }
}

TEST_F(LumbraTest, ConnectingFeetOnBothSidesGiveTheConnectingArticle) {
    CPO_QV* left = Lowboard({0, 0, 25});
    CPO_QV* middle = Lowboard({1200, 0, 25});
    CPO_QV* right = Lowboard({2400, 0, 25});
    // The boards are 1200 wide and stand edge to edge. Their side relations have to be worked out
    // before the pass, which picks the article from the sides that have a neighbour.
    RefreshSides({left, middle, right});
    Final(middle);
    EXPECT_EQ(Label(ChildInSlot(middle, 20, 0)), "LU-VFS-LR");
    // Connecting changes the article but not the stored base, so later comparisons of the base see
    // no change.
    EXPECT_EQ(middle->GetStringLocal(PID_BASE_TYPE, ""), "fussschiene");
    // The last board has a neighbour on its left only and gets the "_L" article.
    Final(right);
    EXPECT_EQ(Label(ChildInSlot(right, 20, 0)), "LU-VFS-L");
}

TEST_F(LumbraTest, AFailureInTheTracedPartEndsThePassAfterTheGroupCopy) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {2400, 400, 450}});
    CPO_QV* e = Lowboard({0, 0, 0}, "AM_SW", kLumbraLowboard, combination);
    CPO_QV* member = Lowboard({1200, 0, 0}, "AM_SW", kLumbraLowboard, combination);
    CQxStringDataTable* group = e->GetTableContainer()->GetTablePointer("POGroup");
    // The combination is listed beside its two boards, so the copy to the group also meets an
    // entry that is not a lowboard.
    for (CPO_QV* m : {e, member, combination}) group->Set(0, group->GetRowCount(), m->GetGUID());
    e->AddLong(PID_PLINTH_OPTION_834, 1, true);
    e->AddLong(PID_PLINTH_OPTION_894, 1, true);
    e->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);
    // This text is needed for the surface part of the set-up option, so the failure strikes in the
    // middle of building it.
    Host().SetMakerTextThrows("txtOberflaeche", true);

    EXPECT_NO_THROW(Early(e));
    EXPECT_EQ(member->GetLongLocal(PID_PLINTH_OPTION_834, 0), 1) << "the group copy comes before the traced part";
    EXPECT_EQ(member->GetLongLocal(PID_PLINTH_OPTION_894, 0), 1);
    EXPECT_EQ(member->GetLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_RECEIVED, 0), 1);

    EXPECT_NO_THROW(Final(e));
    // The plain base name was stored before the longer text was built. The child and the base type
    // come later in the pass and are therefore missing.
    EXPECT_EQ(Option504(e), "edgefuss") << "the set-up option stays as written before the failure";
    EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
    EXPECT_FALSE(e->ExistsStringLocal(PID_BASE_TYPE));
    EXPECT_EQ(e->GetLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 0), 1) << "the request survives a failed final pass";

    Host().SetMakerTextThrows("txtOberflaeche", false);
    // With the request still stored the pass can simply be repeated. It is removed only once a
    // final pass gets through to the end.
    Final(e);
    EXPECT_FALSE(e->ExistsLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST));
    EXPECT_EQ(Label(ChildInSlot(e, 20, 0)), "LU-ED");
}

}  // namespace
