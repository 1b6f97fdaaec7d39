// The plain carcass masters and the plinth component evaluated by the host: label children over the body above the
// plinth, the plinth outputs, the minimum height, the surcharge of a colour-picker finish, the board's clearance
// hint and sound system, the table's and frame's way back to the floor and the table's surcharge position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/carcass_masters/MasterScene.h"

namespace carcass_masters_test {
namespace {

using atrivo::test::ExpectShape;
using atrivo::test::Shape;
using atrivo::test::ShapeOf;

using PlainMasterTest = MasterTest;

// The floor tolerance lies between the two heights tried. On the floor the plinth takes 60 off the
// body and the label children move up by as much; a hanging carcass has no plinth, and its
// children cover the full height.
TEST_F(PlainMasterTest, TheLabelChildStandsOnThePlinthOnlyOnTheFloor) {
    struct Case {
        double z;
        double plinth;    // FN_ZELVARO_SOCKEL_DZ_D after the pass
        double bottomZ;   // where the carcass stands after the pass
    };
    // 0.0005 above the floor counts as the floor (the plinth board of 60 under it); 0.002 above it hangs.
    for (const Case& c : {Case{0.0005, 60.0, 0.0}, Case{0.002, 0.0, 0.002}}) {
        SCOPED_TRACE(c.z);
        CPO_QV* carcass = Master(klasse::KORPUS, c.z);
        carcass->AddString(k504, "sockelplatte", true);
        carcass->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "KORPUS-A");
        carcass->F_SS("FN_ZELVARO_KORPUS_INNENEINTEILUNG_S", "2 Boeden");
        Host().RunEvent(carcass);
        // The carcass at 0.0005 is set down to 0 exactly, hence the narrow tolerance; the one at
        // 0.002 must not move.
        EXPECT_NEAR(carcass->GetP1w()[2], c.bottomZ, 1e-9);
        EXPECT_DOUBLE_EQ(carcass->F_GD("FN_ZELVARO_SOCKEL_DZ_D", -1.0), c.plinth);
        // The output value is the plinth height negated, -60 on the floor. For the hanging carcass
        // the expected value is -0.0, which compares equal to 0.0. A value never written would
        // read 99 and fail.
        EXPECT_DOUBLE_EQ(carcass->GetDoubleLocal(10562, 99.0), -c.plinth) << "output dimensions leave the plinth out";
        // With the plinth the body is 600 - 60 = 540 high and starts at 60; without it, 600 high
        // and starting at 0.
        const Shape body{{1000, 400, 600 - c.plinth}, {0, 0, c.plinth}};
        // Both children cover the same body and differ in their text: slot 0 shows the
        // construction type, slot 1 the interior division.
        ExpectShape(ShapeOf(ChildInSlot(carcass, 10, 0)), body, "label child");
        ExpectShape(ShapeOf(ChildInSlot(carcass, 10, 1)), body, "interior child");
        EXPECT_EQ(Label(carcass, 10, 0), "KORPUS-A");
        EXPECT_EQ(Label(carcass, 10, 1), "2 Boeden");
        EXPECT_EQ(carcass->GetLongLocal(PID_PLINTH_TRANSFER, 0), 1);
        EXPECT_EQ(carcass->GetStringLocal(HOST_ID_OWN_GUID, ""), carcass->GetGUID());
        EXPECT_EQ(carcass->GetLongLocal(13270, 0) + carcass->GetLongLocal(13271, 0), 2);
        EXPECT_TRUE(carcass->IfIsKey(k500) && carcass->IfIsKey(k504));
        Host().DeleteObject(carcass);
        // The next case puts its carcass in nearly the same place, so the deletion is followed by
        // a recalculation first.
        Host().Recalculate();
    }
}

TEST_F(PlainMasterTest, LabelsFallBackToTheModelAndTheComponentShowsItsArticleCode) {
    CPO_QV* carcass = Master(klasse::KORPUS, 300.0);
    carcass->AddString(HOST_ID_ARTICLE, "K-1260", true);
    CPO_QV* bare = Master(klasse::KORPUS, 300.0);
    CPO_QV* plinth = Place(klasse::SOCKEL, carcass).Dim({1000, 400, 60});
    plinth->AddString(HOST_ID_PART_ARTICLE_CODE, "SO-1000", true);
    // A carcass would show this construction type as its label. The plinth component must ignore
    // it and show its article code.
    plinth->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "nicht das");
    Host().Recalculate();
    EXPECT_EQ(Label(carcass, 10, 0), "K-1260");
    EXPECT_EQ(Label(bare, 10, 0), "");
    EXPECT_EQ(ChildInSlot(carcass, 10, 1), nullptr) << "no interior division, no second label child";
    EXPECT_EQ(Label(plinth, 10, 0), "SO-1000");
    ExpectShape(ShapeOf(ChildInSlot(plinth, 10, 0)), Shape{{1000, 400, 60}, {0, 0, 0}}, "plinth label child");
}

// A minimum of 300 lifts what hangs lower and leaves what hangs higher. Being part of a
// combination, standing on an optional frame or being a table exempts an element, which then keeps
// its height even below 300.
TEST_F(PlainMasterTest, TheMinimumHeightOnlyRaises) {
    struct Case {
        QvLong classId;
        double z;
        const char* setUp;
        QvLong optionalFrame;
        bool inCombination;
        double expectedZ;
    };
    // Only the pair of frame set-up and optional flag exempts the board: "gestell" without the
    // flag and the flag with "sockelplatte" both end at 300.
    const Case cases[] = {
        {klasse::KORPUS, 200.0, "sockelplatte", 0, false, 300.0},
        {klasse::KORPUS, 400.0, "sockelplatte", 0, false, 400.0},
        {klasse::KORPUS, 200.0, "sockelplatte", 0, true, 200.0},
        {klasse::SOCKELPODEST, 200.0, "sockelplatte", 0, false, 300.0},
        // A board that may hang or stand on a frame keeps its height on the frame, and is raised otherwise.
        {klasse::BOARD, 0.0, "gestell", 1, false, 0.0},
        {klasse::BOARD, 0.0, "sockelplatte", 1, false, 300.0},
        {klasse::BOARD, 0.0, "gestell", 0, false, 300.0},
        // The table is not raised.
        {klasse::TISCH, 0.0, "", 0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.classId) + " at " + std::to_string(c.z) + " " + c.setUp);
        // Get() takes the plain pointer out of the builder, because both branches of the
        // conditional need a common type with nullptr.
        CPO_QV* parent = c.inCombination ? Place(HOST_CLASS_COMBINATION_MASTER).Dim({2000, 400, 600}).Get() : nullptr;
        CPO_QV* master = Master(c.classId, c.z, parent);
        master->AddString(k504, c.setUp, true);
        master->F_SD("FN_ZELVARO_MINDESTHOEHE_PO_D", 300.0);
        master->F_SL("FN_ZELVARO_HAENGEELEMENT_OPTIONAL_FG_L", c.optionalFrame);
        Host().RunEvent(master);
        EXPECT_DOUBLE_EQ(master->GetP1w()[2], c.expectedZ);
    }
}

// The surcharge has to follow the current finish. A pass that only added would book 10 twice after
// two events and keep it after the change to a plain colour.
TEST_F(PlainMasterTest, AColourPickerFinishCostsTenPercentOncePerPass) {
    for (const QvLong classId : {klasse::KORPUS, klasse::BOARD, klasse::SOCKELPODEST, klasse::TISCH}) {
        SCOPED_TRACE(classId);
        CPO_QV* master = Master(classId);
        master->AddString(k500, "NCS S1050-Y90R MATT", true);
        Host().RunEvent(master);
        // The second event with an unchanged colour must leave a single entry of 10.
        Host().RunEvent(master);
        EXPECT_EQ(Surcharges(master), (std::vector<double>{10.0}));
        // Back to a colour that is not from the picker: the next pass has to take the surcharge
        // away again.
        master->AddString(k500, "W_WEISS", true);
        Host().RunEvent(master);
        EXPECT_TRUE(Surcharges(master).empty());
    }
    CPO_QV* frame = Master(klasse::GESTELL);
    frame->AddString(k500, "NCS S1050-Y90R MATT", true);
    Host().RunEvent(frame);
    EXPECT_TRUE(Surcharges(frame).empty()) << "the frame books no colour surcharge";
}

// Despite its name the check also accepts SIK and RAL colours. A blank in the text is not enough,
// as "OHNE EIGENSCHAFT" shows. No element is passed, so the colour text alone has to decide.
TEST_F(PlainMasterTest, ColourPickerColoursOfEverySystemAreFreeColours) {
    const std::pair<const char*, bool> cases[] = {{"NCS S1050-Y90R MATT", true}, {"SIK AB123456CD", true},
                                                  {"RAL 9005", true},           {"OHNE EIGENSCHAFT", false},
                                                  {"W_WEISS", false},            {"", false}};
    for (const auto& [colour, free] : cases) EXPECT_EQ(Util().IstNCSFarbe(nullptr, colour), free) << colour;
}

TEST_F(PlainMasterTest, TheBoardWarnsOfATakenClearanceBelow) {
    struct Case {
        double required;
        double boxTop;  // top of the body below the board (which hangs at 500)
        std::vector<std::string> hints;
    };
    // The board hangs at 500. A body reaching to 480 leaves exactly the 20 required and already
    // raises the hint; one reaching to 100 leaves 400 and does not. With nothing required, the
    // body at 480 raises no hint either.
    const Case cases[] = {{20.0, 480.0, {"31"}}, {20.0, 100.0, {}}, {0.0, 480.0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxTop);
        // Without the reset, the box of the former case would still lie below the next board. The
        // manufacturer is set on the scene again afterwards.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // The box is 40 high and placed by its bottom, so the wanted top less 40 gives its z.
        Box({1000, 400, 40}, {0, 0, c.boxTop - 40});
        CPO_QV* board = Master(klasse::BOARD, 500.0, nullptr, {1000, 400, 300});
        board->F_SD("FN_ZELVARO_ABSTAND_ERFORDERLICH_UNTEN_D", c.required);
        Host().RunEvent(board);
        EXPECT_EQ(HintsOf(board), c.hints);
    }
}

TEST_F(PlainMasterTest, TheBoardTakesTheLastChosenSoundSystem) {
    CPO_QV* board = Master(klasse::BOARD);
    Host().RunEvent(board);
    EXPECT_FALSE(board->IfIsKey(k505));
    EXPECT_EQ(board->GetStringLocal(k505, "(none)"), "(none)") << "no sound system, no text";

    // The empty choice in the middle must neither end the search nor clear the result, and
    // Soundsystem_B has to win over the earlier Soundsystem_A.
    for (const char* chosen : {"Soundsystem_A", "", "Soundsystem_B"}) {
        CPO_QV* sound = KeyedPart(board, CLASS_EIGENSCH_SOUNDSYSTEM);
        sound->F_SS("FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S", chosen);
    }
    Host().RunEvent(board);
    EXPECT_TRUE(board->IfIsKey(k505));
    EXPECT_EQ(board->GetStringLocal(k505, ""), "Soundsystem_B");
}

TEST_F(PlainMasterTest, TablesAndFramesGoBackToTheFloor) {
    for (const QvLong classId : {klasse::TISCH, klasse::GESTELL}) {
        SCOPED_TRACE(classId);
        CPO_QV* master = Master(classId, 300.0);
        master->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "T");
        Host().RunEvent(master);
        EXPECT_DOUBLE_EQ(master->GetP1w()[2], 0.0);
        // The label child covers the full 600 from the bottom up; unlike the carcass on the floor,
        // no plinth is taken off.
        ExpectShape(ShapeOf(ChildInSlot(master, 10, 0)), Shape{{1000, 400, 600}, {0, 0, 0}}, "label child");
        EXPECT_EQ(Label(master, 10, 0), "T");
    }
}

TEST_F(PlainMasterTest, TheTableBooksItsArticleOnlyWhenItHasOne) {
    CPO_QV* table = Master(klasse::TISCH);
    Host().RunEvent(table);
    EXPECT_EQ(ChildInSlot(table, 102, 12131), nullptr);

    table->AddString(HOST_ID_TABLE_SURCHARGE_ARTICLE, "TI-GESTELL", true);
    Host().RunEvent(table);
    const CPO_QV* position = ChildInSlot(table, 102, 12131);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetClassID(), HOST_KIND_SURCHARGE_POSITION);
    // The article is read as a temporary value, the quantity as a stored one; a reader that mixes
    // up the two kinds may miss it.
    EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), "TI-GESTELL");
    EXPECT_EQ(position->GetLongLocal(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
    // The position has the table's size as its shape, but no dimension property and no owner GUID.
    EXPECT_FALSE(position->ExistsDoubleLocal(HOST_ID_SURCHARGE_DIM_1)) << "the position carries no dimensions";
    EXPECT_FALSE(position->ExistsStringLocal(HOST_ID_OWNER_GUID));
    ExpectShape(ShapeOf(position), Shape{{1000, 400, 600}, {0, 0, 0}}, "surcharge position");
}

}  // namespace
}  // namespace carcass_masters_test
