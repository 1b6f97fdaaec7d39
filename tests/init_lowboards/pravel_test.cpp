// The PRAVEL lowboards' attributes: the front layout of each group driving front functions and colours, the set-up
// type the plinth transfer left, charger, subwoofer, TV holder, room divider, and the "PJS" objects that report the
// room divider of their topmost object.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ProductClassIds.h"
#include "init_lowboards/LowboardFixture.h"

namespace atrivo::test {
namespace {

using zelvaro_init::DoErpAttributesPravel;

// Front types of the upper and the lower front.
constexpr QvLong kFrontTypeUp = 7900791;
// Only PRAVEL-2-KASTEN and PRAVEL-2-HE are given these two ids in the tests; the other groups take
// PID_FRONT_TYPE_1 to PID_FRONT_TYPE_3.
constexpr QvLong kFrontTypeDown = 7900792;

// Names kept by Nur in the group test. A name left out of this list would vanish from the result
// before the comparison, so an attribute newly written for a front has to be added here to be
// checked.
const std::vector<std::string> kFrontKeys = {
    "FUNC_FRONT",       "FUNC_FRONT_UP",      "FUNC_FRONT_DOWN",   "FUNC_FRONT_LEFT",  "FUNC_FRONT_RIGHT",
    "COLOR_FRONT",      "NCS_FRONT",          "COLOR_FRONT_UP",    "COLOR_FRONT_DOWN", "COLOR_FRONT_LEFT",
    "COLOR_FRONT_MIDDLE", "NCS_FRONT_MIDDLE", "COLOR_FRONT_RIGHT", "FUNC_FRONT_MIDDLE"};

class PravelTest : public LowboardLinesTest {
protected:
    // A lowboard whose article is its group id, with the front colour "Weiss" and the second colour "Rot".
    static CPO_QV* Lowboard(const std::string& group, CPO_QV* parent = nullptr) {
        CPO_QV* lowboard = Object("PRAV", group, CLASS_PRAVEL_LOWBOARD, parent);
        lowboard->SetDim(1600.0, 450.0, 500.0);
        // Two different colours show which option a front used: "Weiss" points to 525, "Rot" to
        // 502.
        Set(lowboard, 525, "Weiss");
        Set(lowboard, 502, "Rot");
        return lowboard;
    }
};

TEST_F(PravelTest, EachGroupReportsItsFrontsFunctionsAndColours) {
    struct Case {
        const char* group;
        std::vector<std::pair<QvLong, const char*>> frontTypes;
        Variables expected;
    };
    // Where fronts are coloured one by one, or there is a single front, the types "FF" and "FFSP"
    // take the second colour and "KL", "SK" and "FFX" the front colour. PRAVEL-2-BE with KL left
    // and FFSP right thus gives Weiss left and Rot right; its middle front has no function and
    // stays Weiss. PRAVEL-2-KASTEN and PRAVEL-200X report one COLOR_FRONT, which is Weiss even
    // with two FF fronts.
    const Case cases[] = {
        {"PRAVEL-2-BE", {{PID_FRONT_TYPE_2, "FF"}, {PID_FRONT_TYPE_3, "FF"}},
         {"FUNC_FRONT_LEFT=FF", "FUNC_FRONT_RIGHT=FF", "COLOR_FRONT_LEFT=Rot", "COLOR_FRONT_MIDDLE=Weiss",
          "COLOR_FRONT_RIGHT=Rot"}},
        {"PRAVEL-2-BE", {{PID_FRONT_TYPE_2, "KL"}, {PID_FRONT_TYPE_3, "FFSP"}},
         {"FUNC_FRONT_LEFT=KL", "FUNC_FRONT_RIGHT=FFSP", "COLOR_FRONT_LEFT=Weiss", "COLOR_FRONT_MIDDLE=Weiss",
          "COLOR_FRONT_RIGHT=Rot"}},
        {"PRAVEL-2-KASTEN", {{kFrontTypeUp, "FF"}, {kFrontTypeDown, "FF"}},
         {"FUNC_FRONT_UP=FF", "FUNC_FRONT_DOWN=FF", "COLOR_FRONT=Weiss"}},
        {"PRAVEL-2-HE", {{kFrontTypeUp, "FF"}, {kFrontTypeDown, "SK"}},
         {"FUNC_FRONT_UP=FF", "FUNC_FRONT_DOWN=SK", "COLOR_FRONT_UP=Rot", "COLOR_FRONT_DOWN=Weiss"}},
        {"PRAVEL-200X", {{PID_FRONT_TYPE_2, "FF"}, {PID_FRONT_TYPE_3, "FF"}},
         {"FUNC_FRONT_LEFT=FF", "FUNC_FRONT_RIGHT=FF", "COLOR_FRONT=Weiss"}},
        {"PRAVEL-1-KASTEN", {{PID_FRONT_TYPE_1, "FFSP"}}, {"FUNC_FRONT=FFSP", "COLOR_FRONT=Rot"}},
        {"PRAVEL-1-HE", {{PID_FRONT_TYPE_1, "FFX"}}, {"FUNC_FRONT=FFX", "COLOR_FRONT=Weiss"}},
        {"PRAVEL-1-HE", {}, {"COLOR_FRONT=Weiss"}},  // no front type: no function, the front colour
        {"G", {{PID_FRONT_TYPE_1, "FF"}}, {}},        // another group: no front at all
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard(c.group);
        for (const auto& [id, type] : c.frontTypes) lowboard->AddString(id, type, true);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesPravel, lowboard), kFrontKeys), c.expected) << c.group;
    }
}

// The LED attribute is handed over a second time for a standing lowboard; the ERP module keeps the variable once.
TEST_F(PravelTest, AStandingLowboardReportsItsAttributesInTheLinesOrder) {
    CPO_QV* lowboard = Lowboard("PRAVEL-1-HE");
    Set(lowboard, 500, "NCS-COL");
    lowboard->AddString(PID_FRONT_TYPE_1, "KL", true);
    Set(lowboard, 533, "LR");
    // No other option here holds a SIKKENS colour, so both the side glass (COLOR_SG) and the room
    // divider (COLOR_RD) take their colour from 532.
    Set(lowboard, 532, "SIK-COL");
    Set(lowboard, 554, "1");
    Set(lowboard, 537, "WLC-15");
    Set(lowboard, 535, "1");
    Set(lowboard, 591, "Alu");
    // The holder added last wins, here TVH-A after TVH-B, and its model goes out as the text
    // "Halter A". A model such as TVH-2 in the holder test below keeps its own name.
    TvHolder(lowboard, "TVH-B");
    TvHolder(lowboard, "TVH-A");
    Set(lowboard, 536, "1");
    Set(lowboard, 572, "LED-W");
    lowboard->AddString(PID_MOUNTING_BASE_TYPE, "Sockel_S", true);
    Set(lowboard, 539, "RT_JA");
    // Text from the parenthesis on is cut off together with the blank before it, which leaves
    // "Model X".
    Set(lowboard, 538, "Model X (a)");
    EXPECT_EQ(Derived(&DoErpAttributesPravel, lowboard),
              (Variables{"COLOR_DP=NCS", "NCS_DP=S1050-Y90R", "SATINIERT=JA", "FUNC_FRONT=KL", "COLOR_FRONT=Weiss",
                         "SIDE_GLAZING=LR", "COLOR_SG=SIKKENS", "NCS_SG=SI ON.02.81", "SOUNDSOCKEL=JA",
                         "WLC=WLC-15", "CA_UP=JA", "TV_HOLDER=ALU, Halter A", "LED=JA", "AUFSTELLART=SO",
                         "ROOM_DIVIDER=JA", "COLOR_RD=SIKKENS", "NCS_RD=SI ON.02.81", "CA_SUBWOOFER=Model X"}));
}

// A carcass group reports neither set-up type nor room divider nor subwoofer.
TEST_F(PravelTest, ACarcassGroupHasNoSetUpRoomDividerOrSubwoofer) {
    for (const char* group : {"PRAVEL-1-KASTEN", "PRAVEL-2-KASTEN", "PRAVEL-200X", "G"}) {
        CPO_QV* lowboard = Lowboard(group);
        lowboard->AddString(PID_MOUNTING_BASE_TYPE, "Sockel_S", true);
        Set(lowboard, 539, "RT_JA");
        Set(lowboard, 538, "Sub");
        // The LED text gives the filtered list one entry, which shows that the group was handled
        // and that only the other attributes were held back.
        Set(lowboard, 572, "LED-W");
        EXPECT_EQ(Nur(Derived(&DoErpAttributesPravel, lowboard),
                      {"AUFSTELLART", "ROOM_DIVIDER", "COLOR_RD", "CA_SUBWOOFER", "LED"}),
                  Variables{"LED=JA"})
            << group;
    }
}

TEST_F(PravelTest, SetUpTypeChargerAndSubwooferTexts) {
    struct Case {
        const char* what;
        const char* setUp;
        std::vector<std::pair<QvLong, const char*>> options;
        Variables expected;
    };
    const std::vector<std::string> keys = {"WLC", "AUFSTELLART", "CA_SUBWOOFER"};
    // Limits of the text rules: a charger of four characters is dropped ("WLC1") and one of five
    // kept ("WLC15"). The subwoofer is cut at a parenthesis, but "(Sub)" stays whole because
    // nothing stands before it, and "S(b)" would leave one character and gives no attribute. Edge
    // feet append the id of the colour in 506, "Weiss" becoming W01, or the colour text itself
    // when it has no id.
    const Case cases[] = {
        {"plinth S", "Sockel_S", {}, {"AUFSTELLART=SO"}},
        {"wall-hung", "WH", {}, {"AUFSTELLART=WH"}},
        {"sound plinth", "Sockel_PJS2", {}, {"AUFSTELLART=SoundSO"}},
        {"edge feet with their colour id", "edgefuss", {{506, "Weiss"}}, {"AUFSTELLART=EF-W01"}},
        {"edge feet of an unlisted colour", "edgefuss", {{506, "Eiche"}}, {"AUFSTELLART=EF-Eiche"}},
        {"feet", "fuesse", {}, {}},
        {"none", "", {}, {}},
        {"a charger of four characters names none", "", {{537, "WLC1"}}, {}},
        {"a charger of five characters", "", {{537, "WLC15"}}, {"WLC=WLC15"}},
        {"subwoofer without parenthesis", "", {{538, "Sub 10"}}, {"CA_SUBWOOFER=Sub 10"}},
        {"subwoofer starting with a parenthesis", "", {{538, "(Sub)"}}, {"CA_SUBWOOFER=(Sub)"}},
        {"subwoofer with nothing before the parenthesis but one character", "", {{538, "S(b)"}}, {}},
    };
    for (const Case& c : cases) {
        // A group that reports a set-up type and a subwoofer is needed here; a carcass group would
        // return neither.
        CPO_QV* lowboard = Lowboard("PRAVEL-2-BE");
        lowboard->AddString(PID_MOUNTING_BASE_TYPE, c.setUp, true);
        for (const auto& [option, value] : c.options) Set(lowboard, option, value);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesPravel, lowboard), keys), c.expected) << c.what;
    }
}

// Holders anywhere below the topmost object count; the last one found names the model.
TEST_F(PravelTest, TvHolderAttributesOnlyWhileAHolderIsChosen) {
    struct Case {
        const char* chosen;
        const char* cableUp;
        int holders;
        Variables expected;
    };
    // Either 535 or 536 is enough for CA_UP, but TV_HOLDER needs 535 and a placed holder: two
    // holders with only 536 set report no model.
    const Case cases[] = {
        {"", "", 2, {}},
        {"", "1", 2, {"CA_UP=JA"}},
        {"1", "", 0, {"CA_UP=JA"}},
        {"1", "", 2, {"CA_UP=JA", "TV_HOLDER=ALU, TVH-2"}},
    };
    for (const Case& c : cases) {
        CPO_QV* top = Object("PRAV", "PK", 0);
        CPO_QV* lowboard = Lowboard("PRAVEL-2-BE", top);
        Set(lowboard, 535, c.chosen);
        Set(lowboard, 536, c.cableUp);
        Set(lowboard, 591, "Alu");
        // The holders are siblings of the lowboard under the top object. Numbering starts at 1, so
        // with two of them the last is TVH-2.
        for (int n = 1; n <= c.holders; ++n) TvHolder(top, "TVH-" + std::to_string(n));
        EXPECT_EQ(Nur(Derived(&DoErpAttributesPravel, lowboard), {"CA_UP", "TV_HOLDER"}), c.expected)
            << c.chosen << "/" << c.holders;
    }
}

TEST_F(PravelTest, APjsObjectReportsTheRoomDividerOfItsTopmostObject) {
    struct Case {
        const char* topDivider;
        const char* ownDivider;
        Variables expected;
    };
    // Only "RT_JA" on the top object counts. The object's own "RT_JA" neither fills in for an
    // empty choice nor overrides "RT_NEIN".
    const Case cases[] = {{"RT_JA", "", {"ROOM_DIVIDER=JA"}}, {"", "RT_JA", {}}, {"RT_NEIN", "RT_JA", {}}};
    for (const Case& c : cases) {
        CPO_QV* top = Object("PRAV", "PK", 0);
        Set(top, 539, c.topDivider);
        CPO_QV* speaker = Object("PRAV", "PJS", 0, top);
        Set(speaker, 539, c.ownDivider);
        EXPECT_EQ(Derived(&DoErpAttributesPravel, speaker), c.expected) << c.topDivider;
    }
}

// Members of a drawer insert, the accessory ZU1933 and LED profiles get their shared attributes and nothing of the
// lowboard.
TEST_F(PravelTest, MembersAccessoriesAndProfilesGetTheirSharedAttributes) {
    CPO_QV* carcass = Lowboard("PRAVEL-1-HE");
    CPO_QV* insert = Teil(carcass, CLASS_SCHUBLADENEINSATZ);
    // The rows sit on the insert, so the member has to read them from its parent. They hold model,
    // width, depth and glazing side, in that order: "600" becomes BREITE=600.00 and "400"
    // TIEFE=400.00.
    AppendRows(insert, "SLEGroup", {{"PQ-60"}, {"600"}, {"400"}, {"L"}});
    CPO_QV* member = Teil(insert, 0, "SLE01");
    member->AddString(HOST_ID_PROGRAM, "PRAV", true);
    EXPECT_EQ(Derived(&DoErpAttributesPravel, member),
              (Variables{"MODELL=PQ-60", "SIDE_GLAZING=L", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}));
    CPO_QV* accessory = Object("PRAV", zelvaro_init::kArtikelZu1933, 0);
    EXPECT_EQ(Derived(&DoErpAttributesPravel, accessory), Variables{"MODEL=PRAV"});
    CPO_QV* profile = Object("PRAV", "LED-E01", PID_LED_PROFILE);
    // The length of a profile is read from this value: 900.0 gives PROFIL_LAENGE=900.00.
    profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 900.0);
    EXPECT_EQ(Derived(&DoErpAttributesPravel, profile), Variables{"PROFIL_LAENGE=900.00"});
}

}  // namespace
}  // namespace atrivo::test
