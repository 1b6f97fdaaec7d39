// The PRAVEL lowboard's pass: the DORSK flags of the element and of its group, the model's fixed executions and the
// property-transfer registrations, the sound plinth, subwoofer openings, TV holders and chargers of the group, the
// room divider over the first runs, the outline and sales height, and the hint for a PRAVEL stacked on a PRAVEL.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/LogTrail.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// The PRAV options use ids from 20500 upwards, unlike the LUMB and MIRA tests with 21500, and must
// equal those in Katalog().
constexpr QvLong kK502 = 20502;
constexpr QvLong kK533 = 20533;
constexpr QvLong kK535 = 20535;
constexpr QvLong kK537 = 20537;
constexpr QvLong kK538 = 20538;
constexpr QvLong kK591 = 20591;
constexpr QvLong kSockelwahl = 7900745;

// The two tables of switch constants for strings and longs are empty on purpose of the tests: a
// row is added only where one is needed, by Schalter() or by hand. Of the sound plinth articles
// only SSEVQA has an entry with sizes.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "PRAV": { "500": { "id": 20500 }, "501": { "id": 20501 }, "502": { "id": 20502 },
                         "504": { "id": 20504 }, "506": { "id": 20506 }, "533": { "id": 20533 },
                         "535": { "id": 20535 }, "536": { "id": 20536 }, "537": { "id": 20537 },
                         "538": { "id": 20538 }, "539": { "id": 20539 }, "541": { "id": 20541 },
                         "591": { "id": 20591, "default": "ANTHRAZIT" } } },
  "texts": { "zelvaro-global": { "txt_JA": "ja", "txtOberflaeche": "Oberflaeche" },
             "finish": { "20591#WEISS": "Weiss" } },
  "rangeTables": { "PRAV-aufpreise": [
    { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" },
    { "row": "TvHalter", "ranges": [null, null], "value": "AP-TV" },
    { "row": "TVHALTER_WUNSCHFARBE", "ranges": [null, null], "value": "AP-TVF" },
    { "row": "Soundsockel_Uni", "ranges": [null, null], "value": "SSU" },
    { "row": "Soundsockel_Eck", "ranges": [null, null], "value": "SSE" } ] },
  "models": { "PRAV": { "LX-L": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "L" } },
                        "LX-R": { "assembly": { "FN_ZELVARO_LADRIX_POSITION_S": "R" } },
                        "SW": { "assembly": { "7900692": "SW-1" } } } },
  "articles": { "PRAV": { "AP-SUB": { "prices": { "1": 80 } }, "AP-TV": { "prices": { "1": 50 } },
                          "AP-TVF": { "prices": { "1": 20 } },
                          "SSEVQA": { "prices": { "1": 300 }, "base": { "9": 1800, "13": 420, "11": 45 } } } },
  "switchConstants": {
    "CTP_ZELVARO_SUBWOOFER_FLEXIBEL_DY_D": [ { "keys": ["SYSTEM", ""], "value": 450 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [] }
})");
}

class PravelLowboardTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The depth of 450 is the catalogue's subwoofer limit, and the model PR180 is the key under
    // which tests add their switch rows. A change to either default reaches those tests too.
    static CPO_QV* Lowboard(CPO_QV* parent = nullptr, QvPoint3 dim = {1800, 450, 400}, QvPoint3 pos = {}) {
        return Place(klasse::PRAVEL_LOWBOARD, parent).Dim(dim).At(pos).Body().Program("PRAV").String(10501, "PR180");
    }
    static CPO_QV* Eigenschaft(QvLong klasse, CPO_QV* e, const std::string& modell = "") {
        return SceneTest::Eigenschaft(klasse, e, "PRAV", modell);
    }
    // Starts from a new Katalog() each time, so a second call replaces the row of the first
    // instead of adding to it. The order of the two keys matters to the caller: the model comes
    // first for a fixed execution, but second for TV_HALTER_FESTARTIKEL.
    static void Schalter(const std::string& tabelle, const std::string& a, const std::string& b, const json& wert) {
        json katalog = Katalog();
        katalog["switchConstants"][tabelle].push_back({{"keys", {a, b}}, {"value", wert}});
        LoadCatalogueJson(katalog);
    }
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }
    // Gives the article booked in a slot. The result "(none)" covers both an empty slot and a
    // position without an article, so a test that must tell them apart has to ask ChildInSlot
    // itself.
    static std::string Gebucht(const CPO_QV* e, QvLong erste, QvLong zweite) {
        const CPO_QV* position = ChildInSlot(e, erste, zweite);
        return position != nullptr ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)") : "(none)";
    }
};

// The three rows show that the element's own flag and the group's act differently. A DORSK element
// in a plain group loses the sound plinth choice but keeps box 833; in a DORSK group it has the
// choice again, and the transfer takes the place of the box. The colour surcharge is booked only
// where neither is DORSK.
TEST_F(PravelLowboardTest, TheDorskFlagsOfElementAndGroupChooseSoundPlinthTransferAndColourSurcharge) {
    struct Fall {
        const char* name;
        bool eigen;
        bool oben;
        bool soundsockelbox;
        bool box833;  // laid after the second PRAVEL pass
        bool dorskTransfer;
        bool tvFarbe;
    };
    const Fall faelle[] = {{"no DORSK", false, false, true, true, false, true},
                           {"own DORSK in a plain group", true, false, false, true, false, false},
                           {"DORSK group", true, true, true, false, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        CPO_QV* gruppe = Place(30012).Program("PRAV").String(10501, "GR-1");
        // The group's flag is left unset when it is not DORSK, while the element's own flag is
        // written as 0 or 1 in every row.
        if (f.oben) gruppe->F_SL(FN_ZELVARO_DORSK_L, 1);
        CPO_QV* e = Lowboard(gruppe);
        e->F_SL(FN_ZELVARO_DORSK_L, f.eigen ? 1 : 0);
        // Allowed in every row, so a missing choice can only come from the DORSK flags.
        e->F_SL(FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L, 1);
        Eigenschaft(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1, true);
        Lauf(e);
        EXPECT_EQ(e->IfIsKey(kSockelwahl), f.soundsockelbox);
        EXPECT_EQ(e->IfIsKey(PID_LOWBOARD_POLY_833), f.box833);
        EXPECT_EQ(e->IfIsKey(PID_PLINTH_LIFT_PENDING), f.dorskTransfer);
        EXPECT_EQ(Gebucht(e, 781, 473), f.tvFarbe ? "AP-TVF" : "(none)");
        // The suffix depends on the holder alone and is the same in all three rows, even where no
        // colour surcharge is booked.
        EXPECT_EQ(e->F_GS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, ""), "_TV_KK");
    }
}

// The same element runs first with an empty switch table and then with a row for PR180. In both
// passes option 502 has no key; the row adds the string all the same.
TEST_F(PravelLowboardTest, TheModelsFixedExecutionWinsAndTheTransferRegistrationsKeepTheirOrder) {
    CPO_QV* e = Lowboard();
    Lauf(e);
    EXPECT_FALSE(e->IfIsKey(kK502)) << "no fabric front";
    EXPECT_FALSE(e->ExistsStringLocal(kK502)) << "an empty switch row changes nothing";

    std::vector<std::pair<std::string, std::string>> registriert;
    // The host's call record covers more than this element and this function, so both are
    // filtered. The order of the calls is kept.
    for (const atrivo::RecordedCall& call : Host().RecordedCalls()) {
        if (call.function == "ClTools::SetElementRelevantToPropTransfer" && call.guid == e->GetGUID()) {
            registriert.emplace_back(call.args.at(0), call.args.at(1));
        }
    }
    // The first five ids are registered with themselves, the last two both with 7900110. Comparing
    // whole vectors also catches a changed order, a missing entry and a double one.
    const std::vector<std::pair<std::string, std::string>> erwartet = {
        {"7900192", "7900192"}, {"7900610", "7900610"}, {"7900222", "7900222"}, {"7900221", "7900221"},
        {"7900151", "7900151"}, {"7900901", "7900110"}, {"7900902", "7900110"}};
    EXPECT_EQ(registriert, erwartet);

    // Loads the changed catalogue while the element stays in the scene, so its next pass must pick
    // up the new row.
    Schalter("CTP_ZELVARO_SCHALTERKONSTANTE_S", "PR180", "502", "STOFF-GRAU");
    Lauf(e);
    EXPECT_FALSE(e->IfIsKey(kK502));
    EXPECT_EQ(e->GetStringLocal(kK502, ""), "STOFF-GRAU");
}

TEST_F(PravelLowboardTest, TheSoundPlinthIsBookedWithItsArticlesSizes) {
    struct Fall {
        const char* wahl;
        const char* system;
        const char* artikel;
    };
    // "Soundsockel_Uni" books its table value SSU as it stands. For "Soundsockel_Eck" the value
    // SSE is completed by the sound system: Soundsystem_VQA3 gives SSEVQA and Soundsystem_B gives
    // SSEPJA. "Soundsockel_Frei" has no row in the table, so a new element gets no position.
    const Fall faelle[] = {{"Soundsockel_Uni", "Soundsystem_VQA3", "SSU"},
                           {"Soundsockel_Eck", "Soundsystem_VQA3", "SSEVQA"},
                           {"Soundsockel_Eck", "Soundsystem_B", "SSEPJA"},
                           {"Soundsockel_Frei", "Soundsystem_VQA3", "(none)"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wahl + std::string(" ") + f.system);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L, 1);
        e->AddString(kSockelwahl, f.wahl, true);
        Eigenschaft(klasse::EIGENSCH_SOUNDSYSTEM, e)->AddString(PID_SOUND_SYSTEM, f.system, true);
        Lauf(e);
        EXPECT_EQ(Gebucht(e, 102, 12135), f.artikel);
    }
    Host().ResetScene();
    CPO_QV* e = Lowboard();
    e->F_SL(FN_ZELVARO_SOUNDSOCKEL_ERLAUBT_L, 1);
    e->AddString(kSockelwahl, "Soundsockel_Eck", true);
    Eigenschaft(klasse::EIGENSCH_SOUNDSYSTEM, e)->AddString(PID_SOUND_SYSTEM, "Soundsystem_VQA3", true);
    Lauf(e);
    const CPO_QV* sockel = ChildInSlot(e, 102, 12135);
    ASSERT_NE(sockel, nullptr);
    // The three sizes come from the base values of SSEVQA in the order 9, 13, 11, which gives
    // 1800, 420 and 45. Values 11 and 13 are therefore not taken in numeric order.
    EXPECT_DOUBLE_EQ(sockel->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0), 1800);
    EXPECT_DOUBLE_EQ(sockel->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_2, 0), 420);
    EXPECT_DOUBLE_EQ(sockel->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0), 45);
    EXPECT_EQ(sockel->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 0);
    EXPECT_FALSE(sockel->ExistsDoubleLocal(HOST_ID_SURCHARGE_PRICE)) << "not priced here";

    // The same choice that books nothing on a new element is now set on one that already has a
    // position.
    e->AddString(kSockelwahl, "Soundsockel_Frei", true);
    Lauf(e);
    // Compares pointers, so a position that was removed and created again with the same article
    // would not pass as unchanged.
    EXPECT_EQ(ChildInSlot(e, 102, 12135), sockel);
    EXPECT_EQ(Gebucht(e, 102, 12135), "SSEVQA") << "an unknown choice leaves the position as it was";
}

TEST_F(PravelLowboardTest, SubwooferOpeningsOfTheGroup) {
    struct Fall {
        int oeffnungen;
        double tiefe;
        const char* hinweis;
        const char* text;
    };
    // A depth of 450 is accepted and 449 is not, as the catalogue's switch sets it. The row with
    // two openings has enough depth, so its hint 27 and empty text come from their number.
    const Fall faelle[] = {{2, 450, "27", ""}, {1, 449, "57", ""}, {1, 450, "", "SW-1 (80,-)"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.oeffnungen) + " " + std::to_string(f.tiefe));
        Host().ResetScene();
        CPO_QV* e = Lowboard(nullptr, {1800, f.tiefe, 400});
        for (int i = 0; i < f.oeffnungen; ++i) {
            Eigenschaft(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e, "SW")->AddLong(PID_SUBWOOFER_OPENING, 1, true);
        }
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "27"), std::string(f.hinweis) == "27");
        EXPECT_EQ(Hat(HintsOf(e), "57"), std::string(f.hinweis) == "57");
        EXPECT_EQ(e->GetStringLocal(kK538, "-"), f.text);
    }
}

TEST_F(PravelLowboardTest, TVHoldersFixedArticleDefaultColourAndNone) {
    struct Fall {
        const char* name;
        bool halter;
        QvLong fest;
        const char* text;
        const char* farbe;  // local string under K(591) afterwards, "-" when none
        bool leer;          // "Leer setzen" logged
    };
    // The text joins the model with AP-TV at 50 and the colour with AP-TVF at 20; "Weiss" is the
    // finish text stored for 20591#WEISS. A fixed article drops the text but keeps the colour,
    // while an element without a holder loses the colour too and logs that it was emptied.
    const Fall faelle[] = {
        {"placed holder", true, 0, "TV-1 (50,-), Oberflaeche: Weiss (20,-)", "WEISS", false},
        {"fixed article", true, 1, "", "WEISS", false},
        {"no holder", false, 0, "", "", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        // Loaded again for each row, because the switch added for the fixed article would
        // otherwise still apply to the row after it.
        LoadCatalogueJson(Katalog());
        if (f.fest != 0) Schalter("CTP_ZELVARO_SCHALTERKONSTANTE_L", "TV_HALTER_FESTARTIKEL", "PR180", f.fest);
        CPO_QV* e = Lowboard();
        e->AddString(kK591, "WEISS", true);
        if (f.halter) {
            CPO_QV* h = Eigenschaft(klasse::TARVO_EIGENSCH_TVHALTER, e);
            h->AddLong(PID_TV_HOLDER_STATE, 1, true);
            h->AddString(PID_TV_HOLDER_MODEL, "TV-1", true);
        }
        // Cleared right before the pass, so entries from earlier rows or from placing the parts
        // cannot be taken for this one's.
        LogStamps_Clear();
        Lauf(e);
        // With "-" as the fallback, an expected empty text means that the option was written as
        // empty and not merely left out.
        EXPECT_EQ(e->GetStringLocal(kK535, "-"), f.text);
        EXPECT_EQ(e->GetStringLocal(kK591, "-"), f.farbe);
        const bool geloggt = std::any_of(LogStamps().begin(), LogStamps().end(),
                                         [](const LogStamp& s) { return s.text == "Leer setzen"; });
        EXPECT_EQ(geloggt, f.leer);
    }

    // The program's default colour fills an element without a colour of its own.
    Host().ResetScene();
    // Two switch rows are needed at once. Schalter() begins with a new catalogue on each call and
    // would lose the first, so both are added to one copy here.
    json katalog = Katalog();
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_S"].push_back(
        {{"keys", {"DEFAULT_AUSF_591", "PR180"}}, {"value", "SCHWARZ"}});
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
        {{"keys", {"TV_HALTER_FESTARTIKEL", "PR180"}}, {"value", 1}});
    LoadCatalogueJson(katalog);
    CPO_QV* e = Lowboard();
    // The element gets no colour of its own, and the catalogue's default for option 591 is
    // ANTHRAZIT. SCHWARZ can therefore only come from the DEFAULT_AUSF_591 row.
    Eigenschaft(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Lauf(e);
    EXPECT_EQ(e->GetStringLocal(kK591, "-"), "SCHWARZ");
}

TEST_F(PravelLowboardTest, ChargersNameTheirPositionsAndTheKitCountsThem) {
    struct Fall {
        std::vector<std::string> positionen;
        const char* text;
        QvLong menge;  // 0: no kit booked
    };
    // Equal positions are not merged: two chargers at L give "WLC-LL" and a quantity of 2. Without
    // chargers the text is empty, without even the "WLC-" in front, and no kit is booked.
    const std::vector<Fall> faelle = {{{"L", "R"}, "WLC-LR", 2}, {{"L", "L"}, "WLC-LL", 2}, {{}, "", 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (const std::string& p : f.positionen) {
            Eigenschaft(klasse::TARVO_EIGENSCH_LADRIX, e, "LX-" + p)->AddLong(PID_LADRIX_PRESENT, 1, true);
        }
        Lauf(e);
        EXPECT_EQ(e->GetStringLocal(kK537, "-"), f.text);
        EXPECT_EQ(Gebucht(e, 1232, 127621), f.menge > 0 ? "ZU1933" : "(none)");
        if (f.menge > 0) {
            EXPECT_EQ(ChildInSlot(e, 1232, 127621)->GetLongLocalTemp(2010, -1), f.menge);
        }
    }
}

// The first element has no article number for a divider and loses it only in run 6, whereas the
// LUMBRA lowboard without one drops it at once. The second has an article number and accepts the
// divider in its first pass.
TEST_F(PravelLowboardTest, AnElementThatCannotCarryARoomDividerLosesItFromItsSixthRun) {
    CPO_QV* e = Lowboard();
    e->AddLong(PID_ROOM_DIVIDER, 1, true);
    e->F_SS(FN_ZELVARO_RAUMTEILER_S, "");
    RunUntil(e, 5);
    EXPECT_EQ(e->GetLongLocal(PID_ROOM_DIVIDER, 0), 1);
    // The feature was set to an empty string above, so getting that back instead of "-" shows that
    // the five runs neither filled nor removed it.
    EXPECT_EQ(e->F_GS(FN_ZELVARO_RAUMTEILER_S, "-"), "");
    // This is run 6, since RunUntil stopped after the fifth.
    Lauf(e);
    EXPECT_FALSE(e->ExistsLongLocal(PID_ROOM_DIVIDER));
    EXPECT_EQ(e->F_GS(FN_ZELVARO_RAUMTEILER_S, ""), "_OHNE");

    // One that can carry it takes it at once, without asking its neighbours.
    Host().ResetScene();
    CPO_QV* r = Lowboard();
    r->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "RT-180");
    r->AddLong(PID_ROOM_DIVIDER, 1, true);
    Lauf(r);
    EXPECT_TRUE(r->IfIsKey(PID_PRINT_BACK_VIEW));
    // The accepted divider shows as a missing feature, not as an empty one, so existence is tested
    // here and not the value.
    EXPECT_FALSE(r->FeatureExistsFeatureLocal(FN_ZELVARO_RAUMTEILER_S));
}

TEST_F(PravelLowboardTest, OutlineSalesHeightAndBodyLabel) {
    // A lone element carries side panels on both sides: the outline stands 5 beyond the carcass on each.
    CPO_QV* e = Lowboard();
    Lauf(e);
    // The outline below holds only with panels on both sides, so the test stops here if they are
    // not there.
    ASSERT_EQ(e->GetStringGlobal(kK533, ""), "LR");
    CPolyline& umriss = e->GetPolyline();
    ASSERT_EQ(umriss.GetVertexCount(), 2);
    // The two vertices are opposite corners of a box. In x it runs from 0 - 5 = -5 to 1800 + 5 =
    // 1805, while depth and height stay those of the carcass.
    EXPECT_EQ(umriss.GetVertex(0), QvPoint3(-5, 0, 0));
    EXPECT_EQ(umriss.GetVertex(1), QvPoint3(1805, 450, 400));
    // The sales height is the carcass height of 400 plus the 4 that is stored under 10562.
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10574, 0), 404);
    EXPECT_DOUBLE_EQ(e->GetDoubleLocal(10562, 0), 4);
    EXPECT_FALSE(e->ExistsDoubleLocal(10572));
    EXPECT_FALSE(e->FeatureExistsFeatureLocal(FN_ZELVARO_SOCKEL_DZ_D));
    // The label keeps the carcass size of 1800 and its origin at 0, without the 5 that the outline
    // adds on each side.
    ExpectShape(ShapeOf(ChildInSlot(e, 10, 0)), {{1800, 450, 400}, {0, 0, 0}}, "body label");
}

TEST_F(PravelLowboardTest, APravelStackedOnAPravelIsAHint) {
    for (const char* programm : {"PRAV", "LUMB"}) {
        SCOPED_TRACE(programm);
        Host().ResetScene();
        // The lower body ends at z 400, exactly where the element starts. It is a plain KORPUS in
        // both rounds, so only its program can decide about the hint.
        Place(klasse::KORPUS).Dim({1800, 450, 400}).Body().Program(programm);
        CPO_QV* e = Lowboard(nullptr, {1800, 450, 400}, {0, 0, 400});
        // A plinth of 60 is set on purpose although the element stands at z 400: its carcass
        // height must still come out as the full 400.
        e->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 60.0);
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "53"), std::string(programm) == "PRAV");
        EXPECT_DOUBLE_EQ(e->F_GD(FN_ZELVARO_KORPUSHOEHE_DZ_D, 0), 400) << "no plinth above the floor";
    }
}

}  // namespace
}  // namespace pipeline_test
