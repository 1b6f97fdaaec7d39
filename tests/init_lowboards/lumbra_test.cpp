// The LUMBRA line's attributes: the lowboard, its glass top, its room dividers and the accessories that report the
// carcass they belong to.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ProductClassIds.h"
#include "init_lowboards/LowboardFixture.h"

namespace atrivo::test {
namespace {

using zelvaro_init::DoErpAttributesLumbra;

// The tests call the LUMBRA dispatcher on single objects and compare the variables written, in
// order. The dispatcher treats an object by its class key or article, and the values often come
// from elsewhere: accessories report the carcass above them, the glass top takes colour and
// positions from its owner, a room divider takes its glass colour from the lowboard. Parent and
// child are therefore given different values wherever the source matters.
class LumbraTest : public LowboardLinesTest {
protected:
    // The article is a parameter because it steers the result: LQ4 and LQ5 are flaps whatever
    // their front type, and LQ5 can carry the sound article.
    static CPO_QV* Lowboard(const std::string& article = "LQ2", CPO_QV* parent = nullptr) {
        CPO_QV* lowboard = Object("LUMB", article, CLASS_LUMBRA_LOWBOARD, parent);
        lowboard->SetDim(1200.0, 450.0, 400.0);
        return lowboard;
    }
};

TEST_F(LumbraTest, ALowboardReportsItsAttributesInTheLinesOrder) {
    CPO_QV* lowboard = Lowboard("LQ5");
    Set(lowboard, 500, "SIK-COL");
    // Has no effect here: the article LQ5 makes the front KL, although SK is stored.
    lowboard->AddString(PID_FRONT_TYPE_1, "SK", true);
    Set(lowboard, 528, "Filz grau");
    Set(lowboard, 533, "L");
    Set(lowboard, 535, "1");
    // Joined with the holder model below into one variable. Both parts go through the value
    // mapping, Alu to ALU and TVH-A to Halter A, which gives "ALU, Halter A".
    Set(lowboard, 591, "Alu");
    TvHolder(lowboard, "TVH-A");
    Set(lowboard, 536, "1");
    Set(lowboard, 537, "WLC");
    Set(lowboard, 550, "1");
    // Any text but the mapped one would be lost if it were copied: Bass is reported as SPB.
    Set(lowboard, 538, "Bass");
    Set(lowboard, 539, "RT-2");
    // The source of SATINIERT in this test, since the SIKKENS finish has neither SAT nor MATT.
    Set(lowboard, 532, "Glas SAT");
    Set(lowboard, 572, "LED-W");
    lowboard->AddString(PID_SOUND_ARTICLE_CODE, "LQZ20", true);
    Set(lowboard, 594, "GF-1");
    Set(lowboard, 578, "J");
    // Reported as it is, with no hyphen or colour part behind it.
    lowboard->AddString(PID_MOUNTING_BASE_TYPE, "WHSTW", true);
    EXPECT_EQ(Derived(&DoErpAttributesLumbra, lowboard),
              (Variables{"COLOR_GLAS=SIKKENS", "NCS_GLAS=SI ON.02.81", "FUNC_FRONT=KL", "FABRIC_FLAP=JA",
                         "FABRIC_COLOR=Filz grau", "SIDE_GLAZING=L", "CA_UP=JA", "TV_HOLDER=ALU, Halter A",
                         "WLC=WLC", "CA_DOWN=JA", "CA_SUBWOOFER=SPB", "ROOM_DIVIDER=RT-2", "SATINIERT=JA",
                         "LED=JA", "LQZ20INT=JA", "GRIFFFUGE=GF-1", "BREITE=1205.00", "HOEHE=400.00",
                         "TIEFE=450.00", "TGD=JA", "AUFSTELLART=WHSTW"}));
}

// The set-up type is the mapped type, a hyphen and the mapped colour of option 506. With both
// empty just "-" remains, and with Weiss alone "-W01". Exceptions are WH, which stays bare, and
// the foot rail in aluminium, which is KF without a colour. A type without a mapping such as
// Sockel is kept as it is. With glazing M satin follows the finish in option 500 and ignores the
// glass colour in 532. LQZ20INT needs both the article LQ5 and the sound code LQZ20.
TEST_F(LumbraTest, FrontSatinSoundAndSetUpTypeCases) {
    struct Case {
        const char* what;
        const char* article;
        std::vector<std::pair<QvLong, const char*>> options;
        std::vector<std::pair<QvLong, const char*>> texts;
        Variables expected;
    };
    // Only selects variables. The expected lists follow the order in which the dispatcher writes
    // them.
    const std::vector<std::string> keys = {"FUNC_FRONT", "SATINIERT", "LQZ20INT", "TGD", "AUFSTELLART"};
    const Case cases[] = {
        {"LQ4 is a flap", "LQ4", {}, {{PID_FRONT_TYPE_1, "SK"}}, {"FUNC_FRONT=KL", "AUFSTELLART=-"}},
        {"other articles their front type", "LQ2", {}, {{PID_FRONT_TYPE_1, "SK"}},
         {"FUNC_FRONT=SK", "AUFSTELLART=-"}},
        {"wall-hung kept", "LQ2", {}, {{PID_MOUNTING_BASE_TYPE, "WH"}}, {"AUFSTELLART=WH"}},
        {"foot rail in aluminium is the foot rail", "LQ2", {{506, "Alu"}}, {{PID_MOUNTING_BASE_TYPE, "fussschiene"}},
         {"AUFSTELLART=KF"}},
        {"foot rail in white", "LQ2", {{506, "Weiss"}}, {{PID_MOUNTING_BASE_TYPE, "fussschiene"}},
         {"AUFSTELLART=KF-W01"}},
        {"unmapped set-up type", "LQ2", {{506, "Weiss"}}, {{PID_MOUNTING_BASE_TYPE, "Sockel"}},
         {"AUFSTELLART=Sockel-W01"}},
        {"empty set-up type", "LQ2", {{506, "Weiss"}}, {}, {"AUFSTELLART=-W01"}},
        {"glazing in the middle: the finish is satin", "LQ2", {{533, "M"}, {500, "Lack SAT"}, {532, "Klar"}}, {},
         {"SATINIERT=JA", "AUFSTELLART=-"}},
        {"glazing in the middle: the glass colour does not count", "LQ2",
         {{533, "M"}, {500, "Lack"}, {532, "Glas SAT"}}, {}, {"AUFSTELLART=-"}},
        {"side glazing: the glass colour is matt", "LQ2", {{533, "LR"}, {500, "Lack SAT"}, {532, "NCS-COL"}}, {},
         {"SATINIERT=JA", "AUFSTELLART=-"}},
        {"LQ5 without sound article", "LQ5", {}, {}, {"FUNC_FRONT=KL", "AUFSTELLART=-"}},
        {"sound article in another lowboard", "LQ4", {}, {{PID_SOUND_ARTICLE_CODE, "LQZ20"}},
         {"FUNC_FRONT=KL", "AUFSTELLART=-"}},
        {"glass top door only for J", "LQ2", {{578, "j"}}, {}, {"AUFSTELLART=-"}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard(c.article);
        // Options are given by number and become property ids in Set, 506 being 7950506, while the
        // texts below already carry full property ids.
        for (const auto& [option, value] : c.options) Set(lowboard, option, value);
        for (const auto& [id, text] : c.texts) lowboard->AddString(id, text, true);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesLumbra, lowboard), keys), c.expected) << c.what;
    }
}

// The lowboard's width takes the side glazing of its topmost object.
TEST_F(LumbraTest, TheLowboardsWidthTakesTheGlazingOfItsTopmostObject) {
    // Two glazings are in play: SIDE_GLAZING reports the lowboard's own L, but the width counts
    // the LR of the top object, 1200 + 2 * 5 = 1210. With its own L it would be 1205.
    CPO_QV* top = Object("LUMB", "LQ-K", 0);
    Set(top, 533, "LR");
    CPO_QV* lowboard = Lowboard("LQ2", top);
    Set(lowboard, 533, "L");
    EXPECT_EQ(Nur(Derived(&DoErpAttributesLumbra, lowboard), {"SIDE_GLAZING", "BREITE"}),
              (Variables{"SIDE_GLAZING=L", "BREITE=1210.00"}));
}

// KORPUS is the carcass's article, and the width follows the carcass's glazing: 1210 for LR, 1205
// for R, 1200 for M. LQZ2 is the counterexample, an article of the same line that reports nothing.
TEST_F(LumbraTest, AccessoriesReportTheirCarcass) {
    struct Case {
        const char* article;
        const char* glazing;
        Variables expected;
    };
    const Case cases[] = {
        {"LQZ4", "LR",
         {"KORPUS=LQ2", "SIDE_GLAZING=LR", "BREITE=1210.00", "HOEHE=400.00", "TIEFE=450.00"}},
        {"LQZ1", "R", {"KORPUS=LQ2", "SIDE_GLAZING=R", "BREITE=1205.00", "HOEHE=400.00", "TIEFE=450.00"}},
        {"LQZ20", "M", {"KORPUS=LQ2", "SIDE_GLAZING=M", "BREITE=1200.00", "HOEHE=400.00", "TIEFE=450.00"}},
        {"LQZ2", "LR", {}},
    };
    for (const Case& c : cases) {
        CPO_QV* carcass = Lowboard("LQ2");
        Set(carcass, 533, c.glazing);
        CPO_QV* accessory = Teil(carcass, 0, c.article);
        // Teil stores no program, so it is added on the next line; the catalogue's tables are
        // named by program.
        accessory->AddString(HOST_ID_PROGRAM, "LUMB", true);
        // Deliberately unlike the carcass's 1200 by 450 by 400, so dimensions taken from the
        // accessory itself would show.
        accessory->SetDim(100.0, 100.0, 100.0);
        EXPECT_EQ(Derived(&DoErpAttributesLumbra, accessory), c.expected) << c.article;
    }
}

TEST_F(LumbraTest, TheGlassTopHasItsOwnersFinishPositionsAndDimensions) {
    CPO_QV* lowboard = Lowboard("LQ2");
    Set(lowboard, 500, "NCS-COL");
    // The rows belong to the lowboard, not to the glass top. Row key 1 becomes POS_CATV1 and key 3
    // becomes POS_WLC1, both written with two decimals.
    AppendRows(lowboard, zelvaro_init::kTopEigenschaften, {{"1", "400"}, {"3", "820"}});
    CPO_QV* glassTop = Teil(lowboard, 0, "LQ-GL01");
    glassTop->AddString(HOST_ID_PROGRAM, "LUMB", true);
    // Width and depth equal the lowboard's, so the height of 8 shows that the glass top reports
    // its own dimensions.
    glassTop->SetDim(1200.0, 450.0, 8.0);
    EXPECT_EQ(Derived(&DoErpAttributesLumbra, glassTop),
              (Variables{"COLOR_TGD=NCS", "NCS_TGD=S1050-Y90R", "SATINIERT=JA", "POS_CATV1=400.00",
                         "POS_WLC1=820.00", "BREITE=1200.00", "HOEHE=8.00", "TIEFE=450.00"}));
    // Without owner: no colour, still its dimensions.
    CPO_QV* loose = Scene();
    loose->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    // The line's other program code, handled by the same dispatcher.
    loose->AddString(HOST_ID_PROGRAM, "LUM1", true);
    loose->AddString(HOST_ID_ARTICLE, "LQ-GL01", true);
    loose->SetDim(1200.0, 450.0, 8.0);
    // The case holds only if no planning object is found from here, so the test stops if there is
    // one.
    ASSERT_EQ(loose->GetPOFromLO(), nullptr);
    EXPECT_EQ(Derived(&DoErpAttributesLumbra, loose),
              (Variables{"BREITE=1200.00", "HOEHE=8.00", "TIEFE=450.00"}));
}

TEST_F(LumbraTest, RoomDividersAndLedProfilesGetOnlyTheirOwnAttributes) {
    CPO_QV* top = Lowboard("LQ2");
    // Option 540 of the lowboard supplies the divider's glass colour, and its SAT also gives the
    // satin variable.
    Set(top, 540, "Glas SAT");
    CPO_QV* divider = Object("LUMB", "LQ-RT", CLASS_VESKA_BG_RAUMTEILER, top);
    // Neither the divider's own colour nor its option 537 may appear in the result.
    Set(divider, 500, "Weiss");
    Set(divider, 537, "WLC-15");
    EXPECT_EQ(Derived(&DoErpAttributesLumbra, divider), (Variables{"COLOR_GLAS=Glas SAT", "SATINIERT=JA"}));
    CPO_QV* profile = Object("LUMB", "LED-E01", PID_LED_PROFILE, top);
    // With both class keys added the profile would also match the lowboard and the divider, so a
    // single variable shows that the LED profile key takes precedence.
    profile->AddKey(CLASS_LUMBRA_LOWBOARD);
    profile->AddKey(CLASS_VESKA_BG_RAUMTEILER);
    // The length comes from this temporary value; the profile is given no dimensions.
    profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 500.0);
    EXPECT_EQ(Derived(&DoErpAttributesLumbra, profile), Variables{"PROFIL_LAENGE=500.00"});
}

}  // namespace
}  // namespace atrivo::test
