// The GRENT lowboard's attributes: carcass colour with satin, side glazing, front function, set-up type and the
// width with the glass side panels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "init_lowboards/LowboardFixture.h"

namespace atrivo::test {
namespace {

using zelvaro_init::DoErpAttributesGrent;

// Most tests here build one lowboard, set options and properties, call the GRENT dispatcher
// directly through Derived and compare the variables it wrote, in order. The last test goes
// through DoERPConfig instead, to see which objects of the line get attributes at all. Colours
// resolve through the fixture's picker entries, and the width depends on the glazing option as
// well as on the object's own size.
class GrentTest : public LowboardLinesTest {
protected:
    // The sizes are given as width, depth and height: 420 comes back as TIEFE and 380 as HOEHE.
    static CPO_QV* Lowboard() {
        CPO_QV* lowboard = Object("GRENT", "GQ-150", CLASS_GRENT_LOWBOARD);
        lowboard->SetDim(1500.0, 420.0, 380.0);
        return lowboard;
    }
};

TEST_F(GrentTest, ALowboardReportsItsAttributesInTheLinesOrder) {
    CPO_QV* lowboard = Lowboard();
    // One picker colour yields three variables: the system NCS, the code without its "NCS "
    // prefix, and satin because its first property contains MATT.
    Set(lowboard, 500, "NCS-COL");
    // Glass on both sides adds 5 for each side: 1500 + 2 * 5 = 1510.
    Set(lowboard, 533, "LR");
    lowboard->F_SL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 1);
    lowboard->AddString(PID_FLAP_HINGE, "O", true);
    EXPECT_EQ(Derived(&DoErpAttributesGrent, lowboard),
              (Variables{"KORPUSFARBE=NCS", "KORPUSFARBE_NCS=S1050-Y90R", "SATINIERT=JA", "SEITENVERGLASUNG=LR",
                         "FRONTFUNKTION=KL-O", "AUFSTELLART=WH", "BREITE=1510.00", "HOEHE=380.00",
                         "TIEFE=420.00"}));
}

// A door with a hinge side wins over a flap, so flap O and door L give DT-L. A door without a
// hinge side is passed over and the flap decides. A flap needs an opening side to count, and only
// O is added to KL. Side texts without a flap or door change nothing and leave SL.
TEST_F(GrentTest, TheFrontFunctionOfFlapAndDoor) {
    struct Case {
        const char* what;
        QvLong flap;
        const char* flapSide;
        QvLong door;
        const char* hingeSide;
        const char* expected;
    };
    const Case cases[] = {
        {"neither", 0, "O", 0, "L", "FRONTFUNKTION=SL"},
        {"flap opening upwards", 1, "O", 0, "", "FRONTFUNKTION=KL-O"},
        {"flap opening otherwise", 1, "R", 0, "", "FRONTFUNKTION=KL"},
        {"flap without opening side", 1, "", 0, "", "FRONTFUNKTION=SL"},
        {"flap and door", 1, "O", 1, "L", "FRONTFUNKTION=DT-L"},
        {"door", 0, "", 1, "R", "FRONTFUNKTION=DT-R"},
        {"door without hinge side, flap", 1, "O", 1, "", "FRONTFUNKTION=KL-O"},
    };
    for (const Case& c : cases) {
        // A new lowboard for each case keeps the functions and sides of the case before from
        // leaking in.
        CPO_QV* lowboard = Lowboard();
        lowboard->F_SL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, c.flap);
        lowboard->F_SL(FN_ZELVARO_DREHTUERKORPUS_L, c.door);
        lowboard->AddString(PID_FLAP_HINGE, c.flapSide, true);
        lowboard->AddString(PID_HINGE_SIDE, c.hingeSide, true);
        EXPECT_EQ(Nur(Derived(&DoErpAttributesGrent, lowboard), {"FRONTFUNKTION"}), Variables{c.expected}) << c.what;
    }
}

// L or R alone adds 5 and gives 1505, while M and an empty glazing leave 1500. SAT in a plain
// colour name is enough for satin. The SIKKENS colour has neither SAT nor MATT and gets none, and
// its code is shortened from "SIKKENS ON.02.81" to "SI ON.02.81".
TEST_F(GrentTest, WidthSetUpTypeAndSatin) {
    struct Case {
        const char* glazing;
        const char* colour;
        Variables expected;
    };
    const std::vector<std::string> keys = {"KORPUSFARBE", "KORPUSFARBE_NCS", "SATINIERT", "AUFSTELLART", "BREITE"};
    const Case cases[] = {
        {"LR", "Weiss", {"KORPUSFARBE=Weiss", "AUFSTELLART=WH", "BREITE=1510.00"}},
        {"L", "Weiss", {"KORPUSFARBE=Weiss", "AUFSTELLART=WH", "BREITE=1505.00"}},
        {"R", "Weiss", {"KORPUSFARBE=Weiss", "AUFSTELLART=WH", "BREITE=1505.00"}},
        {"M", "Eiche SAT", {"KORPUSFARBE=Eiche SAT", "SATINIERT=JA", "AUFSTELLART=WH", "BREITE=1500.00"}},
        {"", "SIK-COL", {"KORPUSFARBE=SIKKENS", "KORPUSFARBE_NCS=SI ON.02.81", "AUFSTELLART=WH", "BREITE=1500.00"}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        Set(lowboard, 533, c.glazing);
        Set(lowboard, 500, c.colour);
        // Set in all cases, yet the expected set-up type stays WH.
        Set(lowboard, 504, "fuesse");
        EXPECT_EQ(Nur(Derived(&DoErpAttributesGrent, lowboard), keys), c.expected) << c.glazing;
    }
}

// Any other object of the line gets nothing, the accessory ZU1933 included; the walk hands the line its objects.
TEST_F(GrentTest, OnlyTheLowboardHasAttributes) {
    // Class key 0 means that no key is added, so only program and article tie this object to the
    // line.
    CPO_QV* accessory = Object("GRENT", zelvaro_init::kArtikelZu1933, 0);
    CPO_QV* lowboard = Lowboard();
    Set(lowboard, 500, "Weiss");
    // Both objects are derived in one run, so the accessory ahead of the lowboard must not keep
    // the lowboard from its attributes.
    zelvaro_init::DoERPConfig();
    EXPECT_TRUE(ErpVariablesOf(accessory).empty());
    EXPECT_EQ(Nur(ErpVariablesOf(lowboard), {"KORPUSFARBE", "AUFSTELLART"}),
              (Variables{"KORPUSFARBE=Weiss", "AUFSTELLART=WH"}));
}

}  // namespace
}  // namespace atrivo::test
