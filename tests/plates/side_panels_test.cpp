// The side panel fitted between what lies above and below it (top-plate cut, open carcass or display cabinet,
// bottom plate), its price position and height units; the back wall's graphic key.
#include <limits>
#include <string>

#include "frame/ZelvaroKeys.h"
#include "tests/plates/PlateScene.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

class SidePanelTest : public PlateTest {
protected:
    // An element 1800 wide standing 500 above the floor with a panel of 700 on its right (or left) side.
    void Build(const std::string& side = "R", double elementHeight = 700) {
        element = Make(klasse::KORPUS, {1800, 400, elementHeight}, {0, 0, 500});
        element->AddString(PID_SIDE_PANEL_SIDE, side, true);
        panel = Make(klasse::SEITENBLENDE, {20, 400, 700}, {side == "L" ? -20.0 : 1800.0, 0, 0}, element);
    }
    // A host box with a contact box of the id, its top (or bottom) at the panel-relative height.
    static void BoxAt(QvLong id, double x, double z, double height) { Box({100, 400, height}, {x, 0, z}, id); }

    struct Fit {
        double start, height;
    };
    Fit Body() const {
        const CPO_QV* body = ChildInSlot(panel, 10, 0);
        return {body->GetPosZ(), body->GetDimZ()};
    }

    CPO_QV* element = nullptr;
    CPO_QV* panel = nullptr;
};

TEST_F(SidePanelTest, ATopPlateCutBelowItsTopLiftsTheVisiblePanel) {
    Build();
    BoxAt(PID_TOP_PLATE_CUT, 1760, 500 + 380, 20);  // its top 300 below the panel's top
    Evaluate(panel);
    EXPECT_EQ(Body().start, 402.0);
    EXPECT_EQ(Body().height, 298.0);
}

TEST_F(SidePanelTest, AnOpenCarcassBelowKeepsAOneMillimetreJoint) {
    const struct {
        double gap;
        QvLong classId;
        double e;
    } cases[] = {
        {2, klasse::KORPUS_OFFEN, 1}, {8, klasse::KORPUS_OFFEN, 7}, {1, klasse::KORPUS_OFFEN, 0},
        {-3, klasse::VITRINE, -4},    {5, klasse::KORPUS_OFFEN, 0}, {2, klasse::BOARD, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " below, class " << c.classId);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        Build();
        Element(c.classId, {400, 400, 500 - c.gap}, {1700, 0, 0});
        Evaluate(panel);
        EXPECT_NEAR(Body().start, -c.e, 1e-9);
        EXPECT_NEAR(Body().height, 700 + c.e, 1e-9);
    }
}

TEST_F(SidePanelTest, ABottomPlateAboveItsFootTrimsThePanelAndItsPricedHeight) {
    Build("R");
    BoxAt(klasse::DECKPLATTE_UNTEN, 1760, 500 + 650, 20);
    Evaluate(panel);
    EXPECT_EQ(Body().start, 0.0);
    EXPECT_EQ(Body().height, 648.0);
    const CPO_QV* position = ChildInSlot(panel, 111, 1);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "SB700");  // priced without the trim
    EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0), 648.0);
    EXPECT_EQ(position->GetPosX(), -1789.0);
    EXPECT_EQ(position->GetStringLocal(10659, ""), element->GetGUID());
    EXPECT_EQ(position->GetStringLocal(k522, ""), element->GetGUID());
    EXPECT_EQ(panel->GetStringLocal(k511, ""), "HE06");
    EXPECT_EQ(position->GetStringLocal(HOST_ID_PRINT_TEXT, ""), "Pos ");
    EXPECT_TRUE(HintsOf(panel).empty());
}

TEST_F(SidePanelTest, TheElementsHeightGivesTheErpHeightUnit) {
    Build("L", 630);
    Evaluate(panel);
    EXPECT_EQ(ChildInSlot(panel, 111, 1)->GetPosX(), 10.0);
    EXPECT_EQ(panel->GetStringLocal(k511, ""), "HE07");
    EXPECT_EQ(OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S"), "L-HE06");
    EXPECT_EQ(ErpTexts(ChildInSlot(panel, 111, 1)), std::vector<std::string>{"Einheit: HE06"});
    EXPECT_EQ(ChildInSlot(panel, 111, 1)->GetStringLocal(HOST_ID_PRINT_TEXT, ""), "Pos links");

    element->SetDim(1800, 400, 1260);
    panel->F_SD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, 210.0);
    Evaluate(panel);
    EXPECT_EQ(OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S"), "L-HE10");
}

TEST_F(SidePanelTest, AHeightBasisBeyondTheLongRangeIsHeldToItsEnd) {
    // A basis too large for a host long counts as the largest long, as the host reads such a double; every value
    // beyond the range gives the same height-unit text, and none overflows.
    Build("L", 630);
    panel->F_SD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, 2147483647.0 * 105.0);
    Evaluate(panel);
    const std::string amEnde = OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S");
    ASSERT_EQ(amEnde.rfind("L-HE", 0), 0u) << amEnde;
    for (const double basis : {3e11, 1e308, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(basis);
        panel->F_SD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, basis);
        Evaluate(panel);
        EXPECT_EQ(OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S"), amEnde);
    }
    // A basis that is no number counts as none.
    panel->F_SD(FN_ZELVARO_BLENDE_GRUNDPOSITION_Z_D, std::numeric_limits<double>::quiet_NaN());
    Evaluate(panel);
    EXPECT_EQ(OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S"), "L-HE06");
}

TEST_F(SidePanelTest, WithoutAnArticleThePlannerIsToldAndNothingIsBooked) {
    Build();
    panel->SetDim(20, 400, 800);
    Evaluate(panel);
    EXPECT_EQ(HintsOf(panel), Hints{"3"});
    EXPECT_EQ(ChildInSlot(panel, 111, 1), nullptr);
    EXPECT_EQ(OwnText(panel, "FN_ZELVARO_ERP_HOEHENEINHEIT_S"), "(none)");
}

TEST_F(PlateTest, TheBackWallDrawsTheGraphicItsCatalogueNames) {
    CPO_QV* element = Make(klasse::KORPUS, {1800, 400, 630});
    element->AddString(HOST_ID_ARTICLE, "ART1", true);
    CPO_QV* rueckwand = Make(klasse::CL_RUECKWAND, {1800, 20, 630}, {}, element);
    Host().SetAssemblyValue(rueckwand, "FN_ZELVARO_RUECKWAND_POSITION_S", std::string("H"));
    rueckwand->AddString(PID_BACK_WALL, "1", true);
    Evaluate(rueckwand);
    EXPECT_EQ(Label(rueckwand, 67, 12), "RW_H_1_AP1");

    element->F_SS(FN_ZELVARO_KUERZUNG_X_SUFFIX_S, "_KX");
    element->AddString(k504, "WH", true);
    Evaluate(rueckwand);
    EXPECT_EQ(Label(rueckwand, 67, 12), "RW_H_1_AP1_KX_WH");

    rueckwand->DelString(PID_BACK_WALL);
    Evaluate(rueckwand);
    EXPECT_EQ(Label(rueckwand, 67, 12), "RW_H_0_AP1_KX_WH");  // the catalogue's default option
}

}  // namespace

}  // namespace plates_test
