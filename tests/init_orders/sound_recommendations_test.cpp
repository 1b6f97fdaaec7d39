// The sound and recommendation positions of a collected order: "ZU2189", "ZU2231", "ZU1864" and the dealer's
// recommendation code under "ZQAA".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "tests/init_orders/OrderHookFixture.h"

namespace atrivo::test {
namespace {

using Positions = std::vector<std::string>;

// These are longs on the scene: the first makes lines already ordered count for ZU1864, the second
// switches the dealer code on, and the third is set together with the second when the QMPNL offer
// does the switching.
constexpr QvLong kCountOrderedInfo = 7900723;
constexpr QvLong kQmpnlRecommendation = 7900859;
constexpr QvLong kQmpnlRecommendationSet = 7900923;

class SoundRecommendationTest : public OrderHookTest {
protected:
    // A sound object of the maker in the program with its model.
    static CPO_QV* Sound(const std::string& program, const std::string& model) {
        // The key makes the object a sound article, and the model text decides which positions
        // follow from it.
        CPO_QV* sound = MakerObject(program);
        sound->AddKey(PID_SOUND_ARTICLE);
        sound->AddString(PID_SOUND_SYSTEM, model, true);
        return sound;
    }
    // The positions of the article among the automatic positions.
    static Positions Of(const std::string& article) {
        Positions out;
        for (const std::string& p : AutomaticPositions()) {
            // A position reads "program article quantity", so the blanks on both sides keep a
            // short article such as "A1" from matching inside a longer one.
            if (p.find(" " + article + " ") != std::string::npos) out.push_back(p);
        }
        return out;
    }
    // An order line already in table 150 (as a collection left it).
    static void Ordered(const std::string& program, const std::string& article, QvLong quantity,
                        const std::string& column33 = "") {
        // Column 0 takes the program, 1 the quantity, 2 the article, 29 the empty origin of a
        // collected line and 35 the manufacturer. The row number is read before the first Set, so
        // all cells go into the same new row.
        CQxStringDataTable* order = Scene()->GetTableContainerNumbered()->GetOrCreateTable(150);
        const QvLong r = order->GetRowCount();
        order->Set(0, r, program);
        order->Set(1, r, quantity);
        order->Set(2, r, article);
        order->Set(29, r, std::string());
        order->Set(33, r, column33);
        order->Set(35, r, "zelvaro");
    }
};

TEST_F(SoundRecommendationTest, EveryRecommendedSystemGetsARecommendationUntilItWasRemoved) {
    Scene()->AddString(PID_SOUND_OPTION, "QMP", true);
    Sound("VELD", "PJP1");
    Sound("VELD", "Soundsystem_QOP1_L");
    Sound("VELD", "PJP1X");  // not in the list
    Collected();
    // The two listed systems give two positions with quantity 1 each, not one with quantity 2.
    // "PJP1X" merely begins like a listed model and gives none, so the model is compared as a
    // whole.
    EXPECT_EQ(Of("ZU2189"), (Positions{"ZQZU ZU2189 1", "ZQZU ZU2189 1"}));
    EXPECT_EQ(OrderCell(OrderRow("ZU2189"), 29), "zelvaro_init_function_call_#RECOMMENDATION");

    // One of the two lines is removed, and afterwards neither system gets a recommendation: the
    // removal is remembered for the article, not for the single system.
    Host().RemoveOrderPosition(OrderRow("ZU2189"));
    Collected();
    EXPECT_TRUE(Of("ZU2189").empty());
}

TEST_F(SoundRecommendationTest, TheSoundRecommendationNeedsTheOfferTheDeveloperGroupOrTheViewer) {
    // The scene has no sound option and the catalogue no dealer group, so the viewer switched on
    // below is the only thing that changes between the two collections.
    Sound("VELD", "QOP1");
    Collected();
    EXPECT_TRUE(Of("ZU2189").empty());
    Viewer(true);
    Collected();
    EXPECT_EQ(Of("ZU2189").size(), 1u);
}

// The dealer's customer group (of the installation's branch, when it has one): "DEV" offers the recommendation,
// "QMPNL" switches the dealer code on.
TEST_F(SoundRecommendationTest, TheDealersCustomerGroupComesFromTheDealerTable) {
    struct Case {
        int branch;
        std::size_t recommendations;
        bool dealerCode;
    };
    // Branch 3 finds "DEV". Branch 2 has to pass over the row of the other manufacturer, which
    // would give "DEV", and finds "QMPNL". Branch 0 stands for no branch and gets the group of the
    // first zelvaro row, again "QMPNL". Branch 7 has no row and gets neither effect.
    const Case cases[] = {{3, 1, false}, {2, 0, true}, {0, 0, true}, {7, 0, false}};
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(R"({"manufacturer": "zelvaro", "environment": {"branchId": )" + std::to_string(c.branch) +
                      R"(}, "dealer": {"infoTable": [
                          ["VARFIELD", "2", "other", "CUSTOMERGROUP", "DEV"],
                          ["VARFIELD", "2", "zelvaro", "CUSTOMERGROUP", "QMPNL"],
                          ["VARFIELD", "3", "zelvaro", "CUSTOMERGROUP", "DEV"]]}})");
        Sound("VELD", "PJP1")->AddLong(HOST_ID_NOT_PRICED, 1, true);  // no furniture of its own
        Place(CLASS_ZANTO_PO_STAND).Program("ZANTO").Maker("zelvaro");
        Collected();
        EXPECT_EQ(Of("ZU2189").size(), c.recommendations) << "branch " << c.branch;
        // The ZANTO stand is the only furniture counted, and a lone stand gives the code A1.
        EXPECT_EQ(Of("A1").size(), c.dealerCode ? 1u : 0u) << "branch " << c.branch;
    }
}

TEST_F(SoundRecommendationTest, SubwoofersWithACodeUnderAListedProgramAreRecommended) {
    struct Case {
        const char* program;
        const char* code;
        Positions expected;
    };
    // Both conditions are needed: the second case lacks the code, the third has one under a
    // program that is not listed.
    const Case cases[] = {
        {"VESK", "SUB-1", {"VESK ZU2231 1"}},
        {"VESK", "", {}},
        {"GRENT", "SUB-1", {}},
    };
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(kOrderCatalogue);
        CPO_QV* master = Place(CLASS_TARVO_PO_GESTELL).Program(c.program).Maker("zelvaro");
        // The subwoofer gets no program of its own; the VESK in the expected position comes from
        // the master it is placed under.
        CPO_QV* subwoofer = Host().CreateObject(kHostPart, master);
        subwoofer->AddKey(CLASS_SONOS_SUBWOOFER);
        subwoofer->AddString(PID_SONOS_CODE, c.code, true);
        Collected();
        EXPECT_EQ(Of("ZU2231"), c.expected) << c.program << " " << c.code;
    }
}

TEST_F(SoundRecommendationTest, TheInformationArticleMakesUpWhatTheOrderLacks) {
    struct Case {
        const char* name;
        bool countOrdered;
        const char* lastProgram;
        Positions expected;
    };
    // Of the five sound objects planned below, the three "SYS-" models need the information
    // article and the other two do not. One is already ordered, so 3 - 1 = 2 are added when
    // ordered ones count, and 3 when they do not. With TARVO planned last, none is added at all.
    const Case cases[] = {
        {"ordered ones count", true, "VELD", {"VELD ZU1864 2"}},
        {"ordered ones do not count", false, "VELD", {"VELD ZU1864 3"}},
        {"last planned program TARVO", true, "TARVO", {}},
    };
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(kOrderCatalogue);
        for (const char* model : {"SYS-A", "SYS-B", "SYS-C", "QOP2", "ADX02-L"}) Sound("VELD", model);
        // The object is placed after the sound objects, so its program is the last one planned.
        MakerObject(c.lastProgram);
        if (c.countOrdered) Scene()->AddLong(kCountOrderedInfo, 1, true);
        Ordered("VELD", "ZU1864", 1);
        Ordered("VELD", "ZU1864", 5, "x");  // not counted: column 33 set
        // Only the message is sent, because the hook has to work on the two lines just written to
        // table 150 and not on a fresh collection.
        Message100();
        EXPECT_EQ(Of("ZU1864"), c.expected) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(OrderLine("ZU1864"), "zelvaro VELD: Klanginfo") << c.name;
        }
    }
}

TEST_F(SoundRecommendationTest, ARemovedInformationArticleIsNotOfferedAgain) {
    Sound("VELD", "SYS-A");
    Collected();
    // The test stops here if the line is missing, since there would then be no row to remove and
    // the last check would prove nothing.
    ASSERT_EQ(Of("ZU1864").size(), 1u);
    Host().RemoveOrderPosition(OrderRow("ZU1864"));
    Collected();
    EXPECT_TRUE(Of("ZU1864").empty());
}

// The dealer recommendation code, with the furniture counted by class.
class DealerCodeTest : public SoundRecommendationTest {
protected:
    // All furniture runs under the program VELD, so differences in the code come from the class
    // alone.
    static CPO_QV* Furniture(QvLong classId, CPO_QV* parent = nullptr) {
        return Place(classId, parent).Program("VELD").Maker("zelvaro");
    }
    static std::string Code() {
        for (const std::string& p : AutomaticPositions()) {
            // The search with start 0 accepts only positions that begin with "ZQAA ". In "ZQAA J5
            // 1" the next blank is at 7, so 7 - 5 = 2 characters from 5 on give "J5". Without such
            // a position the result is empty.
            if (p.rfind("ZQAA ", 0) == 0) return p.substr(5, p.find(' ', 5) - 5);
        }
        return "";
    }
};

TEST_F(DealerCodeTest, TheCodeFollowsTheCountedFurniture) {
    struct Case {
        const char* name;
        bool qmpnl;
        std::vector<QvLong> classes;
        bool large;
        const char* code;
    };
    // The cases are best read in pairs: a lone stand gives A1, and with a large top plate A4; a
    // stand with two other pieces gives A3, but with two excluded classes it stays at A1. DORAN
    // lowboards lead to a J code under QMPNL and to no code outside it.
    const Case cases[] = {
        {"QMPNL: DORAN lowboards and MUREN", true,
         {CLASS_DORAN_ORVIK_PO_LOWBOARD, CLASS_DORAN_SELKA_PO_LOWBOARD, CLASS_DORAN_MUREN_PO_LOWBOARD}, false, "J5"},
        {"QMPNL: DORAN lowboard alone", true, {CLASS_DORAN_TOLKE_PO_LOWBOARD}, false, "J1"},
        {"QMPNL: two DORAN others", true, {CLASS_DORAN_PIRKO_PO_SCHRANK, CLASS_DORAN_KESMO_PO_TABLE}, false, "J3"},
        {"QMPNL: one FALVE sideboard", true, {CLASS_FALVE_PO_SIDEBOARD}, false, "S1"},
        {"QMPNL: two stands", true, {CLASS_QELTA_PO_STAND, CLASS_HIFI_PO_RACK}, false, "A1"},
        {"QMPNL: a stand and two others", true, {CLASS_QELTA_PO_STAND, CLASS_GRENT_LOWBOARD, CLASS_LUMBRA_LOWBOARD},
         false, "A3"},
        {"QMPNL: excluded classes do not count", true, {CLASS_QELTA_PO_STAND, CLASS_GESTELL, CLASS_OEMX_PO_LOWBOARD},
         false, "A1"},
        {"outside QMPNL: one stand", false, {CLASS_ZANTO_PO_STAND}, false, "A1"},
        {"outside QMPNL: a large top plate forces A4", false, {CLASS_ZANTO_PO_STAND}, true, "A4"},
        {"outside QMPNL: DORAN counts nowhere", false, {CLASS_DORAN_ORVIK_PO_LOWBOARD}, false, ""},
        {"outside QMPNL: a lift alone", false, {CLASS_DORAN_LIFTS_ELEMENT}, false, "A3"},
    };
    for (const Case& c : cases) {
        Host().Reset();
        LoadCatalogue(kOrderCatalogue);
        // There are two ways to switch the code on. The offer "QMPNL" also selects the QMPNL way
        // of counting, while the long set directly leaves the counting outside it.
        if (c.qmpnl) {
            Scene()->AddString(PID_SOUND_OPTION, "QMPNL", true);
        } else {
            Scene()->AddLong(kQmpnlRecommendation, 1, true);
        }
        for (const QvLong classId : c.classes) Furniture(classId);
        if (c.large) MakerObject("VELD")->AddKey(PID_TOP_PLATE_LARGE);
        Collected();
        EXPECT_EQ(Code(), c.code) << c.name;
    }
}

TEST_F(DealerCodeTest, CombinationChildrenAndUnpricedObjectsNeverCount) {
    Scene()->AddLong(kQmpnlRecommendation, 1, true);
    CPO_QV* stand = Furniture(CLASS_ZANTO_PO_STAND);
    Furniture(CLASS_GRENT_LOWBOARD, stand);                                // a child of a combination
    Furniture(CLASS_GRENT_LOWBOARD)->AddLong(HOST_ID_NOT_PRICED, 1, true);  // not priced
    Collected();
    // A1 is the code of the lone stand, so neither of the two lowboards may show in the count.
    EXPECT_EQ(Code(), "A1");
}

TEST_F(DealerCodeTest, TheQmpnlOfferSwitchesTheCodeOnForGoodAndTheListTextIsJoined) {
    Scene()->AddString(PID_SOUND_OPTION, "QMPNL", true);
    // The text is a list on the scene, separated by semicolons; it reaches text A of the position
    // with " | " between its parts.
    Scene()->AddString(PID_TOP_PLATE_LARGE, "Eiche;Weiss;Lack", true);
    Furniture(CLASS_FALVE_PO_SIDEBOARD);
    Collected();
    // The collection itself writes both longs to the scene, and that is why the code outlasts the
    // offer below.
    EXPECT_EQ(Scene()->GetLongLocal(kQmpnlRecommendation, 0), 1);
    EXPECT_EQ(Scene()->GetLongLocal(kQmpnlRecommendationSet, 0), 1);
    EXPECT_EQ(OrderLine("S1"), "zelvaro ZQAA: Datenschutz");
    EXPECT_EQ(TextA("S1"), (std::vector<std::string>{"Eiche | Weiss | Lack"}));

    // The offer withdrawn: the code stays on, now counted outside the QMPNL case (FALVE among the others).
    Scene()->AddString(PID_SOUND_OPTION, "", true);
    Collected();
    // The plan is unchanged: the same sideboard gave S1 under the offer and gives A2 without it.
    EXPECT_EQ(Code(), "A2");
}

TEST_F(DealerCodeTest, WithoutTheSwitchNoCode) {
    // The same stand gives A1 elsewhere; here there is no offer, no long on the scene and no
    // dealer group to switch the code on.
    Furniture(CLASS_ZANTO_PO_STAND);
    Collected();
    EXPECT_EQ(Code(), "");
}

}  // namespace
}  // namespace atrivo::test
