// The room-divider container: one panel over the whole back of the A002/A005 articles, otherwise one per front
// with its height unit, the fronts' lines in one surcharge text, the room-divider mark while it prices per front.
// The back-wall container: the back panel's size class and the mirror back wall.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "tests/plates/PlateScene.h"

namespace plates_test {

using namespace atrivo::test;

namespace {

class RoomDividerTest : public PlateTest {
protected:
    // The element with its model number, a fitting of the height in it, and the container in the fitting.
    void Build(const std::string& model, double fittingHeight = 630) {
        korpus = Make(klasse::KORPUS, {900, 400, fittingHeight});
        korpus->AddString(HOST_ID_ARTICLE, model, true);
        fitting = KeyedPart(korpus, HOST_KEY_FITTING, {900, 400, fittingHeight});
        container = Make(klasse::RT_CONTAINER, {900, 20, fittingHeight}, {0, 380, 0}, fitting);
    }
    // A front of the class in an insert of the fitting at the height.
    CPO_QV* Front(QvLong classId, double z, double height = 315) {
        CPO_QV* insert = Make(kHostPart, {900, 400, height}, {0, 0, z}, fitting);
        return Make(classId, {900, 20, height}, {}, insert);
    }
    std::string Feature(const std::string& key) const { return OwnText(container, key); }

    CPO_QV* korpus = nullptr;
    CPO_QV* fitting = nullptr;
    CPO_QV* container = nullptr;
};

TEST_F(RoomDividerTest, TheA005ArticlesGetOnePanelOverTheWholeBack) {
    Build("LOW-A005");
    container->AddString(k500, "EICHE", true);
    Front(klasse::SCHUBLADE, 315);
    Evaluate(container);
    EXPECT_EQ(Label(container, 1200, 0), "RAUMTEILERBLENDE");
    EXPECT_EQ(ChildInSlot(container, 0, 0), nullptr);
    EXPECT_EQ(Booked(container, 92, 0), "RTB1");
    EXPECT_EQ(Feature("FN_ZELVARO_ERP_HE03_TYP_S"), "BL-630");
    EXPECT_EQ(Feature("FN_ZELVARO_ERP_HE03_OBERFLAECHE_S"), "EICHE");
    EXPECT_FALSE(container->ExistsLongLocal(PID_ROOM_DIVIDER));
}

TEST_F(RoomDividerTest, EachFrontGetsItsPanelInItsHeightUnit) {
    Build("A002");  // exactly "A002" is not a whole-back article
    Front(klasse::TUERCONTAINER, 0);
    Front(klasse::SCHUBLADE, 315);
    Evaluate(container);
    EXPECT_EQ(ChildInSlot(container, 1200, 0), nullptr);
    EXPECT_EQ(Label(container, 0, 0), "RAUMTEILERBLENDE_2");  // a door front under an element without hinge side
    EXPECT_EQ(Label(container, 1, 0), "RAUMTEILERBLENDE");
    EXPECT_EQ(ChildInSlot(container, 1, 0)->GetPosZ(), 315.0);
    EXPECT_EQ(Feature("FN_ZELVARO_ERP_HE06_TYP_S"), "BL-315");
    EXPECT_EQ(Feature("FN_ZELVARO_ERP_HE03_TYP_S"), "BL-315");
    const CPO_QV* position = ChildInSlot(container, 92, 0);
    EXPECT_EQ(position->GetStringLocal(HOST_ID_PRINT_TEXT, ""), "HE03: BL-315 HE06: BL-315");
    EXPECT_EQ(Booked(container, 92, 0), "RTB1");
    EXPECT_EQ(container->GetLongLocal(PID_ROOM_DIVIDER, 0), 1);

    // With the hinge side the door front gets the plain panel.
    korpus->AddString(PID_HINGE_SIDE, "L", true);
    Evaluate(container);
    EXPECT_EQ(Label(container, 0, 0), "RAUMTEILERBLENDE");
}

TEST_F(RoomDividerTest, WithoutFrontsNothingIsPricedAndTheMarkGoes) {
    Build("LOW");
    CPO_QV* front = Front(klasse::SCHUBLADE, 315);
    Evaluate(container);
    EXPECT_EQ(container->GetLongLocal(PID_ROOM_DIVIDER, 0), 1);
    Host().DeleteObject(front);
    Evaluate(container);
    EXPECT_FALSE(container->ExistsLongLocal(PID_ROOM_DIVIDER));
    EXPECT_EQ(Booked(container, 92, 0), "(none)");
    EXPECT_NE(ChildInSlot(container, 92, 0), nullptr);
    EXPECT_EQ(Feature("FN_ZELVARO_ERP_HE03_TYP_S"), "(none)");
}

class BackWallContainerTest : public PlateTest {};

TEST_F(BackWallContainerTest, ShowsTheBackPanelOfItsSizeClassAndBooksTheMirrorBackWall) {
    const struct {
        double width, height;
        const char* label;
    } cases[] = {
        {590.0, 600.0, "RUECKWANDBLENDE_1_1"},
        {590.1, 1219.9999, "RUECKWANDBLENDE_2_1"},
        {1535.0, 1220.0, "RUECKWANDBLENDE_3_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CPO_QV* container = Make(klasse::RW_CONTAINER, {c.width, 20, c.height});
        container->AddLong(PID_BACK_WALL_OPTION_651, 1, true);
        Evaluate(container);
        EXPECT_EQ(Label(container, 90, 0), c.label);
        const CPO_QV* position = ChildInSlot(container, 102, 12132);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "RWS1");
        EXPECT_EQ(position->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0), c.height);
        EXPECT_TRUE(position->IfIsKey(PID_BACK_PANEL_SURCHARGE));
        EXPECT_TRUE(container->IfIsKey(k511));
    }
}

TEST_F(BackWallContainerTest, WithoutTheOptionOnlyItsContactRemains) {
    CPO_QV* container = Make(klasse::RW_CONTAINER, {800, 20, 600});
    container->AddKey(PID_FRONT_PART);
    container->AddLong(PID_BACK_WALL_OPTION_651, 2, true);
    Evaluate(container);
    EXPECT_EQ(ChildInSlot(container, 90, 0), nullptr);
    EXPECT_EQ(ChildInSlot(container, 102, 12132), nullptr);
    EXPECT_FALSE(container->IfIsKey(PID_FRONT_PART));
}

}  // namespace

}  // namespace plates_test
