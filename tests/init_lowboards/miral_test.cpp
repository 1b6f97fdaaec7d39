// The MIRAL lowboard's attributes: colours in their colour system's words, set-up type, TV holders, subwoofer, satin
// finish, combination and dimensions with the glass side panels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "frame/ProductClassIds.h"
#include "init_lowboards/LowboardFixture.h"

namespace atrivo::test {
namespace {

using zelvaro_init::DoErpAttributesMiral;

// Adds the MIRAL lowboard to the shared fixture. The tests put options on an object, run
// DoErpAttributesMiral through Derived and compare the "NAME=value" list; Nur cuts that list down
// to the names a test cares about.
class MiralTest : public LowboardLinesTest {
protected:
    // SetDim takes width, depth and height in that order: 450 comes back as TIEFE=450.00 and 520
    // as HOEHE=520.00. BREITE may differ from the width given here, because side glazing adds to
    // it.
    static CPO_QV* Lowboard(double width = 1800.0) {
        CPO_QV* lowboard = Object("MIRA", "MQ-180", CLASS_MIRAL_LOWBOARD);
        lowboard->SetDim(width, 450.0, 520.0);
        return lowboard;
    }
};

TEST_F(MiralTest, ALowboardReportsItsAttributesInTheLinesOrder) {
    CPO_QV* lowboard = Lowboard();
    Set(lowboard, 531, "NCS-COL");
    lowboard->AddString(PID_FRONT_TYPE_1, "KL", true);
    Set(lowboard, 525, "Weiss");
    // Glass on both sides adds 5 per side to the width, so the default 1800 goes out as
    // BREITE=1810.00.
    Set(lowboard, 533, "LR");
    Set(lowboard, 532, "Klarglas");
    Set(lowboard, 504, "edgefuss");
    Set(lowboard, 535, "1");
    Set(lowboard, 591, "Alu");
    TvHolder(lowboard, "TVH-A");
    // CA_UP=JA still comes out once although 535 is set as well; the holder test below gets it
    // from 535 alone.
    Set(lowboard, 536, "1");
    Set(lowboard, 537, "WLC-15");
    Set(lowboard, 538, "Bass 200");
    Set(lowboard, 539, "RT_JA");
    Set(lowboard, 540, "SIK-COL");
    Set(lowboard, 500, "EICHE SAT");
    // The whole list is compared, so an attribute that is missing, extra, repeated or out of order
    // fails the test.
    EXPECT_EQ(Derived(&DoErpAttributesMiral, lowboard),
              (Variables{"COLOR_DP=NCS", "NCS_DP=S1050-Y90R", "FUNC_FRONT=KL", "COLOR_FRONT=Weiss",
                         "SIDE_GLAZING=LR", "COLOR_SG=Klarglas", "AUFSTELLART=EF", "CA_UP=JA",
                         "TV_HOLDER=ALU, TVH-A", "WLC=WLC-15", "CA_SUBWOOFER=SPB", "ROOM_DIVIDER=RT_JA",
                         "COLOR_ROOM_DIVIDER=SIKKENS", "NCS_ROOM_DIVIDER=SI ON.02.81", "SATINIERT=JA",
                         "KOMBINATION=NEIN", "BREITE=1810.00", "HOEHE=520.00", "TIEFE=450.00"}));
}

// Each colour goes out in its colour system's words: NCS and SIKKENS with their codes, a picker colour of another
// system not at all, an ordinary colour as it is; a code too short for its notation gives its system alone.
TEST_F(MiralTest, ColoursAreWrittenAsTheirColourSystemWritesThem) {
    struct Case {
        const char* colour;
        Variables expected;
    };
    const Case cases[] = {
        {"NCS-COL", {"COLOR_DP=NCS", "NCS_DP=S1050-Y90R"}},
        {"SIK-COL", {"COLOR_DP=SIKKENS", "NCS_DP=SI ON.02.81"}},
        {"RAL-COL", {}},
        {"Eiche", {"COLOR_DP=Eiche"}},
        {"NCS-KURZ", {"COLOR_DP=NCS"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        // Options stay on an object, so a new lowboard per case keeps one colour from reaching the
        // next case.
        CPO_QV* lowboard = Lowboard();
        Set(lowboard, 531, c.colour);
        // KOMBINATION and the dimensions are reported even for an empty colour, so the list is
        // filtered before it is compared.
        EXPECT_EQ(Nur(Derived(&DoErpAttributesMiral, lowboard), {"COLOR_DP", "NCS_DP"}), c.expected) << c.colour;
    }
}

// Options 525, 528 and 530 are tried in that order, and an empty text counts as not set. The
// winner is still written by its colour system: with 525 empty, "SIK-COL" in 528 gives
// COLOR_FRONT=SIKKENS plus its code, and "Rot" in 530 is passed over.
TEST_F(MiralTest, TheFrontTakesTheFirstFrontColourThatIsSet) {
    struct Case {
        const char* o525;
        const char* o528;
        const char* o530;
        Variables expected;
    };
    const Case cases[] = {
        {"Weiss", "Grau", "Rot", {"COLOR_FRONT=Weiss"}},
        {"", "SIK-COL", "Rot", {"COLOR_FRONT=SIKKENS", "NCS_FRONT=SI ON.02.81"}},
        {"", "", "Rot", {"COLOR_FRONT=Rot"}},
        {"", "", "", {}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        Set(lowboard, 525, c.o525);
        Set(lowboard, 528, c.o528);
        Set(lowboard, 530, c.o530);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesMiral, lowboard), {"COLOR_FRONT", "NCS_FRONT"}), c.expected)
            << c.o525 << "/" << c.o528 << "/" << c.o530;
    }
}

TEST_F(MiralTest, SetUpTypeSideGlazingWidthSubwooferSatinAndCombination) {
    struct Case {
        const char* what;
        std::vector<std::pair<QvLong, const char*>> options;
        Variables expected;
    };
    // KOMBINATION and BREITE appear in each expected list since they are written without an
    // option; the other three names appear only when their option calls for them.
    const std::vector<std::string> keys = {"AUFSTELLART", "CA_SUBWOOFER", "SATINIERT", "KOMBINATION", "BREITE"};
    // In these cases 595 matters for the foot rail alone: "FS-BG-2" turns KF into KF-BG, while
    // "Sockel" ignores "BG". A single glazed side gives 1800 + 5 = 1805, and "M" adds nothing.
    // SATINIERT follows option 500: a text with "SAT" or the picker colour "NCS-COL" gives JA,
    // "SIK-COL" leaves the attribute out.
    const Case cases[] = {
        {"foot rail in black", {{504, "fussschiene"}, {595, "FS-BG-2"}},
         {"AUFSTELLART=KF-BG", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"foot rail", {{504, "fussschiene"}}, {"AUFSTELLART=KF", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"other set-up types as they are", {{504, "Sockel"}, {595, "BG"}},
         {"AUFSTELLART=Sockel", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"glazing left", {{533, "L"}}, {"KOMBINATION=NEIN", "BREITE=1805.00"}},
        {"glazing right", {{533, "R"}}, {"KOMBINATION=NEIN", "BREITE=1805.00"}},
        {"glazing both", {{533, "LR"}}, {"KOMBINATION=NEIN", "BREITE=1810.00"}},
        {"glazing middle", {{533, "M"}}, {"KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"subwoofer: its first character", {{538, "Bass 200 (schwarz)"}},
         {"CA_SUBWOOFER=SPB", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"subwoofer of one character", {{538, "X"}}, {"CA_SUBWOOFER=SPX", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"matt picker finish", {{500, "NCS-COL"}}, {"SATINIERT=JA", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"satin finish", {{500, "Lack SAT"}}, {"SATINIERT=JA", "KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"glossy picker finish", {{500, "SIK-COL"}}, {"KOMBINATION=NEIN", "BREITE=1800.00"}},
        {"combination", {{544, "K2"}}, {"KOMBINATION=JA", "BREITE=1800.00"}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        for (const auto& [option, value] : c.options) Set(lowboard, option, value);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesMiral, lowboard), keys), c.expected) << c.what;
    }
}

TEST_F(MiralTest, TvHoldersCountWhileOneIsChosenAndTheLastOneNamesTheModel) {
    struct Case {
        const char* what;
        const char* chosen;
        const char* colour;
        std::vector<std::string> models;
        Variables expected;
    };
    // Option 535 gates both attributes: with it empty, two placed holders report nothing, and with
    // it set but no holder, CA_UP stands alone. TV_HOLDER joins the colour word from 591 to the
    // model, so "BG-SW" with TVH-A and TVH-B gives "BLACK, TVH-B".
    const Case cases[] = {
        {"two holders in black", "1", "BG-SW", {"TVH-A", "TVH-B"}, {"CA_UP=JA", "TV_HOLDER=BLACK, TVH-B"}},
        {"aluminium", "1", "Silber", {"TVH-A"}, {"CA_UP=JA", "TV_HOLDER=ALU, TVH-A"}},
        {"chosen without a holder placed", "1", "BG", {}, {"CA_UP=JA"}},
        {"holders placed but none chosen", "", "BG", {"TVH-A", "TVH-B"}, {}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        Set(lowboard, 535, c.chosen);
        Set(lowboard, 591, c.colour);
        // The holders hang below a part of the lowboard, not directly below it as in the first
        // test, so the search has to go deeper than the direct children.
        CPO_QV* shelf = Teil(lowboard);
        for (const std::string& model : c.models) TvHolder(shelf, model);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesMiral, lowboard), {"CA_UP", "TV_HOLDER"}), c.expected) << c.what;
    }
}

// The room divider's colour is the topmost object's; the lowboard's own option does not count.
TEST_F(MiralTest, TheRoomDividerColourComesFromTheTopmostObject) {
    CPO_QV* top = Object("MIRA", "MQ-K", 0);
    Set(top, 540, "NCS-COL");
    CPO_QV* lowboard = Object("MIRA", "MQ-180", CLASS_MIRAL_LOWBOARD, top);
    Set(lowboard, 540, "Weiss");
    EXPECT_EQ(Nur(Derived(&DoErpAttributesMiral, lowboard), {"COLOR_ROOM_DIVIDER", "NCS_ROOM_DIVIDER"}),
              (Variables{"COLOR_ROOM_DIVIDER=NCS", "NCS_ROOM_DIVIDER=S1050-Y90R"}));
}

TEST_F(MiralTest, OtherObjectsOfTheLineGetOnlyTheAccessoryModel) {
    // The article selects this branch, as the class is 0. MODEL carries the program name, and the
    // colour set next is ignored.
    CPO_QV* accessory = Object("MIRA", zelvaro_init::kArtikelZu1933, 0);
    Set(accessory, 531, "Weiss");
    EXPECT_EQ(Derived(&DoErpAttributesMiral, accessory), Variables{"MODEL=MIRA"});
    CPO_QV* other = Object("MIRA", "MQ-X", 0);
    Set(other, 531, "Weiss");
    EXPECT_TRUE(Derived(&DoErpAttributesMiral, other).empty());
}

// The walk hands a MIRA object to this line.
TEST_F(MiralTest, TheWalkDispatchesTheLine) {
    CPO_QV* lowboard = Lowboard();
    Set(lowboard, 531, "Weiss");
    // DoERPConfig gets no object, so it has to find the lowboard in the scene and choose the line
    // itself; the other tests name the function directly.
    zelvaro_init::DoERPConfig();
    EXPECT_EQ(Nur(ErpVariablesOf(lowboard), {"COLOR_DP", "KOMBINATION"}),
              (Variables{"COLOR_DP=Weiss", "KOMBINATION=NEIN"}));
}

}  // namespace
}  // namespace atrivo::test
