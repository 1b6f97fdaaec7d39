// The LUMBRA lowboard's pass: the neighbour it was dropped on evaluates again once, the room divider and felt
// curtain by set-up type and lighting over the first runs, the foot-rail option, the subwoofer openings, the TV
// holders and chargers of the group, and an element stacked on another.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/pipeline/Stapelfall.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// The option ids below must equal the ids that Katalog() gives the LUMB options, because the tests
// read the element's strings and keys directly under them: option 535 is 21535 in both places.
constexpr QvLong kK535 = 21535;
constexpr QvLong kK538 = 21538;
constexpr QvLong kK537 = 21537;
constexpr QvLong kK539 = 21539;
constexpr QvLong kK591 = 21591;
constexpr QvLong kK595 = 21595;
constexpr QvLong kBasistyp = 7900609;
constexpr QvLong kAbgelegt = 21220;

// Each call parses a new document, so a test can change its own copy and load that, as the test
// with refused chargers does. The prices return in the expected texts: AP-SUB costs 80, which
// appears as "(80,-)". An option id or price changed here has to be changed in the constants and
// expectations too.
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "LUMB": { "500": { "id": 21500 }, "504": { "id": 21504 }, "535": { "id": 21535 },
                         "536": { "id": 21536 }, "537": { "id": 21537 }, "538": { "id": 21538 },
                         "539": { "id": 21539 }, "541": { "id": 21541 }, "550": { "id": 21550 },
                         "590": { "id": 21590 }, "591": { "id": 21591, "default": "SCHWARZ" },
                         "595": { "id": 21595 } } },
  "texts": { "zelvaro-global": { "txt_JA": "ja", "txtOberflaeche": "Oberflaeche" } },
  "rangeTables": { "LUMB-aufpreise": [
    { "row": "Subwoofer", "ranges": [null, null], "value": "AP-SUB" },
    { "row": "TvHalter", "ranges": [null, null], "value": "AP-TVH" },
    { "row": "TVHALTER_WUNSCHFARBE", "ranges": [null, null], "value": "AP-TVF" } ] },
  "models": { "LUMB": { "SW": { "assembly": { "7900692": "SW-1" } } } },
  "articles": { "LUMB": { "AP-SUB": { "prices": { "1": 80 } }, "AP-TVH": { "prices": { "1": 120 } },
                          "AP-TVF": { "prices": { "1": 30 } } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["WEISS", "TVHALTER_KEIN_AUFPREIS"], "value": 1 } ] }
})");
}

class LumbraLowboardTest : public StapelTest {
protected:
    // Names MakerSceneTest's set-up directly, so one defined in StapelTest would not run for these
    // tests.
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The default depth of 482 is the smallest the subwoofer test finds accepted; 481.9 there
    // already brings hint 57. A caller that wants another depth has to pass all three dimensions
    // again.
    static CPO_QV* Lowboard(QvPoint3 pos = {}, QvPoint3 dim = {1200, 482, 450}, const std::string& programm = "LUMB") {
        return Place(klasse::LUMBRA_LOWBOARD).Dim(dim).At(pos).Body().Program(programm).Maker("zelvaro");
    }
    // An element that keeps the base type it is given: under a DORSK top object the plinth transfer does not run.
    static CPO_QV* MitBasistyp(const std::string& basistyp) {
        CPO_QV* e = Lowboard();
        e->F_SL(FN_ZELVARO_DORSK_L, 1);
        // Written before the element has had any pass, so run 1 already sees this base type.
        e->AddString(kBasistyp, basistyp, true);
        return e;
    }
    // Dispatches the element once, with no regard to how many runs it has had; tests tied to a run
    // number use RunUntil.
    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }
};

// The element holds 21220 during its first pass, then loses it and runs twice more. Comparing the
// partner's base runs before and after those two passes shows both that the partner is evaluated
// again and that the second pass does not repeat it.
TEST_F(LumbraLowboardTest, TheDroppedOnObjectIsRerunOnceAfterTheDrop) {
    struct Fall {
        const char* name;
        const char* hersteller;
        // When true, 21220 stays on the element through all three passes, and the partner must not
        // be evaluated again.
        bool immerAbgelegt;
        int erwartet;
    };
    const Fall faelle[] = {{"maker's element", "zelvaro", false, 1},
                           {"other maker", "fremd", false, 0},
                           {"21220 held", "zelvaro", true, 0}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        // The partner covers x from 0 to 600 and the element starts at x 600, so the two touch.
        CPO_QV* partner = Place(klasse::KORPUS).Dim({600, 400, 450}).At({0, 0, 0}).Body().Maker(f.hersteller);
        CPO_QV* e = Lowboard({600, 0, 0});
        e->F_SS(FN_ZELVARO_LASTPICKED_GUID_S, partner->GetGUID());
        e->AddLong(kAbgelegt, 1, true);
        Lauf(e);
        // Taken after the pass with 21220 held, so whatever that pass caused in the partner is not
        // counted.
        const int vorher = BaseRuns(partner);
        if (!f.immerAbgelegt) e->DelLong(kAbgelegt);
        Lauf(e);
        Lauf(e);
        EXPECT_EQ(BaseRuns(partner) - vorher, f.erwartet) << f.name;
    }
}

// Three elements share the scene. The first two meet a condition that takes the divider away in
// their first pass, the third meets neither and keeps it until run 6. Each starts with an empty
// divider feature, so "_OHNE" can only have been written by a pass.
TEST_F(LumbraLowboardTest, RoomDividerOfAnElementWithoutPartnersGoesAfterTheGraceRuns) {
    CPO_QV* ohneArtikel = Lowboard({0, 0, 0});
    ohneArtikel->AddLong(PID_ROOM_DIVIDER, 1, true);
    ohneArtikel->F_SS(FN_ZELVARO_RAUMTEILER_S, "");
    Lauf(ohneArtikel);
    EXPECT_EQ(ohneArtikel->F_GS(FN_ZELVARO_RAUMTEILER_S, ""), "_OHNE") << "no article: at once";
    EXPECT_FALSE(ohneArtikel->ExistsLongLocal(PID_ROOM_DIVIDER));

    // A wall-hung set-up (kept here: under a DORSK top object no plinth transfer rewrites it).
    CPO_QV* wand = Lowboard({0, 2000, 0});
    wand->F_SL(FN_ZELVARO_DORSK_L, 1);
    wand->F_SS(FN_ZELVARO_AUFSTELLART_S, "_W");
    wand->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "RT-1");
    wand->AddLong(PID_ROOM_DIVIDER, 1, true);
    wand->F_SS(FN_ZELVARO_RAUMTEILER_S, "");
    Lauf(wand);
    EXPECT_EQ(wand->F_GS(FN_ZELVARO_RAUMTEILER_S, ""), "_OHNE") << "wall-hung: at once";
    EXPECT_FALSE(wand->ExistsLongLocal(PID_ROOM_DIVIDER));

    // Starts at x 5000, while the first element ends at x 1200, so a gap of 3800 leaves it without
    // a neighbour.
    CPO_QV* e = Lowboard({5000, 0, 0});
    // With an article number and no wall-hung set-up, neither of the two immediate removals above
    // applies, which leaves the missing partner as the reason tested.
    e->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "RT-1");
    e->F_SL(FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L, 1);
    e->AddLong(PID_ROOM_DIVIDER, 1, true);
    e->F_SS(FN_ZELVARO_RAUMTEILER_S, "");
    // Run 5 is the last that keeps the divider and run 6 the first without it, so the two checks
    // pin the limit from both sides.
    RunUntil(e, 5);
    EXPECT_EQ(e->GetLongLocal(PID_ROOM_DIVIDER, 0), 1) << "kept during the grace runs";
    RunUntil(e, 6);
    EXPECT_EQ(e->F_GS(FN_ZELVARO_RAUMTEILER_S, ""), "_OHNE");
    EXPECT_FALSE(e->ExistsLongLocal(PID_ROOM_DIVIDER));
    RunUntil(e, 7);
    // The fallback "-" tells an option that was written empty from one that was never written.
    EXPECT_EQ(e->GetStringLocal(kK539, "-"), "") << "the option is emptied once the room divider is gone";
}

// Every row builds its own scene, brings the element to the run named in the row and reads three
// results of that same run: the curtain, the room divider and the key of option 595.
TEST_F(LumbraLowboardTest, FeltCurtainAndFootRailOptionFollowSetUpAndLighting) {
    struct Fall {
        const char* name;
        const char* basistyp;
        bool licht;
        // Any value but 0 holds the curtain in the state it had; 0 means the long is not written
        // at all.
        QvLong fest;       // the curtain's long 7900857
        bool an;           // the curtain is on before
        QvLong lauf;       // the run checked
        QvLong filz;       // the curtain's long 7900759 afterwards (-1: absent)
        QvLong raumteiler;  // the element's long 7900625 afterwards
        bool option595;
    };
    // The rows lie on both sides of run 6. WHSTW leaves curtain and divider alone at run 5, then
    // has the curtain at 1 and the divider at 0 at run 6. With the curtain held, its state at run
    // 6 is the one it began with: absent stays absent, on stays on. Lighting switches it on in run
    // 1 already.
    const Fall faelle[] = {
        {"WHSTW before run 6", "WHSTW", false, 0, false, 5, -1, 1, true},
        {"WHSTW from run 6", "WHSTW", false, 0, false, 6, 1, 0, false},
        {"WHSTW, curtain held", "WHSTW", false, 1, false, 6, -1, 0, false},
        {"lighting from run 1", "fuesse", true, 0, false, 1, 1, 1, true},
        {"neither, before run 6", "fussschiene", false, 0, true, 5, 1, 1, true},
        {"neither, from run 6", "fussschiene", false, 0, true, 6, -1, 1, true},
        {"neither, curtain held", "fuesse", false, 1, true, 6, 1, 1, false},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = MitBasistyp(f.basistyp);
        e->AddLong(PID_ROOM_DIVIDER, 1, true);
        // Without an article number the divider would go in the first pass, as the test above
        // shows, and the rows that expect a 1 would fail.
        e->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "RT-1");
        if (f.licht) e->AddLong(PID_GLIMRA, 1, true);
        CPO_QV* filz = Part(klasse::LUMBRA_EIGENSCH_FILZVORHANG, e);
        if (f.fest != 0) filz->AddLong(PID_FELT_CURTAIN_FIXED, f.fest, true);
        if (f.an) filz->AddLong(PID_FELT_CURTAIN, 1, true);
        RunUntil(e, f.lauf);
        // Asking for existence first keeps an absent curtain (-1) apart from one that is present
        // with the value 0.
        EXPECT_EQ(filz->ExistsLongLocal(PID_FELT_CURTAIN) ? filz->GetLongLocal(PID_FELT_CURTAIN, 0) : -1, f.filz)
            << f.name;
        EXPECT_EQ(e->GetLongLocal(PID_ROOM_DIVIDER, -1), f.raumteiler) << f.name;
        // With "fuesse" the key is still there at run 1 and gone at run 6; with "fussschiene" it
        // is there at both run 5 and run 6.
        EXPECT_EQ(e->IfIsKey(kK595), f.option595) << f.name;
    }
}

TEST_F(LumbraLowboardTest, SubwooferOpeningsOfTheGroup) {
    struct Fall {
        int oeffnungen;
        double tiefe;
        const char* hinweis;
        const char* text;
    };
    // The limit itself is accepted: 482.0 gives the text and 481.9 gives hint 57. Two openings
    // give hint 27 and an empty text although the depth would be enough for one.
    const Fall faelle[] = {{1, 482.0, "", "SW-1 (80,-)"}, {1, 481.9, "57", ""}, {2, 482.0, "27", ""}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({}, {1200, f.tiefe, 450});
        for (int i = 0; i < f.oeffnungen; ++i) {
            CPO_QV* o = Part(klasse::TARVO_EIGENSCH_SUBWOOFEROEFFNUNG, e);
            o->AddLong(PID_SUBWOOFER_OPENING, 1, true);
            // Names the model SW, whose catalogue entry 7900692 supplies "SW-1" at the start of
            // the text; the 80 after it is the price of AP-SUB.
            o->AddString(10501, "SW", true);
        }
        Lauf(e);
        const std::vector<std::string> hints = HintsOf(e);
        // Both hints are checked in every row, so a hint that comes in place of the expected one,
        // or beside it, fails too.
        EXPECT_EQ(Hat(hints, "57"), std::string(f.hinweis) == "57") << f.oeffnungen << " " << f.tiefe;
        EXPECT_EQ(Hat(hints, "27"), std::string(f.hinweis) == "27") << f.oeffnungen;
        EXPECT_EQ(e->GetStringLocal(kK538, "-"), f.text) << f.oeffnungen << " " << f.tiefe;
    }
}

TEST_F(LumbraLowboardTest, PlacedHoldersAreTextedAndTheirColourPricedUnlessItIsFree) {
    struct Fall {
        const char* farbe;
        QvLong klasse;
        bool aufpreis;
    };
    // WEISS is free because the catalogue pairs it with TVHALTER_KEIN_AUFPREIS. SCHWARZ has no
    // such row and costs the 30 of AP-TVF. The rows also use different holder classes, so both
    // kinds have to be found.
    const Fall faelle[] = {{"SCHWARZ", klasse::LUMBRA_EIGENSCH_TVHALTER, true},
                           {"WEISS", klasse::TARVO_EIGENSCH_TVHALTER, false}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->AddString(kK591, f.farbe, true);
        CPO_QV* halter = Part(f.klasse, e);
        halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
        halter->AddString(PID_TV_HOLDER_MODEL, "M1", true);
        Lauf(e);
        const std::string text = e->GetStringLocal(kK535, "");
        // rfind from position 0 matches only at the start of the text, which leaves the colour's
        // wording after "Oberflaeche: " open.
        EXPECT_EQ(text.rfind("M1 (120,-), Oberflaeche: ", 0), 0u) << text;
        EXPECT_EQ(text.find("(30,-)") != std::string::npos, f.aufpreis) << text;
        // This slot holds the position for the colour surcharge, so a free colour must leave it
        // empty. The holder's own 120 appears in the text in both rows.
        CPO_QV* position = ChildInSlot(e, 781, 473);
        EXPECT_EQ(position != nullptr, f.aufpreis) << f.farbe;
        if (position != nullptr) {
            // The position refers back to its element by GUID.
            EXPECT_EQ(position->GetStringLocal(11580, ""), e->GetGUID());
        }
        EXPECT_EQ(e->F_GS(FN_ZELVARO_TVHALTER_KABELDURCHLASS_SUFFIX_S, ""), "_TV_KK");
        EXPECT_TRUE(e->IfIsKey(kK591));
    }
}

TEST_F(LumbraLowboardTest, OnlyADrawerBesideAPlacedHolderIsHinted) {
    // Each condition is also tried alone, so a hint raised by the drawer or the holder by itself
    // would fail.
    const struct {
        bool schublade;
        bool halter;
        bool hinweis;
    } faelle[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        // The front counts as a drawer here through its suffix SL.
        if (f.schublade) Place(klasse::VESKA_BG_FRONT, e).Dim({600, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, "SL");
        if (f.halter) Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1, true);
        Lauf(e);
        EXPECT_EQ(Hat(HintsOf(e), "61"), f.hinweis) << "drawer " << f.schublade << ", holder " << f.halter;
    }
}

TEST_F(LumbraLowboardTest, TheChargingKitCountsTheActiveChargers) {
    CPO_QV* e = Lowboard();
    // Two chargers still give one option text and one kit; their number shows only in the kit's
    // long 2010.
    for (int i = 0; i < 2; ++i) Part(klasse::TARVO_EIGENSCH_LADRIX, e)->AddLong(PID_LADRIX_PRESENT, 1, true);
    Lauf(e);
    EXPECT_EQ(e->GetStringLocal(kK537, ""), "WLC");
    CPO_QV* kit = ChildInSlot(e, 1232, 127621);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "ZU1933");
    EXPECT_EQ(kit->GetLongLocalTemp(2010, -1), 2);
}

// One element runs twice, first with a holder beside the chargers and then with that holder
// switched off. The second pass has to bring back the option text and the kit which the first one
// withheld.
TEST_F(LumbraLowboardTest, ChargersTheElementRefusesAreNeitherOptionNorKit) {
    json katalog = Katalog();
    // The limit of 1500 lies above the element's width of 1200, so the chargers are refused while
    // a holder is present.
    katalog["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_D"] = {
        {{"keys", {"LADRIX_CATV", "ID_DX"}}, {"value", 1500}}};  // the element is 1200 wide
    LoadCatalogueJson(katalog);
    CPO_QV* e = Lowboard();
    for (int i = 0; i < 2; ++i) Part(klasse::TARVO_EIGENSCH_LADRIX, e)->AddLong(PID_LADRIX_PRESENT, 1, true);
    CPO_QV* halter = Part(klasse::TARVO_EIGENSCH_TVHALTER, e);
    halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Lauf(e);
    EXPECT_EQ(e->GetStringLocal(kK537, "-"), "");
    EXPECT_EQ(ChildInSlot(e, 1232, 127621), nullptr);

    // The holder part stays in the scene and only its state becomes 0, so an inactive holder must
    // count as none.
    halter->AddLong(PID_TV_HOLDER_STATE, 0, true);  // without the holder the element takes them
    Lauf(e);
    EXPECT_EQ(e->GetStringLocal(kK537, ""), "WLC");
    const CPO_QV* kit = ChildInSlot(e, 1232, 127621);
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->GetLongLocalTemp(2010, -1), 2);
}

TEST_F(LumbraLowboardTest, AnElementOnAnotherIsHintedAndLiftedOnlyWhileTheHostDropsItIn) {
    // The last number is 10 only for a LUMB element dropped on a LUMB or LUM1 lowboard. It is 0
    // for the stored plan, the TARVO rack and PRAV, so being dropped in is not enough by itself.
    const Stapelfall faelle[] = {
        {"same program, stored plan", "LUMB", klasse::LUMBRA_LOWBOARD, "LUMB", false, true, 0.0},
        {"same program, dropped in", "LUMB", klasse::LUMBRA_LOWBOARD, "LUMB", true, true, 10.0},
        {"LUMB on LUM1", "LUMB", klasse::LUMBRA_LOWBOARD, "LUM1", true, false, 10.0},
        {"on a TARVO rack", "LUMB", klasse::TARVO_PO_GESTELL, "TARVO", true, false, 0.0},
        {"PRAV dropped in", "PRAV", klasse::LUMBRA_LOWBOARD, "PRAV", true, true, 0.0},
    };
    for (const Stapelfall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Lowboard({0, 0, 450}, {1200, 482, 450}, f.eigen);
        // Keeps the plinth transfer from running, as in MitBasistyp.
        e->F_SL(FN_ZELVARO_DORSK_L, 1);
        PruefeStapelung(f, e);
    }
}

}  // namespace

}  // namespace pipeline_test
