// The TARVO stacking check on small scenes whose upper and lower neighbour tables were refreshed first: each hint
// raised in the situation that calls for it and only then, in the order "73", "33", "34", "35"; the rack's depth
// range read as two numbers or not at all; lengths compared within 0.001; and the lift onto a lower master, once
// and by the catalogue's gap however many masters carry the element.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroUtil.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace stacking_test {

using namespace atrivo::test;
using StackingTest = ContactSceneTest;
namespace {

// Property id under which the test catalogue keeps option 504 (set-up type) of the TARVO programme.
constexpr QvLong kSetUpId = 7950504;
// The same text is the member name under "options" in both catalogue texts of this file, so the
// three have to change together; otherwise an element carrying it would not find option 504.
constexpr const char* kProgram = "TARV";

// A catalogue with the set-up option and, when given, the allowed overhang beyond a rack and the stacking gap.
std::string Catalogue(std::optional<double> allowedOverhang = std::nullopt, std::optional<double> gap = std::nullopt) {
    // Collects the members of "switchConstants" as text. With neither argument it stays empty and
    // the result is an empty JSON object, so the check runs on what it uses without catalogue
    // values: as the cases below show, no allowed overhang and a gap of 12 mm.
    std::string switches;
    if (allowedOverhang) {
        switches += R"("CTP_ZELVARO_UEBERSTAND_FUSSGESTELL_D": [{"keys": ["SYSTEM", ""], "value": )" +
                    std::to_string(*allowedOverhang) + "}]";
    }
    if (gap) {
        // The comma is needed only when the overhang member was written before. Without the test,
        // a gap given alone would start with a comma, and both together without it would run into
        // each other; either way the text would not be valid JSON.
        if (!switches.empty()) switches += ", ";
        switches += R"("CTP_ZELVARO_SCHALTERKONSTANTE_D": [{"keys": ["STAPELABSTAND_DIFFERENZ", ""], "value": )" +
                    std::to_string(*gap) + "}]";
    }
    // The id 7950504 is spelled out here and must stay equal to kSetUpId. No default is given for
    // the option, so with this catalogue a set-up type has to be stored on the element or come
    // from its parent.
    return R"({"manufacturer": "zelvaro", "options": {"TARV": {"504": {"id": 7950504}}}, "switchConstants": {)" +
           switches + "}}";
}

class StapelpruefungTest : public StackingTest {
protected:
    void SetUp() override {
        StackingTest::SetUp();
        // Tests that only call ResetScene between their cases count on this catalogue staying in
        // force. Those that need an overhang, a gap or a default load another one in each case,
        // after the reset.
        LoadCatalogue(Catalogue());
    }

    // Refreshes the tables and then runs the check, which reads them. Tests about a table that no
    // longer matches the scene, such as the deleted neighbour or the row written by hand, call
    // StapelpruefungTarvo directly, because a refresh right before it would replace the very rows
    // they depend on.
    static void Check(CPO_QV* element) {
        Util().CheckNeighboursAndWriteToTable(element, 0xC);
        Util().StapelpruefungTarvo(element);
    }

    // A wall-hung element of the TARVO programme; needsSupport is its catalogue flag.
    static void MakeWallHung(CPO_QV* element, const std::string& setUp = "wandhaengend", QvLong needsSupport = 1) {
        // Programme, set-up type and flag together make up the condition for "33". The callers
        // vary the last two: flag 0, or a set-up text that differs by a single character or in
        // case, must leave the element without the hint.
        element->AddString(10500, kProgram, true);
        element->AddString(kSetUpId, setUp, true);
        element->F_SL(FN_ZELVARO_TARVO_ELEMENT_HAENGEND_NUR_MIT_NB_L, needsSupport);
    }
};

// ----- "73": two TARVO lowboards stacked -----------------------------------------------------------------------------

TEST_F(StapelpruefungTest, StackedTarvoLowboardsRaise73OnlyWhenBothAreTarvoLowboards) {
    enum class Where { Below, Above, Beside };
    // The hints are compared as a complete list, so a case with an empty list also proves that no
    // other hint was raised. The two mixed cases swap the classes, which shows that it is not
    // enough for either one of the two to be a TARVO lowboard.
    struct Case {
        const char* scene;
        QvLong elementClass;
        QvLong otherClass;
        Where where;
        bool otherDeletedAfterRefresh;
        Hints hints;
    };
    const std::vector<Case> cases = {
        {"TARVO lowboard on a TARVO lowboard", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, Where::Below, false, {"73"}},
        {"TARVO lowboard under a TARVO lowboard", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, Where::Above, false, {"73"}},
        {"TARVO lowboard on a VESKA lowboard", klasse::TARVO_LOWBOARD, klasse::VESKA_LOWBOARD, Where::Below, false, {}},
        {"VESKA lowboard on a TARVO lowboard", klasse::VESKA_LOWBOARD, klasse::TARVO_LOWBOARD, Where::Below, false, {}},
        {"TARVO lowboard beside a TARVO lowboard", klasse::TARVO_LOWBOARD, klasse::TARVO_LOWBOARD, Where::Beside, false, {}},
        {"TARVO lowboard on a TARVO lowboard deleted since the refresh",
         klasse::TARVO_LOWBOARD,
         klasse::TARVO_LOWBOARD,
         Where::Below,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        // The element fills the heights 300 to 600. A neighbour at 0 ends at 300 and touches its
        // bottom, one at 600 touches its top, and the one beside it starts at x 800, where the
        // element ends, at the same height.
        const QvPoint3 otherPos = c.where == Where::Below   ? QvPoint3{0, 0, 0}
                                  : c.where == Where::Above ? QvPoint3{0, 0, 600}
                                                            : QvPoint3{800, 0, 300};
        CPO_QV* element = Element(c.elementClass, {800, 400, 300}, {0, 0, 300});
        CPO_QV* other = Element(c.otherClass, {800, 400, 300}, otherPos);
        // Refresh and check are separate calls here so that the neighbour can be deleted between
        // them. The table then still names an object that is gone, and the check has to pass over
        // that row without raising "73".
        Util().CheckNeighboursAndWriteToTable(element, 0xF);
        if (c.otherDeletedAfterRefresh) Host().DeleteObject(other);
        Util().StapelpruefungTarvo(element);
        EXPECT_EQ(HintsOf(element), c.hints);
    }
}

// ----- "33": a wall-hung element without support ------------------------------------------------------------------

TEST_F(StapelpruefungTest, WallHungElementWithoutMasterToHangOnRaises33) {
    struct Support {
        QvLong classId;
        QvPoint3 dim;
        QvPoint3 pos;
    };
    // The element spans 0 to 800 in width and 1000 to 1300 in height. A touching master supports
    // it at any width shown, even 200 mm. Across the 12 mm gap, with a top at 988 or a bottom at
    // 1312, a single master must cover the whole width: two halves of 400 do not add up. A top at
    // 980 leaves 20 mm and is too far away.
    struct Case {
        const char* scene;
        std::string setUp;
        QvLong needsSupport;
        std::vector<Support> supports;
        Hints hints;
    };
    // The element: 800 wide, 400 deep, 300 high, its bottom at 1000.
    const std::vector<Case> cases = {
        {"nothing around", "wandhaengend", 1, {}, {"33"}},
        {"flag 0", "wandhaengend", 0, {}, {}},
        {"set-up differs in case", "Wandhaengend", 1, {}, {}},
        {"set-up longer", "wandhaengend ", 1, {}, {}},
        {"set-up shorter", "wandhaengen", 1, {}, {}},
        {"master touching below", "wandhaengend", 1, {{klasse::TARVO_LOWBOARD, {800, 400, 1000}, {0, 0, 0}}}, {}},
        {"master touching above", "wandhaengend", 1, {{klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 1300}}}, {}},
        {"narrow master touching below", "wandhaengend", 1, {{klasse::TARVO_LOWBOARD, {200, 400, 1000}, {300, 0, 0}}}, {}},
        {"carcass that is no master touching below",
         "wandhaengend",
         1,
         {{klasse::KORPUS, {800, 400, 1000}, {0, 0, 0}}},
         {"33"}},
        {"master 12 mm below over the full width",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {800, 400, 988}, {0, 0, 0}}},
         {}},
        {"master 12 mm below overhanging on both sides",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {1000, 400, 988}, {-100, 0, 0}}},
         {}},
        {"master 12 mm below, 1 mm narrower on the left",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {799, 400, 988}, {1, 0, 0}}},
         {"33"}},
        {"master 12 mm below, 1 mm narrower on the right",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {799, 400, 988}, {0, 0, 0}}},
         {"33"}},
        {"master 12 mm below, starting 0.0005 mm in: the start counts within the tolerance",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {799.9995, 400, 988}, {0.0005, 0, 0}}},
         {}},
        {"master 12 mm below, ending 0.0005 mm short: the end is compared exactly",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {799.9995, 400, 988}, {0, 0, 0}}},
         {"33"}},
        {"two masters 12 mm below, each under one half",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {400, 400, 988}, {0, 0, 0}}, {klasse::TARVO_LOWBOARD, {400, 400, 988}, {400, 0, 0}}},
         {"33"}},
        {"carcass 12 mm below over the full width", "wandhaengend", 1, {{klasse::KORPUS, {800, 400, 988}, {0, 0, 0}}}, {"33"}},
        {"master 20 mm below", "wandhaengend", 1, {{klasse::TARVO_LOWBOARD, {800, 400, 980}, {0, 0, 0}}}, {"33"}},
        {"master 12 mm above over the full width",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 1312}}},
         {}},
        {"master 12 mm above, 1 mm narrower on the left",
         "wandhaengend",
         1,
         {{klasse::TARVO_LOWBOARD, {799, 400, 300}, {1, 0, 1312}}},
         {"33"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        CPO_QV* element = Element(klasse::TARVO_HAENGEELEMENT, {800, 400, 300}, {0, 0, 1000});
        MakeWallHung(element, c.setUp, c.needsSupport);
        // The supports have to stand before Check refreshes the tables, since one placed later
        // would be in no table and the case would report "33" for the wrong reason.
        for (const Support& s : c.supports) Element(s.classId, s.dim, s.pos);
        Check(element);
        EXPECT_EQ(HintsOf(element), c.hints);
    }
}

// Shows the order in which the set-up type is looked up: the element's own value, then the one of
// its parent, then the catalogue's default. The hint "33" serves as the probe, because it appears
// exactly when the value found is "wandhaengend".
TEST_F(StapelpruefungTest, SetUpTypeComesFromTheElementItsPlanningObjectOrTheCatalogueDefault) {
    struct Case {
        const char* scene;
        const char* catalogueDefault;
        const char* own;     // null: none
        const char* parent;  // null: none
        Hints hints;
    };
    const std::vector<Case> cases = {
        {"catalogue default wall-hung", "wandhaengend", nullptr, nullptr, {"33"}},
        {"own value overrides the default", "wandhaengend", "fuesse", nullptr, {}},
        {"inherited from the planning object", "fuesse", nullptr, "wandhaengend", {"33"}},
        {"own value before the inherited one", "", "fuesse", "wandhaengend", {}},
        {"no value and no default", "", nullptr, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        LoadCatalogue(
            std::string(R"({"manufacturer": "zelvaro", "options": {"TARV": {"504": {"id": 7950504, "default": ")") +
            c.catalogueDefault + R"("}}}})");
        CPO_QV* parent = Element(klasse::KORPUS, {800, 400, 300}, {0, 0, 1000});
        // The programme is written on the parent alone, so the element must obtain it through its
        // parent before option 504 can be resolved at all. The parent has the same box as the
        // element, yet it does not count as a support, or the first case would stay without "33".
        parent->AddString(10500, kProgram, true);
        if (c.parent) parent->AddString(kSetUpId, c.parent, true);
        // The position is relative to the parent: 0 here puts the element at a height of 1000, the
        // parent's own.
        CPO_QV* element = Element(klasse::TARVO_HAENGEELEMENT, {800, 400, 300}, {0, 0, 0}, parent);
        element->F_SL(FN_ZELVARO_TARVO_ELEMENT_HAENGEND_NUR_MIT_NB_L, 1);
        if (c.own) element->AddString(kSetUpId, c.own, true);
        Check(element);
        EXPECT_EQ(HintsOf(element), c.hints);
    }
}

TEST_F(StapelpruefungTest, BothSupportProbesRewriteTheirTablesEvenWhenATouchingMasterSupports) {
    CPO_QV* element = Element(klasse::TARVO_HAENGEELEMENT, {800, 400, 300}, {0, 0, 1000});
    MakeWallHung(element);
    CPO_QV* below = Element(klasse::TARVO_LOWBOARD, {800, 400, 1000}, {0, 0, 0});
    // A leftover row that no object in the scene matches. If the check stopped as soon as the
    // touching master was found, the upper probe would not run and this row would survive.
    WriteRow(element, "NachbarnOben_Distanz", {"stale", 0, 800, 0, 400});
    Check(element);
    EXPECT_TRUE(HintsOf(element).empty());
    // The lower probe, 12 mm below the bottom, passes through the master; the upper one finds nothing.
    EXPECT_EQ(Rows(element, "NachbarnUnten_Distanz"),
              (std::vector<atrivo::test::ContactRow>{{below->GetGUID(), 0, 400, 0, 800}}));
    // An empty result has to be written as well: a probe that left its table alone when it found
    // nothing would keep the stale row, and a later reader would take it for a neighbour.
    EXPECT_TRUE(Rows(element, "NachbarnOben_Distanz").empty());
}

// An element whose drop handler runs the check while the host still holds it in its drop-in buffer.
class DroppedWallUnit : public CPO_MASTERPO {
public:
    // Neither the side nor the matrix is used; the override exists to run the check at a moment
    // when the drop has not ended. The hint must be held back then, because the surroundings of an
    // element still being dropped are not final.
    bool SetAlignByDrop(QvLong, double[4][4]) override {
        GetZelvaroUtil()->StapelpruefungTarvo(this);
        return true;
    }
};

TEST_F(StapelpruefungTest, MissingSupportIsNotReportedWhileTheHostIsStillDroppingTheElement) {
    // Placed as an object built here, since the class exists in this test alone. That is why the
    // body box and the string under 10499, the same name as the catalogue's manufacturer, are
    // added by hand afterwards.
    DroppedWallUnit* element =
        Place(std::make_unique<DroppedWallUnit>(), {.dim = {800, 400, 300}, .pos = {0, 0, 1000}});
    ASSERT_NE(element, nullptr);
    GiveBodyBox(element);
    element->AddString(10499, "zelvaro", true);
    MakeWallHung(element);
    ASSERT_TRUE(Host().Drop(element, nullptr, 0, {}));
    EXPECT_TRUE(HintsOf(element).empty());
    // Same element, same empty surroundings, but outside the drop: now "33" appears. This second
    // call proves that the drop was what kept the hint back, and not a missing property of the
    // element.
    Util().StapelpruefungTarvo(element);
    EXPECT_EQ(HintsOf(element), Hints{"33"});
}

// ----- "34" and "35": the TARVO rack below -------------------------------------------------------------------------

// A rack 300 high: where it starts along the element's width, its width, where it starts along the depth, its
// depth and the depth range it accepts.
struct Rack {
    double x;
    double width;
    double y;
    double depth;
    // Lower and upper depth separated by "#", such as "350#450". RunCase writes no value to the
    // rack when this is empty, and then the rack's own depth is what the element is compared with.
    std::string range;
};

struct RackCase {
    const char* scene;
    double elementDepth;
    // 0 means that no catalogue depth is written to the element. It matters for elements 480 deep:
    // with 480 stored here they are accepted on a rack 400 deep, while an element 450 deep without
    // it is not.
    QvLong initialDepth;
    std::optional<double> allowedOverhang;
    std::vector<Rack> racks;
    Hints hints;
};

class RackTest : public StapelpruefungTest {
protected:
    // The element, 800 wide and 300 high, stands at height 300 on the racks (300 high), in table order.
    static Hints RunCase(const RackCase& c) {
        Host().ResetScene();
        // Loaded again for each case, because the allowed overhang is part of the catalogue and
        // would otherwise carry over from the case before.
        LoadCatalogue(Catalogue(c.allowedOverhang));
        CPO_QV* element = Element(klasse::KORPUS, {800, c.elementDepth, 300}, {0, 0, 300});
        if (c.initialDepth != 0) element->F_SD(FN_ZELVARO_INIT_DY_D, c.initialDepth);
        for (const Rack& r : c.racks) {
            CPO_QV* rack = Element(klasse::TARVO_PO_GESTELL, {r.width, r.depth, 300}, {r.x, r.y, 0});
            if (!r.range.empty()) rack->F_SS(FN_ZELVARO_FUSSGESTELL_ABMESSUNG_S, r.range);
        }
        Check(element);
        return HintsOf(element);
    }
};

// Without a range the depths must agree within the tolerance, so 400.0005 suits 400 and 350 does
// not. With a range both ends belong to it: 350 and 450 pass on "350#450", 349 and 451 raise "34".
// With several racks the last one in the table decides on the depth: unsuited then fitting gives
// no hint, fitting then unsuited gives "34".
TEST_F(RackTest, DepthAndOverhangOnARackRaise34And35OnlyWhenTheyDoNotSuit) {
    const Rack flush{0, 800, 0, 400, ""};
    // The overhang is measured separately on the left and on the right. With 20 allowed, a rack
    // from 21 to 780 leaves 21 on the left and 20 on the right and raises "35"; one from 20 to 780
    // does not. Unlike the depth, an overhang on the first rack is not undone by a flush second
    // one. A rack from 0.04 to 799.96 counts as flush because the overhang is rounded.
    const std::vector<RackCase> cases = {
        {"flush on a rack of equal depth", 400, 0, {}, {flush}, {}},
        {"overhanging 1 mm on the left", 400, 0, {}, {{1, 799, 0, 400, ""}}, {"35"}},
        {"overhanging 1 mm on the right", 400, 0, {}, {{0, 799, 0, 400, ""}}, {"35"}},
        {"rack wider than the element", 400, 0, {}, {{-50, 900, 0, 400, ""}}, {}},
        {"overhang 0.04 mm rounds away", 400, 0, {}, {{0.04, 799.92, 0, 400, ""}}, {}},
        {"allowed 20, overhanging 20 mm on each side", 400, 0, 20.0, {{20, 760, 0, 400, ""}}, {}},
        {"allowed 20, overhanging 21 mm on the left", 400, 0, 20.0, {{21, 759, 0, 400, ""}}, {"35"}},
        {"allowed 20, overhanging 21 mm on the right", 400, 0, 20.0, {{20, 759, 0, 400, ""}}, {"35"}},
        {"rack 0.0005 mm deeper", 400, 0, {}, {{0, 800, 0, 400.0005, ""}}, {}},
        {"rack of another depth", 400, 0, {}, {{0, 800, 0, 350, ""}}, {"34"}},
        {"480 by catalogue on a rack 400 deep", 480, 480, {}, {{0, 800, 0, 400, ""}}, {}},
        {"480 by catalogue on a rack 380 deep", 480, 480, {}, {{0, 800, 0, 380, ""}}, {"34"}},
        {"480 by catalogue on a rack 380 deep whose range fits", 480, 480, {}, {{0, 800, 0, 380, "350#480"}}, {}},
        {"450 deep on a rack 400 deep, not 480 by catalogue", 450, 0, {}, {{0, 800, 0, 400, ""}}, {"34"}},
        {"350 deep on the range 350#450", 350, 0, {}, {{0, 800, 0, 300, "350#450"}}, {}},
        {"450 deep on the range 350#450", 450, 0, {}, {{0, 800, 0, 300, "350#450"}}, {}},
        {"451 deep on the range 350#450", 451, 0, {}, {{0, 800, 0, 300, "350#450"}}, {"34"}},
        {"349 deep on the range 350#450", 349, 0, {}, {{0, 800, 0, 300, "350#450"}}, {"34"}},
        {"another depth and overhanging", 400, 0, {}, {{1, 799, 0, 350, ""}}, {"34", "35"}},
        {"no rack below", 400, 0, {}, {}, {}},
        {"first rack unsuited, the second's range fits",
         400,
         0,
         {},
         {{0, 800, 0, 200, ""}, {0, 800, 200, 200, "350#450"}},
         {}},
        {"first rack's range fits, the second unsuited",
         400,
         0,
         {},
         {{0, 800, 0, 200, "350#450"}, {0, 800, 200, 200, ""}},
         {"34"}},
        {"first rack overhung, the second flush",
         400,
         0,
         {},
         {{1, 799, 0, 200, "350#450"}, {0, 800, 200, 200, "350#450"}},
         {"35"}},
    };
    for (const RackCase& c : cases) {
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(RunCase(c), c.hints);
    }
}

// Blanks around the numbers are accepted, but leftover characters, a missing half, a third part,
// or a value that is not finite make the range count as absent. The rack's depth of 300 then
// decides against 400 and gives "34". "500#300" consists of two numbers, but no depth lies between
// them in that order.
TEST_F(RackTest, RackDepthRangeCountsOnlyWhenItIsTwoNumbers) {
    struct Case {
        std::string range;
        Hints hints;
    };
    // The element is 400 deep on a rack 300 deep: only a range holding 400 suits it.
    const std::vector<Case> cases = {
        {"300#500", {}},       {" 300 # 500 ", {}},     {"300", {"34"}},        {"a#b", {"34"}},  {"#", {"34"}},
        {"", {"34"}},          {"300#500#700", {"34"}}, {"300abc#500", {"34"}}, {"#500", {"34"}}, {"300#", {"34"}},
        {"1e999#500", {"34"}}, {"nan#500", {"34"}},     {"500#300", {"34"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("range \"" + c.range + "\"");
        // RunCase does not look at the scene name or the hints of the struct, so both stay empty;
        // the expected hints come from the local Case.
        const RackCase rackCase{"", 400, 0, {}, {{0, 800, 0, 300, c.range}}, {}};
        Hints hints;
        // Converting text such as "a" or "1e999" with functions like std::stod throws, and no such
        // exception may leave the check. The variable is declared outside the macro so that the
        // comparison after it can still run.
        EXPECT_NO_THROW(hints = RunCase(rackCase));
        EXPECT_EQ(hints, c.hints);
    }
}

// ----- order of the hints --------------------------------------------------------------------------------------------

TEST_F(StapelpruefungTest, AllFourHintsComeInTheirOrder) {
    // A wall-hung TARVO lowboard on another TARVO lowboard that is no master and on a rack of another depth that
    // starts under its middle.
    CPO_QV* element = Element(klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 300});
    MakeWallHung(element);
    CPO_QV* lowboard = Element(klasse::TARVO_LOWBOARD, {400, 400, 300}, {0, 0, 0});
    // Without the key the lowboard no longer counts as a master. It still raises "73", which goes
    // by the class, but it cannot support the wall-hung element, so "33" appears too, and it gives
    // no reason for a lift.
    lowboard->DelKey(PID_LOWBOARD_MASTER);
    // One rack causes two hints: it is 300 deep under an element of 400, which gives "34", and it
    // starts at x 400, which leaves the left half overhanging and gives "35".
    Element(klasse::TARVO_PO_GESTELL, {400, 300, 300}, {400, 0, 0});
    Check(element);
    EXPECT_EQ(HintsOf(element), (Hints{"73", "33", "34", "35"}));
    EXPECT_DOUBLE_EQ(element->GetPosZ(), 300.0);
}

// ----- lift onto a lower master --------------------------------------------------------------------------------------

TEST_F(StapelpruefungTest, ElementOnLowerMastersIsLiftedOnceByTheGap) {
    // A lower object that is marked as hanging is no base for the lift, even when its class is a
    // master. One standing master beside it is enough to lift the element all the same.
    struct Below {
        QvLong classId;
        double x;
        double width;
        bool hanging;
    };
    // The new height is the old one plus the gap, 300 + 12 = 312, or 320 with a catalogue gap of
    // 20. Two or three masters must give 312 again, not 324 or 336, so the lift may not be applied
    // per table row. Objects at 10000, 10000 are left alone, and an offset of 0.0005 still counts
    // as that place, while 10001 does not.
    struct Case {
        const char* scene;
        std::vector<Below> below;
        std::optional<double> gap;
        double parkedAt;  // x and y of element and lower objects
        double z;
    };
    // The element, 800 wide, stands at height 300 on objects 300 high.
    const std::vector<Case> cases = {
        {"on a TARVO lowboard", {{klasse::TARVO_LOWBOARD, 0, 800, false}}, {}, 0, 312},
        {"on a TARVO lowboard, catalogue gap 20", {{klasse::TARVO_LOWBOARD, 0, 800, false}}, 20.0, 0, 320},
        {"on two lowboard masters side by side",
         {{klasse::TARVO_LOWBOARD, 0, 400, false}, {klasse::VESKA_LOWBOARD, 400, 400, false}},
         {},
         0,
         312},
        {"on three lowboard masters",
         {{klasse::TARVO_LOWBOARD, 0, 300, false}, {klasse::TARVO_LOWBOARD, 300, 300, false}, {klasse::LUMBRA_LOWBOARD, 600, 200, false}},
         {},
         0,
         312},
        {"on a master that hangs", {{klasse::TARVO_LOWBOARD, 0, 800, true}}, {}, 0, 300},
        {"on a hanging master and a standing one",
         {{klasse::TARVO_LOWBOARD, 0, 400, true}, {klasse::TARVO_LOWBOARD, 400, 400, false}},
         {},
         0,
         312},
        {"on a TARVO wall unit", {{klasse::TARVO_HAENGEELEMENT, 0, 800, false}}, {}, 0, 300},
        {"on a carcass that is no master", {{klasse::KORPUS, 0, 800, false}}, {}, 0, 300},
        {"on a carcass and a master", {{klasse::KORPUS, 0, 400, false}, {klasse::TARVO_LOWBOARD, 400, 400, false}}, {}, 0, 312},
        {"on a master parked at 10000, 10000", {{klasse::TARVO_LOWBOARD, 0, 800, false}}, {}, 10000, 300},
        {"on a master parked 0.0005 mm off 10000, 10000", {{klasse::TARVO_LOWBOARD, 0, 800, false}}, {}, 10000.0005, 300},
        {"on a master at 10001, 10001", {{klasse::TARVO_LOWBOARD, 0, 800, false}}, {}, 10001, 312},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Host().ResetScene();
        LoadCatalogue(Catalogue({}, c.gap));
        CPO_QV* element = Element(klasse::KORPUS, {800, 400, 300}, {c.parkedAt, c.parkedAt, 300});
        for (const Below& b : c.below) {
            CPO_QV* lower = Element(b.classId, {b.width, 400, 300}, {c.parkedAt + b.x, c.parkedAt, 0});
            if (b.hanging) lower->AddLong(PID_WALL_UNIT_HANGING, 1, true);
        }
        Check(element);
        EXPECT_DOUBLE_EQ(element->GetPosZ(), c.z);
        // The lift is silent: moving the element must not come with a hint, whatever lies below it
        // in these cases.
        EXPECT_TRUE(HintsOf(element).empty());
    }
}

TEST_F(StapelpruefungTest, MasterLevelWithTheElementIsNoBaseForTheLift) {
    // The lower table still lists a master whose bottom is level with the element's (the host wrote the row in an
    // earlier pass).
    CPO_QV* element = Element(klasse::KORPUS, {800, 400, 300}, {0, 0, 300});
    // Stands beside the element, from x 800, with its bottom at 300 as well. The row written next
    // claims that it lies underneath, so the check has to compare the heights itself and not rely
    // on the table.
    CPO_QV* level = Element(klasse::TARVO_LOWBOARD, {800, 400, 300}, {800, 0, 300});
    WriteRow(element, Nachbarn_unten, {level->GetGUID(), 0, 400, 0, 800});
    Util().StapelpruefungTarvo(element);
    EXPECT_DOUBLE_EQ(element->GetPosZ(), 300.0);
}

TEST_F(StapelpruefungTest, LiftMovesTheTopmostPlanningObjectAndIsNotRepeatedOnTheNextPass) {
    CPO_QV* top = Element(klasse::KORPUS, {800, 400, 300}, {0, 0, 300});
    CPO_QV* element = Element(klasse::KORPUS, {800, 400, 300}, {0, 0, 0}, top);
    Element(klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 0});
    Check(element);
    // The element's own position is relative to its parent and stays 0; it rises because the
    // parent does. Lifting the element instead would pull it out of its planning object.
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 312.0);
    EXPECT_DOUBLE_EQ(element->GetPosZ(), 0.0);
    // Next pass: the refreshed lower table no longer lists the master.
    Host().BeginCycle();
    // After the lift the bottom is at 312 and the master's top at 300, so the two no longer touch.
    // If the master were still taken as a base, the height would grow by another 12 to 324 with
    // this pass.
    Check(element);
    Host().EndCycle();
    EXPECT_DOUBLE_EQ(top->GetPosZ(), 312.0);
}

// Element and master touch just as in the cases that lift, but both are children of the
// combination. Its height is checked too, because the lift acts on the topmost object and would
// otherwise raise the whole combination, master included, without opening any gap.
TEST_F(StapelpruefungTest, NothingIsLiftedInsideAPreConfiguredCombination) {
    CPO_QV* combination = PlaceBox({.classId = HOST_CLASS_COMBINATION_MASTER, .dim = {800, 400, 600}});
    CPO_QV* element = Element(klasse::KORPUS, {800, 400, 300}, {0, 0, 300}, combination);
    Element(klasse::TARVO_LOWBOARD, {800, 400, 300}, {0, 0, 0}, combination);
    Check(element);
    EXPECT_DOUBLE_EQ(element->GetPosZ(), 300.0);
    EXPECT_DOUBLE_EQ(combination->GetPosZ(), 0.0);
}

}  // namespace
}  // namespace stacking_test
