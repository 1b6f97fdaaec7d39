// The UVEN line: the lowboard's abutment situation towards its boards, its chargers, sound positions and sales
// depth; the board's sales sizes by model and its hint beside another board; the cover panel's label by the
// abutment situation and the accessories' booking, finish part, article and price.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// The ids must match the numbers that Katalog() gives the UVEN options "537", "576" and "577",
// because the tests read and write the option strings on the objects under these ids.
constexpr QvLong kK537 = 22537;
constexpr QvLong kK576 = 22576;
constexpr QvLong kK577 = 22577;

// A small catalogue holding just what these tests look up. The LX and SND models carry their side
// in the model name, so a test picks a side by picking a model, and "LX-" stands for a charger
// whose position is empty. UQZ02-W-BG has a price of 999 on purpose: the accessory test books that
// article but expects 49, which proves that the price comes from the plain code UQZ02-W and not
// from the booked article.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "UVEN": { "500": { "id": 22500 }, "537": { "id": 22537 }, "576": { "id": 22576 },
                         "577": { "id": 22577 } } },
  "models": { "UVEN": { "LX-L": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "L" } },
                        "LX-R": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "R" } },
                        "LX-": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "" } },
                        "SND-L": { "assembly": { "FN_ZELVARO_SOUNDSYSTEM_POSITION_S": "L" } },
                        "SND-R": { "assembly": { "FN_ZELVARO_SOUNDSYSTEM_POSITION_S": "R" } } } },
  "articles": { "UVEN": { "UQZ02-W": { "prices": { "1": 49 } }, "UQZ03-W": { "prices": { "1": 29 } },
                          "UQZ04-W": { "prices": { "1": 19 } }, "UQZ02-W-BG": { "prices": { "1": 999 } } } },
  "texts": { "zelvaro-global": { "Soundintegration": "Soundintegration", "Soundsystem_A": "System A",
                                 "Soundsystem_B": "System B", "txtuqz06": "inkl. UQZ06" } }
})");
}

class UvenTest : public MakerSceneTest {
protected:
    // The base class sets up first, and the catalogue is loaded on top of it. This happens once
    // per test, not once per table row.
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // With the default size of 1600 x 400 x 450, a lowboard placed at x 400 has its left side at
    // 400 and its right side at 2000. The tests place their neighbours at exactly these
    // coordinates, so a change of the width here moves them out of contact.
    static CPO_QV* Lowboard(QvPoint3 pos = {0, 0, 0}) {
        return Place(klasse::UVEN_LOWBOARD).Dim({1600, 400, 450}).At(pos).Body().Program("UVEN").String(10501,
                                                                                                      "UL160");
    }
    // The box is 400 wide, 250 deep and 1720 high whatever the model says. The expected sales
    // sizes are worked out from this box, and the model string under 10501 selects the rule.
    static CPO_QV* Board(QvPoint3 pos, const std::string& modell = "UB40") {
        return Place(klasse::UVEN_UVENBOARD).Dim({400, 250, 1720}).At(pos).Body().Program("UVEN").String(10501,
                                                                                                       modell);
    }
    // Fixes the program to "UVEN". The call has to name SceneTest, since this overload hides the
    // base function of the same name.
    static CPO_QV* Eigenschaft(QvLong klasse, CPO_QV* e, const std::string& modell) {
        return SceneTest::Eigenschaft(klasse, e, "UVEN", modell);
    }
    // The cover is made a child of the given lowboard. Its depth of 60 returns in the sales depth
    // test, where the outline's front moves to -60.
    static CPO_QV* Abdeckung(CPO_QV* e, QvPoint3 pos = {0, 0, 0}) {
        return Place(klasse::UVEN_ABDECKUNG, e).Dim({400, 60, 450}).At(pos);
    }
    // Dispatches the one object it is given, so a test that checks several objects calls it for
    // each of them after the whole scene is placed.
    static void Lauf(CPO_QV* obj) { Host().Dispatch(obj); }
    // Returns the outline's vertices in their stored order. The tests expect two of them, the
    // lower front corner and the upper back corner of a box in the element's own coordinates.
    static std::vector<QvPoint3> Umriss(CPO_QV* obj) {
        std::vector<QvPoint3> ecken;
        for (QvLong i = 0; i < obj->GetPolyline().GetVertexCount(); ++i) ecken.push_back(obj->GetPolyline().GetVertex(i));
        return ecken;
    }
};

// ----- Lowboard -------------------------------------------------------------------------------------------------------

TEST_F(UvenTest, LowboardNamesTheSidesItsBoardsStandAtAndHintsWhenItMayNotStandSo) {
    // Hint "58" depends on the combination flag and the situation together. With the flag set, a
    // board on exactly one side is accepted, while "LR" and no board at all both raise the hint.
    // Without the flag no row expects it.
    struct Fall {
        const char* name;
        bool links;
        int rechts;        // boards at the right, the second behind the first
        bool korpusLinks;  // a carcass, not a board, at the left
        bool nurKombination;
        const char* situation;
        bool hinweis;
    };
    // Two boards at the right still give a single "R", and the carcass at the left gives no letter
    // although it touches the lowboard.
    const Fall faelle[] = {
        {"none", false, 0, false, false, "", false},
        {"left", true, 0, false, true, "L", false},
        {"right", false, 1, false, true, "R", false},
        {"two at the right", false, 2, false, false, "R", false},
        {"both", true, 1, false, false, "LR", false},
        {"both, combination only", true, 1, false, true, "LR", true},
        {"alone, combination only", false, 0, false, true, "", true},
        {"a carcass is no board", false, 0, true, false, "", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The rows share one test and therefore one scene. Without the reset, boards from an
        // earlier row would still stand beside the next lowboard and change its situation.
        Host().ResetScene();
        CPO_QV* e = Lowboard({400, 0, 0});
        if (f.links) Board({0, 0, 0});
        // The right side lies at 400 + 1600 = 2000. The second board starts at y 250, right behind
        // the first one's depth of 250 and still within the lowboard's depth of 400, so both touch
        // the same side.
        for (int i = 0; i < f.rechts; ++i) Board({2000, 250.0 * i, 0});
        if (f.korpusLinks) Box({400, 400, 450}, {0, 0, 0});
        e->F_SL(FN_ZELVARO_KOMBINATION_ONLY_L, f.nurKombination ? 1 : 0);
        Lauf(e);
        // Confirms that the scene produced the intended neighbours before the situation is judged.
        // Otherwise the row with two boards could pass with one board found, as "R" looks the same
        // in both cases.
        ASSERT_EQ(Table(e, "Nachbarn_rechts")->GetRowCount(), f.rechts);
        EXPECT_EQ(OwnText(e, FN_ZELVARO_ANSTELLSITUATION_S), f.situation);
        EXPECT_EQ(Hat(HintsOf(e), "58"), f.hinweis);
    }
}

TEST_F(UvenTest, LowboardWritesItsSoundPositionsAndTheirTexts) {
    // The value goes to PID_SOUND_SYSTEM on the property object, and the side selects the model
    // whose assembly data holds the position.
    struct Sound {
        const char* wert;
        const char* seite;  // model SND-L or SND-R
    };
    struct Fall {
        const char* name;
        std::vector<Sound> sounds;
        std::vector<std::string> werte;  // 7900816 to 7900819
        std::vector<std::string> texte;
    };
    // A sound bar sets its side's option to "1" whatever its name, and two bars share one text
    // with the sides joined as "LR". A sound system writes its own name into its side's option and
    // gets a text of its own. In the third row B at the right is created before A at the left, yet
    // the text for the left side is expected first.
    const std::vector<Fall> faelle = {
        {"sound bars left and right",
         {{"Soundbar_X", "L"}, {"Soundbar_Y", "R"}},
         {"1", "1", "", ""},
         {"Soundintegration Pos. LR"}},
        {"sound bar right", {{"Soundbar_X", "R"}}, {"", "1", "", ""}, {"Soundintegration Pos. R"}},
        {"sound systems",
         {{"Soundsystem_B", "R"}, {"Soundsystem_A", "L"}},
         {"", "", "Soundsystem_A", "Soundsystem_B"},
         {"System A Pos. L", "System B Pos. R"}},
        {"none chosen", {{"", "L"}}, {"", "", "", ""}, {}},
    };
    // The order must match the columns of werte: bar left, bar right, system left, system right.
    const QvLong ids[] = {PID_UVEN_OPTION_1, PID_UVEN_OPTION_2, PID_UVEN_OPTION_3, PID_UVEN_OPTION_4};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (const Sound& s : f.sounds) {
            Eigenschaft(klasse::EIGENSCH_SOUNDSYSTEM, e, std::string("SND-") + s.seite)
                ->AddString(PID_SOUND_SYSTEM, s.wert, true);
        }
        Lauf(e);
        for (int i = 0; i < 4; ++i) {
            // The key has to exist even where the value is empty. The default "(none)" below keeps
            // an option written as empty apart from one that was not written at all.
            EXPECT_TRUE(e->IfIsKey(ids[i]));
            EXPECT_EQ(e->GetStringLocal(ids[i], "(none)"), f.werte[i]) << ids[i];
        }
        // Compares the whole list, so an extra text or a different order fails as well.
        EXPECT_EQ(ErpTexts(e), f.texte);
    }
}

TEST_F(UvenTest, LowboardBooksTheChargingKitForItsActiveChargers) {
    struct Fall {
        std::vector<std::string> positionen;
        const char* text;  // option 537
        QvLong menge;      // 0: no kit
    };
    // Chargers at R and L give the text "WLC-RL" and a quantity of 2. The third row has a charger
    // that is present but has no position; it is expected to behave like the row without chargers,
    // with an empty text and no kit.
    const std::vector<Fall> faelle = {
        {{"R", "L"}, "WLC-RL", 2}, {{"L"}, "WLC-L", 1}, {{""}, "", 0}, {{}, "", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (const std::string& p : f.positionen) {
            Eigenschaft(klasse::TARVO_EIGENSCH_LADRIX, e, "LX-" + p)->AddLong(PID_LADRIX_PRESENT, 1, true);
        }
        Lauf(e);
        // The option is written in the rows without a kit too, so that it holds an empty text
        // instead of being absent.
        EXPECT_TRUE(e->IfIsKey(kK537));
        EXPECT_EQ(e->GetStringLocal(kK537, "(none)"), f.text);
        const CPO_QV* kit = ChildInSlot(e, 1232, 127621);
        if (f.menge == 0) {
            EXPECT_EQ(kit, nullptr);
            continue;
        }
        ASSERT_NE(kit, nullptr);
        EXPECT_EQ(kit->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "ZU1933");
        // The temporary long 2010 holds the quantity of the position: one kit child stands for all
        // counted chargers, instead of one child per charger.
        EXPECT_EQ(kit->GetLongLocalTemp(2010, -1), f.menge);
    }
}

// The sales depth and the outline's front: the wall distance on the floor, a cover beside a board when it hangs.
TEST_F(UvenTest, LowboardSalesDepthComesFromTheWallDistanceOrItsCover) {
    struct Fall {
        const char* name;
        bool board;
        bool abdeckung;
        double mindesthoehe;
        double tiefe;  // -1: none
        double vorne;  // the outline's lower y
    };
    // On the floor the front moves 30 forward, so the depth is 400 + 30 = 430, and a cover changes
    // nothing there. With a minimum height, a board and a cover together move it 60 forward,
    // giving 400 + 60 = 460. If either of the two is absent while the element hangs, no sales
    // depth is written and the outline starts at 0.
    const Fall faelle[] = {
        {"on the floor", false, false, 0.0, 430.0, -30.0},
        {"cover, no minimum height", true, true, 0.0, 430.0, -30.0},
        {"board, cover and minimum height", true, true, 300.0, 460.0, -60.0},
        {"cover without a board", false, true, 300.0, -1.0, 0.0},
        {"board without a cover", true, false, 300.0, -1.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard({400, 0, 0});
        if (f.board) Board({0, 0, 0});
        if (f.abdeckung) Abdeckung(e);
        e->F_SD(FN_ZELVARO_MINDESTHOEHE_PO_D, f.mindesthoehe);
        Lauf(e);
        // Checks that the value exists before reading it, because "no sales depth" means a missing
        // key and not a zero.
        EXPECT_EQ(e->ExistsDoubleLocal(HOST_ID_SALES_DEPTH), f.tiefe >= 0.0);
        if (f.tiefe >= 0.0) {
            EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SALES_DEPTH), f.tiefe);
        }
        ASSERT_EQ(Umriss(e).size(), 2u);
        // The outline starts at x 0 although the lowboard stands at x 400, so its corners are
        // relative to the element.
        EXPECT_EQ(Umriss(e)[0], QvPoint3(0.0, f.vorne, 0.0));
        EXPECT_EQ(Umriss(e)[1], QvPoint3(1600.0, 400.0, 450.0));
        // The lowboard was placed at z 0, and its pass lifts it to the minimum height. The
        // outline's top stays at 450, as the lift is in the world position and not in the outline.
        EXPECT_DOUBLE_EQ(e->GetP1w()[2], f.mindesthoehe);
    }
}

TEST_F(UvenTest, LowboardIsLitOnlyWithAnLedExecutionAndCarriesItsLedLine) {
    for (const QvLong led : {0, 2}) {
        SCOPED_TRACE(led);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_LED_AUSF_L, led);
        // The 5 is a marker. It turns to 0 when the lighting rule has run and stays 5 when the LED
        // execution is 0.
        e->AddLong(PID_GLIMRA_FLAG_800, 5, true);  // the lighting rule starts it afresh
        Lauf(e);
        // The second pass shows that the LED line is replaced: if the lines piled up, two key
        // requests would be counted below instead of one.
        Lauf(e);
        EXPECT_EQ(e->GetLongLocal(PID_GLIMRA_FLAG_800, -1), led > 0 ? 0 : 5);
        ASSERT_EQ(e->GetGenLines()->KeyRequests().size(), 1u) << "laid anew on every pass";
        EXPECT_EQ(e->GetGenLines()->KeyRequests()[0].key, "LED");
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SALES_10726, -1.0), 0.0);
    }
}

// ----- Board ----------------------------------------------------------------------------------------------------------

TEST_F(UvenTest, BoardSalesSizesAndOutlineFollowItsModel) {
    struct Fall {
        const char* modell;
        double tiefe;
        double hoehe;  // -1: none
        double vorne;
        double oben;
    };
    // Models without "LG" gain 30 at the front, 250 + 30 = 280, while those with it lose 3, 250 -
    // 3 = 247. A height after "LG" also lowers the top: 1720 - 111 = 1609 for 1720 and 1720 - 104
    // = 1616 for 1450. "UB40LG1720-1450" takes both cuts, 1720 - 111 - 104 = 1505, but its sales
    // height is the 254 of the 1450 model. "UB40-1720" shows that a height without "LG" has no
    // effect.
    const Fall faelle[] = {
        {"UB40", 280.0, -1.0, -30.0, 1720.0},
        {"UB40-1720", 280.0, -1.0, -30.0, 1720.0},
        {"UB40LG", 247.0, -1.0, 3.0, 1720.0},
        {"UB40LG1720", 247.0, 261.0, 3.0, 1609.0},
        {"UB40LG1450", 247.0, 254.0, 3.0, 1616.0},
        {"UB40LG1720-1450", 247.0, 254.0, 3.0, 1505.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.modell);
        Host().ResetScene();
        CPO_QV* b = Board({0, 0, 0}, f.modell);
        Lauf(b);
        EXPECT_DOUBLE_EQ(b->GetDoubleLocal(HOST_ID_SALES_DEPTH, -1.0), f.tiefe);
        // A height of -1 in the table means that the key must be absent, so existence is compared
        // before the value.
        EXPECT_EQ(b->ExistsDoubleLocal(HOST_ID_SALES_HEIGHT), f.hoehe >= 0.0);
        if (f.hoehe >= 0.0) {
            EXPECT_DOUBLE_EQ(b->GetDoubleLocal(HOST_ID_SALES_HEIGHT), f.hoehe);
            EXPECT_DOUBLE_EQ(b->GetDoubleLocal(HOST_ID_SALES_10727, -1.0), 0.0);
        }
        ASSERT_EQ(Umriss(b).size(), 2u);
        EXPECT_EQ(Umriss(b)[0], QvPoint3(0.0, f.vorne, 0.0));
        EXPECT_EQ(Umriss(b)[1], QvPoint3(400.0, 250.0, f.oben));
    }
}

TEST_F(UvenTest, BoardLeftOfAnotherBoardIsAHintAndNamesAnIncludedAccessory) {
    // The three objects stand edge to edge at x 0, 400 and 800. The left board has a board at its
    // right and gets the hint, whereas the right one has a board at its left and a lowboard at its
    // right and gets none.
    CPO_QV* links = Board({0, 0, 0});
    CPO_QV* rechts = Board({400, 0, 0});
    CPO_QV* lowboard = Lowboard({800, 0, 0});
    // The flag is set on the right board alone, before its pass runs, so the empty text list of
    // the left board shows that it is not taken over from a neighbour.
    rechts->F_SL(FN_ZELVARO_UQZ06_INCL_L, 1);
    Lauf(links);
    Lauf(rechts);
    Lauf(lowboard);
    EXPECT_EQ(HintsOf(links), (Hints{"102"}));
    EXPECT_EQ(HintsOf(rechts), Hints{}) << "the lowboard to its right is no board";
    EXPECT_EQ(ErpTexts(rechts), (std::vector<std::string>{"inkl. UQZ06"}));
    EXPECT_EQ(ErpTexts(links), std::vector<std::string>{});
}

// ----- Cover, accessories, TV cover -----------------------------------------------------------------------------------

TEST_F(UvenTest, CoverLabelReachesTowardsTheBoardItsLowboardStandsBeside) {
    struct Fall {
        const char* situation;
        double x;  // the cover's x position
        double breite;
        double labelX;
    };
    // Beside a board the label is 525 wide for a cover of 400: it reaches 150 past the cover on
    // the board's side and ends 25 short of the other edge, 400 + 150 - 25. For "L" at x 0 it runs
    // from -150 to 375, for "R" from 25 to 550. The second row adds the cover's own x, 1200 - 150
    // = 1050. With both sides or none, the label spans the lowboard's full 1600 from 0, even if
    // the cover stands at 600.
    const Fall faelle[] = {{"L", 0, 525, -150}, {"L", 1200, 525, 1050}, {"R", 0, 525, 25},
                           {"LR", 0, 1600, 0},  {"", 600, 1600, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.situation) + " at " + std::to_string(f.x));
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        // The situation is written by hand here, so the cover can be tested without placing boards
        // or running the lowboard's pass first.
        e->F_SS(FN_ZELVARO_ANSTELLSITUATION_S, f.situation);
        CPO_QV* abdeckung = Abdeckung(e, {f.x, 0, 0});
        Lauf(abdeckung);
        const CPO_QV* label = ChildInSlot(abdeckung, 1, 0);
        ASSERT_NE(label, nullptr);
        ExpectShape(ShapeOf(label), {{f.breite, 60, 450}, {f.labelX, 0, 0}}, "label");
        EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""), std::string("Abdeckung_") + f.situation);
    }
}

TEST_F(UvenTest, AccessoriesBookTheirArticleOnlyWhileBooked) {
    struct Fall {
        const char* name;
        QvLong klasse;
        const char* code;
        QvLong buchung;  // -2: no booking long
        const char* ausfuehrung;
        const char* artikel;  // "" : not booked
        double preis;         // -1: no price on the position
        const char* k577;     // the accessory's own 577 ("(none)": not written)
        const char* k576;
    };
    // UQZ02 always appends "-BG" in these rows. UQZ03 and UQZ04 append a part of the execution:
    // "A_B_C" and "A_B" both give "B", and "AB" without an underscore is used whole. UQZ03 copies
    // 577 to itself even when it is not booked, UQZ04 copies 576 only while it is. UQZ06 is booked
    // by having a code or by a booking of 1, a booking of -1 switches it off in spite of its code,
    // and its position has no price.
    const Fall faelle[] = {
        {"UQZ02 booked", klasse::UVEN_UQZ02, "UQZ02-W", 1, "", "UQZ02-W-BG", 49, "(none)", "(none)"},
        {"UQZ02 not booked", klasse::UVEN_UQZ02, "UQZ02-W", 0, "", "", -1, "(none)", "(none)"},
        {"UQZ03 two underscores", klasse::UVEN_UQZ03, "UQZ03-W", 1, "A_B_C", "UQZ03-W-B", 29, "A_B_C", "(none)"},
        {"UQZ03 one underscore", klasse::UVEN_UQZ03, "UQZ03-W", 1, "A_B", "UQZ03-W-B", 29, "A_B", "(none)"},
        {"UQZ03 no underscore", klasse::UVEN_UQZ03, "UQZ03-W", 1, "AB", "UQZ03-W-AB", 29, "AB", "(none)"},
        {"UQZ03 not booked", klasse::UVEN_UQZ03, "UQZ03-W", 0, "A_B", "", -1, "A_B", "(none)"},
        {"UQZ04 booked", klasse::UVEN_UQZ04, "UQZ04-W", 1, "X_Y", "UQZ04-W-Y", 19, "(none)", "X_Y"},
        {"UQZ04 not booked", klasse::UVEN_UQZ04, "UQZ04-W", 0, "X_Y", "", -1, "(none)", "(none)"},
        {"UQZ06 with a code", klasse::UVEN_UQZ06, "UQZ06-W", -2, "", "UQZ06", -1, "(none)", "(none)"},
        {"UQZ06 switched off", klasse::UVEN_UQZ06, "UQZ06-W", -1, "", "", -1, "(none)", "(none)"},
        {"UQZ06 without a code", klasse::UVEN_UQZ06, "", -2, "", "", -1, "(none)", "(none)"},
        {"UQZ06 included", klasse::UVEN_UQZ06, "", 1, "", "UQZ06", -1, "(none)", "(none)"},
    };
    const QvLong buchungen[] = {PID_UVEN_UQZ02_BOOKED, PID_UVEN_UQZ03_BOOKED, PID_UVEN_UQZ04_BOOKED,
                                PID_UVEN_UQZ06_BOOKED};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        // The lowboard gets the same execution under both ids. The checks on the accessory's own
        // 577 and 576 then show which of the two each class takes over.
        e->AddString(kK577, f.ausfuehrung, true);
        e->AddString(kK576, f.ausfuehrung, true);
        CPO_QV* teil = Place(f.klasse, e).Dim({300, 200, 100});
        teil->AddString(HOST_ID_PART_ARTICLE_CODE, f.code, true);
        if (f.buchung != -2) {
            // The value is written under all four booking ids, so the table needs no column for
            // the id that belongs to the class.
            for (const QvLong id : buchungen) teil->AddLong(id, f.buchung, true);
        }
        Lauf(teil);
        const auto boxen = Host().ContactPolygons(teil);
        // The contact box is expected in the rows without a booking as well, so it must not depend
        // on the article.
        EXPECT_NE(std::find(boxen.begin(), boxen.end(), std::pair<QvLong, std::string>{f.klasse, "PPQuader11"}),
                  boxen.end())
            << "its box, booked or not";
        EXPECT_EQ(teil->GetStringLocal(kK577, "(none)"), f.k577);
        EXPECT_EQ(teil->GetStringLocal(kK576, "(none)"), f.k576);
        // Slot 92 holds the order position and slot 1 the label. An accessory that has not been
        // booked since the reset has neither.
        const CPO_QV* position = ChildInSlot(teil, 92, 0);
        const CPO_QV* label = ChildInSlot(teil, 1, 0);
        if (std::string(f.artikel).empty()) {
            EXPECT_EQ(position, nullptr);
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(position, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), f.artikel);
        EXPECT_EQ(position->GetLongLocalTemp(2010, -1), 1);
        EXPECT_DOUBLE_EQ(position->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, -1.0), f.preis);
        // The label shows the plain code and not the booked article with its suffix. UQZ06 has a
        // fixed label, as it can be booked with an empty code.
        EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""),
                  f.klasse == klasse::UVEN_UQZ06 ? std::string("UQZ06") : std::string(f.code));
    }
}

// The planner books the accessory, then takes it out again: the position stays, the order drops it.
TEST_F(UvenTest, TheOrderDropsAnAccessoryOnceItIsNoLongerBooked) {
    CPO_QV* e = Lowboard();
    CPO_QV* teil = Place(klasse::UVEN_UQZ02, e).Dim({300, 200, 100});
    teil->AddString(HOST_ID_PART_ARTICLE_CODE, "UQZ02-W", true);
    teil->AddLong(PID_UVEN_UQZ02_BOOKED, 1, true);
    // The order is filled from the whole scene, so this test recalculates everything and settles
    // the order instead of dispatching a single object.
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_TRUE(Hat(Auftragsartikel(), "UQZ02-W-BG"));
    const CPO_QV* position = ChildInSlot(teil, 92, 0);
    ASSERT_NE(position, nullptr);

    teil->AddLong(PID_UVEN_UQZ02_BOOKED, 0, true);
    // The event runs on the lowboard although the booking changed on its child, so the parent's
    // event has to reach the accessory.
    Host().RunEvent(e);
    Host().SettleOrder();
    EXPECT_FALSE(Hat(Auftragsartikel(), "UQZ02-W-BG"));
    EXPECT_EQ(ChildInSlot(teil, 92, 0), position) << "the child stays";
}

TEST_F(UvenTest, TVCoverShowsItsArticle) {
    CPO_QV* e = Lowboard();
    // The article is set on the lowboard and not on the cover: the label must read it from the
    // parent.
    e->AddString(HOST_ID_ASSEMBLY_ARTICLE, "TVC-160", true);
    CPO_QV* cover = Place(klasse::UVEN_FITTING_TVCOVER, e).Dim({1000, 20, 300});
    Lauf(cover);
    const CPO_QV* label = ChildInSlot(cover, 1, 0);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetStringLocal(HOST_ID_LABEL, ""), "TVC-160");
    ExpectShape(ShapeOf(label), {{1000, 20, 300}, {0, 0, 0}}, "label");
}

}  // namespace
}  // namespace pipeline_test
