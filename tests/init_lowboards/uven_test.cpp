// The UVEN board's and lowboards' attributes: one or two fronts by group id, sound bars and sound systems in the
// fronts' places, fabric fronts, charger text, heights without feet or castors, the sales depth and lighting.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ProductClassIds.h"
#include "init_lowboards/LowboardFixture.h"

namespace atrivo::test {
namespace {

using zelvaro_init::DoErpAttributesUven;

// AUFSTELLART is kept with the front names because the group decides it too: with no option 504
// set, UQ-01 gives WH, UQ-02 gives F, and UQ-03 and UX give none.
const std::vector<std::string> kFrontKeys = {"FUNC_FRONT",      "FUNC_FRONT_LEFT", "FUNC_FRONT_RIGHT",
                                             "COLOR_FRONT",     "NCS_FRONT",       "COLOR_FRONT_LEFT",
                                             "NCS_FRONT_LEFT",  "COLOR_FRONT_RIGHT", "NCS_FRONT_RIGHT",
                                             "AUFSTELLART"};

class UvenTest : public LowboardLinesTest {
protected:
    // A lowboard whose article is its group id.
    static CPO_QV* Lowboard(const std::string& group, double height = 450.0) {
        CPO_QV* lowboard = Object("UVNO", group, CLASS_UVEN_LOWBOARD);
        // Depth comes second, height third. The 480 goes out as TIEFE unless a sales depth is set,
        // and feet or castors are taken off the height.
        lowboard->SetDim(1500.0, 480.0, height);
        return lowboard;
    }
};

TEST_F(UvenTest, ALowboardReportsItsAttributesInTheLinesOrder) {
    CPO_QV* lowboard = Lowboard("UQ-02");
    // One option feeds three places: COLOR_DP, COLOR_SG and, through "SAT", SATINIERT.
    Set(lowboard, 500, "Lack SAT");
    lowboard->AddString(PID_UVEN_OPTION_1, "1", true);
    // The sound system replaces the function of the right front, "KLS", but not its colour: KLS is
    // still a fabric front, so COLOR_FRONT_RIGHT comes from 528 while the left front takes 542.
    lowboard->AddString(PID_UVEN_OPTION_4, "Soundsystem_S2", true);
    lowboard->AddString(PID_FRONT_TYPE_2, "KL", true);
    lowboard->AddString(PID_FRONT_TYPE_3, "KLS", true);
    Set(lowboard, 542, "NCS-COL");
    Set(lowboard, 528, "Stoff grau");
    Set(lowboard, 537, "Ladestation (WLC-15) schwarz");
    Set(lowboard, 504, "rollen");
    // The sales depth goes out in place of the real one, 500.00 instead of 480.00.
    lowboard->AddDouble(HOST_ID_SALES_DEPTH, 500.0, true);
    Set(lowboard, 572, "LED-W");
    EXPECT_EQ(Derived(&DoErpAttributesUven, lowboard),
              (Variables{"COLOR_DP=Lack SAT", "FUNC_FRONT_LEFT=KL-SP", "FUNC_FRONT_RIGHT=Soundsystem_S2",
                         "COLOR_FRONT_LEFT=NCS", "NCS_FRONT_LEFT=S1050-Y90R", "COLOR_FRONT_RIGHT=Stoff grau",
                         "SIDE_GLAZING=LR", "COLOR_SG=Lack SAT", "AUFSTELLART=F", "WLC=WLC-15", "SATINIERT=JA",
                         "BREITE=1500.00", "HOEHE=400.00", "TIEFE=500.00", "LED_BELEUCHTUNG=JA"}));
}

TEST_F(UvenTest, FrontsByGroupId) {
    struct Case {
        const char* what;
        const char* group;
        std::vector<std::pair<QvLong, const char*>> texts;
        Variables expected;
    };
    // PID_UVEN_OPTION_1 puts a sound bar in the left front and PID_UVEN_OPTION_2 in the right;
    // PID_UVEN_OPTION_4 names the system on the right. On the right the bar wins, giving KL-SP and
    // not Soundsystem_X. A single front needs its type to get a colour, two fronts do not: UQ-02
    // without types still reports Weiss on both sides, UQ-01 without one reports no colour.
    const Case cases[] = {
        {"one front", "UQ-01", {{PID_FRONT_TYPE_1, "KL"}},
         {"FUNC_FRONT=KL", "COLOR_FRONT=SIKKENS", "NCS_FRONT=SI ON.02.81", "AUFSTELLART=WH"}},
        {"one front without front type", "UQ-01", {}, {"AUFSTELLART=WH"}},
        {"one fabric front", "UQ-01", {{PID_FRONT_TYPE_1, "KLS"}}, {"FUNC_FRONT=KLS", "COLOR_FRONT=Stoff grau",
                                                                    "AUFSTELLART=WH"}},
        {"two fronts", "UQ-02", {{PID_FRONT_TYPE_2, "KL"}, {PID_FRONT_TYPE_3, "SK"}},
         {"FUNC_FRONT_LEFT=KL", "FUNC_FRONT_RIGHT=SK", "COLOR_FRONT_LEFT=Weiss", "COLOR_FRONT_RIGHT=Weiss",
          "AUFSTELLART=F"}},
        {"two fronts without front types still take the side colour", "UQ-02", {},
         {"COLOR_FRONT_LEFT=Weiss", "COLOR_FRONT_RIGHT=Weiss", "AUFSTELLART=F"}},
        {"soundbar left, system right", "UQ-02",
         {{PID_UVEN_OPTION_1, "1"}, {PID_UVEN_OPTION_4, "Soundsystem_X"}, {PID_FRONT_TYPE_2, "KL"},
          {PID_FRONT_TYPE_3, "KL"}},
         {"FUNC_FRONT_LEFT=KL-SP", "FUNC_FRONT_RIGHT=Soundsystem_X", "COLOR_FRONT_LEFT=Weiss",
          "COLOR_FRONT_RIGHT=Weiss", "AUFSTELLART=F"}},
        {"a soundbar before a system on the same side", "UQ-02",
         {{PID_UVEN_OPTION_2, "1"}, {PID_UVEN_OPTION_4, "Soundsystem_X"}},
         {"FUNC_FRONT_RIGHT=KL-SP", "COLOR_FRONT_LEFT=Weiss", "COLOR_FRONT_RIGHT=Weiss", "AUFSTELLART=F"}},
        {"another group", "UQ-03", {{PID_FRONT_TYPE_1, "KL"}, {PID_FRONT_TYPE_2, "KL"}}, {}},
        {"no group of the line", "UX", {{PID_FRONT_TYPE_1, "KL"}, {PID_UVEN_OPTION_1, "1"}}, {}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard(c.group);
        // Three distinct colours tell the sources apart: 525 for a single front, 542 for the two
        // sides, 528 for fabric.
        Set(lowboard, 525, "SIK-COL");
        Set(lowboard, 542, "Weiss");
        Set(lowboard, 528, "Stoff grau");
        for (const auto& [id, text] : c.texts) lowboard->AddString(id, text, true);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesUven, lowboard), kFrontKeys), c.expected) << c.what;
    }
}

// The fabric front's colour goes out as it is, even a picker colour, and no code is written for it.
TEST_F(UvenTest, AFabricFrontsColourIsPlain) {
    CPO_QV* lowboard = Lowboard("UQ-01");
    lowboard->AddString(PID_FRONT_TYPE_1, "KLS", true);
    Set(lowboard, 528, "NCS-COL");
    // An ordinary front colour stands ready, so a fall back from the fabric option to 525 would be
    // noticed.
    Set(lowboard, 525, "Weiss");
    EXPECT_EQ(Nur(Derived(&DoErpAttributesUven, lowboard), {"COLOR_FRONT", "NCS_FRONT"}),
              Variables{"COLOR_FRONT=NCS-COL"});
}

TEST_F(UvenTest, HeightsChargerAndDepth) {
    struct Case {
        const char* what;
        double width;
        std::vector<std::pair<QvLong, const char*>> options;
        Variables expected;
    };
    const std::vector<std::string> keys = {"WLC", "BREITE", "HOEHE", "TIEFE"};
    // Castors take 50 off the height (450 to 400) and feet 76 (450 to 374). A width of zero goes
    // out as E001, the other dimensions unchanged. Charger text starts after an open parenthesis
    // and runs to the closing one or the end, so "WLC (15" gives 15; "WLC(" and "()" leave nothing
    // and write no attribute.
    const Case cases[] = {
        {"castors", 1500.0, {{504, "rollen"}}, {"BREITE=1500.00", "HOEHE=400.00", "TIEFE=480.00"}},
        {"feet", 1500.0, {{504, "fuesse"}}, {"BREITE=1500.00", "HOEHE=374.00", "TIEFE=480.00"}},
        {"other", 1500.0, {{504, "Sockel"}}, {"BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
        {"width zero", 0.0, {}, {"BREITE=E001", "HOEHE=450.00", "TIEFE=480.00"}},
        {"charger in parentheses", 1500.0, {{537, "Ladestation (WLC-15)"}},
         {"WLC=WLC-15", "BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
        {"charger without parentheses", 1500.0, {{537, "WLC-15"}},
         {"WLC=WLC-15", "BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
        {"charger with an open parenthesis", 1500.0, {{537, "WLC (15"}},
         {"WLC=15", "BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
        {"charger ending in the parenthesis", 1500.0, {{537, "WLC("}},
         {"BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
        {"charger of empty parentheses", 1500.0, {{537, "()"}}, {"BREITE=1500.00", "HOEHE=450.00", "TIEFE=480.00"}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard("UQ-01");
        // Replaces only the width set by Lowboard, which keeps depth 480 and height 450 for the
        // expected values.
        lowboard->SetDimX(c.width);
        for (const auto& [option, value] : c.options) Set(lowboard, option, value);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesUven, lowboard), keys), c.expected) << c.what;
    }
}

TEST_F(UvenTest, TheBoardReportsColourTvHolderAndDimensions) {
    CPO_QV* top = Object("UVNO", "UQ-03", CLASS_UVEN_UVENBOARD);
    top->SetDim(1800.0, 400.0, 30.0);
    Set(top, 500, "Weiss");
    // 577 takes precedence over the colour in 500; the second board below has no 577 and reports
    // "Weiss" from 500.
    Set(top, 577, "SIK-COL");
    // With feet the board reports more than its own height, 30 + 16 = 46, where a lowboard reports
    // less.
    Set(top, 504, "fuesse");
    TvHolder(top, "TVH-1");
    TvHolder(top, "");  // the last holder names the model, also an empty one
    EXPECT_EQ(Derived(&DoErpAttributesUven, top),
              (Variables{"COLOR_DP=SIKKENS", "NCS_DP=SI ON.02.81", "BREITE=1800.00", "HOEHE=46.00",
                         "TIEFE=400.00"}));
    CPO_QV* board = Object("UVNO", "UB", CLASS_UVEN_UVENBOARD);
    board->SetDim(1800.0, 400.0, 30.0);
    Set(board, 500, "Weiss");
    // Option 535 is not set here: on the board a placed holder with a model is enough for
    // TV_HOLDER.
    TvHolder(board, "TVH-1");
    TvHolder(board, "TVH-2");
    EXPECT_EQ(Derived(&DoErpAttributesUven, board),
              (Variables{"COLOR_DP=Weiss", "TV_HOLDER=TVH-2", "BREITE=1800.00", "HOEHE=30.00", "TIEFE=400.00"}));
}

// An LED profile of the line gets the profile's attributes alone, even when it carries the lowboard's key.
TEST_F(UvenTest, AnLedProfileGetsOnlyTheProfileAttributes) {
    CPO_QV* profile = Object("UVNO", "LED-E01", PID_LED_PROFILE);
    // With both class keys present the profile has to be recognised first; otherwise the colour in
    // 500 would come out as COLOR_DP.
    profile->AddKey(CLASS_UVEN_LOWBOARD);
    Set(profile, 500, "Weiss");
    profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 640.0);
    EXPECT_EQ(Derived(&DoErpAttributesUven, profile), Variables{"PROFIL_LAENGE=640.00"});
    CPO_QV* accessory = Object("UVNO", zelvaro_init::kArtikelZu1933, 0);
    EXPECT_EQ(Derived(&DoErpAttributesUven, accessory), Variables{"MODEL=UVNO"});
}

}  // namespace
}  // namespace atrivo::test
