// PRAVEL lowboards: put on their plinth at every pass unless hanging is optional, hanging when raised, edge feet with
// the plinth colour, chosen and sound plinths, and the room divider's own plinth.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace {

using namespace plinth_test;
using namespace atrivo::test;

constexpr QvLong kPravelLowboard = klasse::PRAVEL_LOWBOARD;
constexpr QvLong k541 = 7950541;
constexpr QvLong kSockelwahl = 7900745;
// Holds the same base type as PID_BASE_TYPE after a pass; the tests compare both so that they
// cannot drift apart.
constexpr QvLong kMontagebasis = 7900880;
// Body height from the catalogue; when present it replaces the element's own height.
constexpr QvLong kKoerperhoehe = 10510;

// The argument becomes the switch for optional hanging: 0 keeps elements on their plinth, 1 lets
// raised ones hang. Plinth heights are looked up by the final name, which is why SSEVQA and SSEPJA
// have heights while the bare SSE, the value of the corner sound plinth's row, has none.
std::string PravelCatalogue(QvLong optional) {
    return R"({
  "manufacturer": "zelvaro",
  "options": { "PRAV": { "504": { "id": 7950504 }, "506": { "id": 7950506 }, "541": { "id": 7950541 } } },
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": "Sockel_S" } ],
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["Sockel_S", ""], "value": 20.0 }, { "keys": ["edgefuss", ""], "value": 130.0 },
                                   { "keys": ["SSU", ""], "value": 40.0 }, { "keys": ["SSEVQA", ""], "value": 45.0 },
                                   { "keys": ["SSEPJA", ""], "value": 55.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["edgefuss", "AM_FREI"], "value": 1 },
      { "keys": ["AUFSTELLART_OPTIONAL_WANDHAENGEND", ""], "value": )" + std::to_string(optional) + R"( } ]
  },
  "rangeTables": { "PRAV-aufpreise": [
    { "row": "WH", "ranges": [null, null], "value": "PR-WH" },
    { "row": "edgefuss", "ranges": [null, [0, 0]], "value": "PR-ED" },
    { "row": "edgefuss", "ranges": [null, [1, 2000]], "value": "PR-ED-AUF" },
    { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "PR-WF" },
    { "row": "Soundsockel_Uni", "ranges": [null, null], "value": "SSU" },
    { "row": "Soundsockel_Eck", "ranges": [null, null], "value": "SSE" } ] },
  "articles": { "PRAV": { "PR-WF": { "prices": { "1": 35.0 } }, "SSU": { "prices": { "1": 150.0 } } } },
  "texts": {
    "finish": { "edgefuss": "Edgefüße", "AM_SW": "Schwarz", "Soundsockel_Uni": "Soundsockel" },
    "zelvaro-global": { "txtOberflaeche": "Oberfläche" } }
})";
}

// The same routine serves two passes, told apart by its two flags. Early and Final name these
// calls so that a test can run them singly or one after the other.
class PravelTest : public PlinthTest {
protected:
    void SetUp() override {
        PlinthTest::SetUp();
        // Optional hanging is off by default; a test that needs it loads the catalogue again with
        // 1 before placing its elements.
        LoadCatalogue(PravelCatalogue(0));
    }
    // A PRAVEL lowboard at that height with the black plinth execution.
    static CPO_QV* Lowboard(double z) {
        // Manufacturer and program match the catalogue's "zelvaro" and "PRAV", and AM_SW has a
        // colour text there. The height of 450 differs from the body height one test sets, so that
        // a replacement can be recognised.
        CPO_QV* e = Element(kPravelLowboard, {1200, 400, 450}, {0, 0, z});
        e->AddString(10499, "zelvaro", true);
        e->AddString(10500, "PRAV", true);
        e->AddString(k506, "AM_SW", true);
        return e;
    }
    static void Early(CPO_QV* e) { Util().SockeluebertragungPravel(e, true, false); }
    static void Final(CPO_QV* e) { Util().SockeluebertragungPravel(e, false, true); }
    // The third coordinate, which the tests compare with the height of the plinth the element
    // stands on.
    static double Z(const CPO_QV* e) { return e->GetP1w()[2]; }
};

// The element starts at 300 and is put down to 20, the height of Sockel_S. The early pass shows a
// label in slot 21/0 and no plinth yet; the plinth in slot 20/0 comes with the final pass.
TEST_F(PravelTest, WithoutOptionalHangingEveryPassPutsTheElementOnItsPlinth) {
    CPO_QV* e = Lowboard(300);
    e->AddDouble(kKoerperhoehe, 480.0, true);
    Early(e);
    EXPECT_DOUBLE_EQ(Z(e), 20.0);
    EXPECT_DOUBLE_EQ(e->GetDimZ(), 480.0) << "the body height comes from the catalogue";
    EXPECT_EQ(Label(ChildInSlot(e, 21, 0)), "Sockel_S") << "a standing element's label in the early pass";
    EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);

    // Raised again between the passes to show that the final pass corrects the height itself and
    // does not rely on the early one.
    e->SetPosZ(250);
    Final(e);
    EXPECT_DOUBLE_EQ(Z(e), 20.0) << "never hangs";
    EXPECT_EQ(Option504(e), "Sockel_S");
    EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "Sockel_S");
    EXPECT_EQ(e->GetStringLocal(kMontagebasis, ""), "Sockel_S");
    EXPECT_DOUBLE_EQ(e->F_GD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", -1.0), 20.0);
    CPO_QV* sockel = ChildInSlot(e, 20, 0);
    ASSERT_NE(sockel, nullptr);
    EXPECT_EQ(Label(sockel), "Sockel_S");
    EXPECT_DOUBLE_EQ(sockel->GetDimZ(), 20.0);
    // Measured from the element's bottom: 20 above the floor less 20 puts the plinth's underside
    // at 0.
    EXPECT_DOUBLE_EQ(sockel->GetPosZ(), -20.0);

    CPO_QV* ohneKoerperhoehe = Lowboard(0);
    Final(ohneKoerperhoehe);
    EXPECT_DOUBLE_EQ(ohneKoerperhoehe->GetDimZ(), 450.0) << "no body height in the catalogue keeps the height";
}

// The limit is the edge-foot height of 130. At 180 the element hangs and stays where it is; at
// exactly 130 it still stands; from 0 it is lifted to 130.
TEST_F(PravelTest, OptionalHangingRaisedAboveThePlinthHangsWithoutEdgeFeet) {
    LoadCatalogue(PravelCatalogue(1));
    struct Case {
        double z;
        bool hangs;
    } cases[] = {{180.0, true}, {130.0, false}, {0.0, false}};
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard(c.z);
        // Asks for edge feet in each case, so the hanging case also shows that hanging overrides
        // the chosen feet.
        e->AddLong(PID_PLINTH_OPTION_834, 1, true);
        Final(e);
        if (c.hangs) {
            EXPECT_DOUBLE_EQ(Z(e), c.z) << "a hanging element keeps its height";
            EXPECT_EQ(Option504(e), "WH");
            EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "WH");
            EXPECT_EQ(e->GetStringLocal(kMontagebasis, ""), "WH");
            CPO_QV* label = ChildInSlot(e, 21, 0);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(Label(label), "PR-WH");
            EXPECT_DOUBLE_EQ(label->GetPosZ(), 0.0);
            // A hanging element has no plinth; its graphic sits in slot 21/0 instead, level with
            // its bottom.
            EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
            EXPECT_EQ(ChildInSlot(e, 897, 17), nullptr) << "no colour surcharge on a hanging element";
        } else {
            EXPECT_DOUBLE_EQ(Z(e), 130.0) << c.z << ": lifted onto the edge feet";
            // The 35 is the price of PR-WF, the article of the colour surcharge row.
            EXPECT_EQ(Option504(e), "Edgefüße, Oberfläche: Schwarz (35,-)") << c.z;
            EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), "edgefuss") << c.z;
            EXPECT_EQ(Label(ChildInSlot(e, 20, 0)), "PR-ED") << c.z;
        }
    }
}

// The surcharge already exists after the early pass, together with the finished option text and
// the base type. For AM_FREI the switch constant of edgefuss is 1, so neither position nor price
// appears.
TEST_F(PravelTest, EdgeFeetCarryTheColourSurchargeInEveryPassUnlessTheExecutionIsFree) {
    CPO_QV* e = Lowboard(0);
    e->AddLong(PID_PLINTH_OPTION_834, 1, true);
    Early(e);
    CPO_QV* farbe = ChildInSlot(e, 897, 17);
    ASSERT_NE(farbe, nullptr);
    EXPECT_EQ(Article(farbe), "PR-WF");
    EXPECT_EQ(farbe->GetStringLocal(11580, ""), e->GetGUID());
    EXPECT_EQ(Option504(e), "Edgefüße, Oberfläche: Schwarz (35,-)");
    EXPECT_EQ(e->GetStringLocal(kMontagebasis, ""), "edgefuss");

    CPO_QV* frei = Lowboard(0);
    frei->AddLong(PID_PLINTH_OPTION_834, 1, true);
    frei->AddString(k506, "AM_FREI", true);
    Final(frei);
    EXPECT_EQ(ChildInSlot(frei, 897, 17), nullptr);
    // The catalogue has no text for AM_FREI, so the part after the colon stays blank.
    EXPECT_EQ(Option504(frei), "Edgefüße, Oberfläche: ") << "no price when the execution includes the colour";
}

// The corner plinth's article is the row value SSE plus a suffix for the sound system: VQA for
// Soundsystem_VQA3, PJA for Soundsystem_QOA2 and also when no system is set. The Uni plinth stays
// SSU whatever the system. The resulting article then gives the height, for example 45 for SSEVQA,
// and serves as option text, base type and label.
TEST_F(PravelTest, AChosenPlinthTakesTheArticleOfItsSoundSystem) {
    struct Case {
        const char* wahl;
        const char* soundsystem;
        const char* article;
        double ph;
    } cases[] = {
        {"Soundsockel_Eck", "Soundsystem_VQA3", "SSEVQA", 45.0},
        {"Soundsockel_Eck", "Soundsystem_QOA2", "SSEPJA", 55.0},
        {"Soundsockel_Eck", "", "SSEPJA", 55.0},
        {"Soundsockel_Uni", "Soundsystem_VQA3", "SSU", 40.0},
    };
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard(0);
        e->AddString(kSockelwahl, c.wahl, true);
        // Left unset for the blank case, which thus covers an absent sound system and not an empty
        // string.
        if (*c.soundsystem != '\0') e->AddString(k541, c.soundsystem, true);
        Final(e);
        EXPECT_EQ(Option504(e), c.article) << c.wahl << " " << c.soundsystem;
        EXPECT_EQ(e->GetStringLocal(PID_BASE_TYPE, ""), c.article);
        EXPECT_DOUBLE_EQ(Z(e), c.ph);
        EXPECT_EQ(Label(ChildInSlot(e, 20, 0)), c.article);
    }
    // Depends on the order of the cases: the last one is the Uni plinth, so its article is the one
    // still registered.
    EXPECT_EQ(Host().CurrentArticle(), "SSU") << "the chosen plinth is registered for its price";
}

// The flag has to exist and be 1; a stored 0 counts like no flag. The room divider's plinth is
// added in slot 1/0 and does not replace the normal one in slot 20/0, which is expected in all
// three cases.
TEST_F(PravelTest, OnlyARoomDividerWithItsFlagSetGetsItsOwnPlinth) {
    struct Case {
        const char* name;
        bool flagged;
        QvLong flag;
        bool plinth;
    } cases[] = {{"room divider", true, 1, true},
                 {"taken out of the room divider", true, 0, false},
                 {"never a room divider", false, 0, false}};
    for (const Case& c : cases) {
        CPO_QV* e = Lowboard(0);
        if (c.flagged) e->AddLong(PID_ROOM_DIVIDER, c.flag, true);
        Final(e);
        CPO_QV* sockel = ChildInSlot(e, 20, 0);
        ASSERT_NE(sockel, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(sockel->GetPosZ(), -20.0) << c.name;
        CPO_QV* rt = ChildInSlot(e, 1, 0);
        ASSERT_EQ(rt != nullptr, c.plinth) << c.name;
        if (rt == nullptr) continue;
        EXPECT_EQ(Label(rt), "RT_Sockel_S");
        EXPECT_DOUBLE_EQ(rt->GetPosZ(), -20.0);
        // Compare the normal plinth, which is only as high as its 20.
        EXPECT_DOUBLE_EQ(rt->GetDimZ(), 450.0) << "the room divider's plinth has the element's full size";
    }
}

// The room divider flag is set so that slot 1/0 would be filled as well; with a minimum height of
// 5, neither plinth nor label is created.
TEST_F(PravelTest, AMinimumHeightLeavesTheFinalPassWithoutPlinthChildren) {
    CPO_QV* e = Lowboard(0);
    e->AddLong(PID_ROOM_DIVIDER, 1, true);
    e->F_SD("FN_ZELVARO_MINDESTHOEHE_PO_D", 5.0);
    Final(e);
    EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
    EXPECT_EQ(ChildInSlot(e, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(e, 21, 0), nullptr);
}

// Edge feet and wall hanging go from the source to the other lowboard, castors do not. The
// transfer runs in the early pass and marks the receiver; the request is gone after the final
// pass, so it is not repeated at the next one.
TEST_F(PravelTest, TheGroupReceivesEdgeFeetAndWallHangingOnly) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {2400, 400, 450}});
    CPO_QV* source = Element(kPravelLowboard, {1200, 400, 450}, {0, 0, 0}, combination);
    CPO_QV* member = Element(kPravelLowboard, {1200, 400, 450}, {1200, 0, 0}, combination);
    CQxStringDataTable* group = source->GetTableContainer()->GetTablePointer("POGroup");
    // Each GUID is appended as a new row. The combination is listed too, to show that it is passed
    // over when the options are handed on.
    for (CPO_QV* m : {source, member, combination}) group->Set(0, group->GetRowCount(), m->GetGUID());
    source->AddLong(PID_PLINTH_OPTION_834, 1, true);
    source->AddLong(zelvaro_rules::PID_WANDHAENGEND, 1, true);
    source->AddLong(PID_CASTORS, 1, true);
    source->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);

    Early(source);
    // The fallback of -1 tells an option that never arrived from one that arrived as 0.
    EXPECT_EQ(member->GetLongLocal(PID_PLINTH_OPTION_834, -1), 1);
    EXPECT_EQ(member->GetLongLocal(zelvaro_rules::PID_WANDHAENGEND, -1), 1);
    EXPECT_FALSE(member->ExistsLongLocal(PID_CASTORS)) << "castors are no PRAVEL plinth option";
    EXPECT_EQ(member->GetLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_RECEIVED, 0), 1);
    EXPECT_FALSE(combination->ExistsLongLocal(PID_PLINTH_OPTION_834));

    Final(source);
    EXPECT_FALSE(source->ExistsLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST));
}

}  // namespace
