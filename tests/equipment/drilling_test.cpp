// Cable drillings only in pairs with the neighbour's passage: the drilling assembly and the drilling property
// (position checks, a bottom drilling alone, requests withdrawn once the element has settled), and the subwoofer
// opening's probes for a panel carcass below.
#include <string>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Passages.h"

namespace equipment_test {

using namespace atrivo::test;

namespace {

using nlohmann::json;

// The tests place carcasses, write their contacts by hand, put a request on a drilling assembly or
// a passage property and evaluate it up to a given run. They then read whether the drilling is
// present, which keys and labels it has laid and whether the request is still there. The run
// number matters, since a request may outlive the early runs and be withdrawn in run four or six.
// The last two tests leave requests aside and check how a subwoofer opening reacts to what stands
// below it.
constexpr QvLong kOption514 = 7950514;
constexpr QvLong kOption508 = 7950508;

// Either request counts, and only its existence is asked, so a stored 0 would still be a request.
bool Angefragt(const CPO_QV* o) {
    return o->ExistsLongLocal(PID_DRILLING_PENDING_635) || o->ExistsLongLocal(PID_AUTO_PASSAGE_REQUEST);
}

class DrillingTest : public PassageTest {
protected:
    void SetUp() override {
        PassageTest::SetUp();
        // The bottom-drilling table starts without rows; the test that needs rows loads the
        // catalogue again.
        LoadCatalogueJson(Catalogue(json::array()));
    }

    static json Catalogue(const json& bottomRows) {
        return {{"manufacturer", "zelvaro"},
                {"tables", {{"BLK_BOHRUNG_BE", bottomRows}}},
                {"options", {{"BLK", {{"514", {{"id", kOption514}}}, {"508", {{"id", kOption508}}}}}}}};
    }

    // A drilling assembly on the side with the label prefix, 105 high from z in the carcass.
    static CPO_QV* Assembly(CPO_QV* carcass, const std::string& side, double z) {
        // The right side starts at 611 = 630 - 19, so the assembly ends flush with a carcass 630
        // wide. Every side other than "L" is placed there, and another carcass width would need
        // another x.
        CPO_QV* a = Make(klasse::BG_KABELBOHRUNG, {19, 497, 105}, {side == "L" ? 0.0 : 611.0, 0, z}, carcass);
        Host().SetAssemblyValue(a, "7900632", side);
        // This is the label prefix; the side is appended to it, giving "K1_L" or "K1_R".
        Host().SetAssemblyValue(a, "7900831", std::string("K1"));
        return a;
    }
    static void Evaluate(CPO_QV* obj) { Host().RunEvent(obj); }
    // "(none)" means that the slot holds no child, while "" means a child without a label.
    static std::string LabelOf(const CPO_QV* obj, QvLong first, QvLong second) {
        const CPO_QV* child = ChildInSlot(obj, first, second);
        return child != nullptr ? child->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }
};

TEST_F(DrillingTest, AnAssemblyIsDrilledOnlyWithItsPartnerAndSideLThroughThePartnersRequest) {
    // The carcass stands at x 630, where the other one, 630 wide from 0, ends. Its left side
    // therefore meets the other's right side.
    CPO_QV* own = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    CPO_QV* other = Carcass("BLK", {630, 497, 735});
    Contact(own, "Nachbarn_links", other, 0, 735, 0, 497);
    Contact(other, "Nachbarn_rechts", own, 0, 735, 0, 497);
    CPO_QV* left = Assembly(own, "L", 315);
    CPO_QV* right = Assembly(other, "R", 315);

    // Both partners are in place and aligned at z 315, but neither has a request, so nothing is
    // drilled.
    Evaluate(left);
    EXPECT_FALSE(left->ExistsLongLocal(PID_DRILLING_PRESENT));
    EXPECT_FALSE(left->IfIsKey(PID_DRILLING_POLY));
    EXPECT_FALSE(left->IfIsKey(PID_AUTO_PASSAGE_H));

    // Only the right assembly gets a request. The left one is evaluated first and has to find it
    // on its partner.
    right->AddLong(PID_DRILLING_PENDING_635, 1, true);
    Evaluate(left);
    Evaluate(right);
    for (CPO_QV* a : {left, right}) EXPECT_EQ(a->GetLongLocal(PID_DRILLING_PRESENT, 0), 1);
    EXPECT_EQ(LabelOf(left, 55, 1), "K1_L");
    EXPECT_EQ(LabelOf(right, 55, 1), "K1_R");
    EXPECT_TRUE(right->IfIsKey(PID_DRILLING_POLY));
    EXPECT_TRUE(right->IfIsKey(PID_AUTO_PASSAGE_H));
    EXPECT_TRUE(right->IfIsKey(PID_DRILLING_POLY_679));
    // The left assembly is drilled through its partner's request and has none of its own, so it
    // does not lay this key.
    EXPECT_FALSE(left->IfIsKey(PID_DRILLING_POLY_679));
}

TEST_F(DrillingTest, AShortenedCarcassThatForbidsItDoesNotSearchAndLosesTheRequestInRunFour) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735});
    CPO_QV* other = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    Contact(own, "Nachbarn_rechts", other, 0, 735, 0, 497);
    Assembly(other, "L", 315);
    CPO_QV* a = Assembly(own, "R", 315);
    Host().SetAssemblyValue(a, "FN_ZELVARO_DURCHLASSBOHRUNG_NICHT_GEKUERZT_L", QvLong{1});
    // These two values alone make the carcass count as shortened, 630 instead of 735; the carcass
    // object itself keeps its height of 735.
    a->F_SD("FN_ZELVARO_INIT_DZ_D", 735.0);
    a->F_SD("FN_ZELVARO_KORPUSHOEHE_DZ_D", 630.0);
    a->AddLong(PID_DRILLING_PENDING_635, 1, true);
    RunUntil(a, 3);
    EXPECT_FALSE(a->ExistsLongLocal(PID_DRILLING_PRESENT));
    EXPECT_TRUE(Angefragt(a));
    RunUntil(a, 4);
    EXPECT_FALSE(Angefragt(a));

    a->F_SD("FN_ZELVARO_KORPUSHOEHE_DZ_D", 735.0);
    // The request has to be set again because run four has withdrawn it.
    a->AddLong(PID_DRILLING_PENDING_635, 1, true);
    Host().Dispatch(a);
    EXPECT_EQ(a->GetLongLocal(PID_DRILLING_PRESENT, 0), 1) << "at its catalogue height it pairs";
}

TEST_F(DrillingTest, InRunFourTheRequestIsWithdrawnBeforeTheRequestedKeyIsLaid) {
    CPO_QV* a = Assembly(Carcass("BLK", {630, 497, 735}), "R", 315);
    RunUntil(a, 3);
    a->AddLong(PID_AUTO_PASSAGE_REQUEST, 1, true);
    // This is the fourth run, and the assembly has no partner. If the key were laid before the
    // request was withdrawn, it would remain without a request behind it.
    Host().Dispatch(a);
    EXPECT_FALSE(Angefragt(a));
    EXPECT_FALSE(a->IfIsKey(PID_DRILLING_POLY_679));
}

TEST_F(DrillingTest, ABottomDrillingAloneIsCheckedByThePlatformHeightOfItsElement) {
    struct Case {
        const char* name;
        double z;
        bool hanging;
        const char* base;
        bool allowed;
    } cases[] = {
        {"on the floor", 19.0, false, "", true},
        {"on the floor, hung: wall row asked", 19.0, true, "", false},
        {"raised, hung: plain row with flag 0", 19.5, true, "", true},
        {"raised over an APU base", 19.5, true, "APU", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().Reset();
        CPO_QV* carcass = Carcass("BLK", {630, 497, 735}, {0, 0, c.z}, "525");
        carcass->F_SS("FN_ZELVARO_ELEMENTBREITE_S", "B630");
        if (c.hanging) carcass->AddLong(PID_WALL_HANGER_668, 1, true);
        carcass->AddString(kOption514, c.base, true);
        CPO_QV* p = Passage(carcass, "U", 1);
        // The table rows need the function id of this very passage, so the catalogue can be loaded
        // only once the scene stands, and it has to be loaded before the passage is evaluated.
        const std::string funktion = Util().GetFunktionsID_Vertikal(p);
        json rows = json::array();
        // Both flags get a row with otherwise equal cells, so a refusal cannot come from a missing
        // row for one of them.
        for (const char* flag : {"1", "0"}) {
            rows.push_back(TableRow({{0, "525"}, {1, funktion}, {2, "B630"}, {3, "U"}, {4, flag}, {6, "100"},
                                     {7, "100"}, {12, "248"}}));
        }
        LoadCatalogueJson(Catalogue(rows));
        p->AddLong(PID_DRILLING_PENDING_635, 1, true);
        Host().RunEvent(p);
        // The position check decides only about this key. The drilling counts as present and keeps
        // its label even when the position is refused.
        EXPECT_EQ(p->IfIsKey(PID_DRILLING_TAG_680), c.allowed);
        EXPECT_EQ(p->GetLongLocal(PID_DRILLING_PRESENT, 0), 1) << "a bottom drilling alone is present";
        EXPECT_EQ(LabelOf(p, 55, 1), "BOHRUNG_U");
        RunUntil(p, 6);
        EXPECT_EQ(Angefragt(p), c.allowed) << "a refused position loses its request from run 6 on";
    }
}

TEST_F(DrillingTest, ASideDrillingWhosePositionIsRefusedKeepsItsRequestUntilRunSix) {
    CPO_QV* own = Carcass("BLK", {630, 497, 735});
    CPO_QV* other = Carcass("BLK", {630, 497, 735}, {630, 0, 0});
    Contact(own, "Nachbarn_rechts", other, 0, 497, 0, 525);
    CPO_QV* p = Passage(own, "R", 3);
    p->AddString(PID_DRILLING_NEIGHBOUR_GUID, other->GetGUID());
    Passage(other, "L", 1);
    // The special type ends up as a suffix of the label: "BOHRUNG_R" becomes "BOHRUNG_R_SK".
    p->F_SS("FN_ZELVARO_DURCHLASSTYP_SPEZIAL_S", "_SK");
    p->AddLong(PID_DRILLING_PENDING_635, 1, true);
    RunUntil(p, 5);
    EXPECT_EQ(p->GetLongLocal(PID_DRILLING_PRESENT, 0), 1);
    EXPECT_EQ(LabelOf(p, 55, 1), "BOHRUNG_R_SK");
    EXPECT_FALSE(p->IfIsKey(PID_DRILLING_TAG_680));
    // With a partner the request outlives run four; the refused position takes it away only in run
    // six.
    EXPECT_TRUE(Angefragt(p));
    RunUntil(p, 6);
    EXPECT_FALSE(Angefragt(p));
}

TEST_F(DrillingTest, AnAutomaticBottomRequestWithoutPartnerGoesInRunFourUnlessARoomDividerAsksForIt) {
    for (const char* divider : {"", "RT_mit"}) {
        SCOPED_TRACE(divider);
        CPO_QV* carcass = Carcass("BLK", {630, 497, 735});
        carcass->AddString(kOption508, divider, true);
        CPO_QV* p = Passage(carcass, "U", 1);
        p->AddLong(PID_AUTO_PASSAGE_REQUEST, 1, true);
        RunUntil(p, 3);
        EXPECT_TRUE(Angefragt(p));
        RunUntil(p, 4);
        // Without a partner the automatic request goes in run four, unless option 508 of the
        // carcass holds "RT_mit".
        EXPECT_EQ(Angefragt(p), std::string(divider) == "RT_mit");
    }
}

// ----- Subwoofer opening ----------------------------------------------------------------------------------------

TEST_F(DrillingTest, TheSubwooferOpeningCountsOnlyAMakersPanelCarcassBelowEitherProbe) {
    struct Case {
        const char* name;
        double x;  // where the object below starts under the 630 wide opening
        const char* maker;
        bool panel;
        bool counts;
    } cases[] = {
        {"nothing below", 5000, "zelvaro", true, false},
        {"under the right probe only", 400, "zelvaro", true, true},
        {"under the left probe only", -400, "zelvaro", true, true},
        {"not a panel carcass", 0, "zelvaro", false, false},
        {"of the global maker", 0, "_global", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        // The box is 630 wide. At x 400 it covers 400 to 1030 and leaves the left part of the
        // opening free; at -400 it ends at 230 and leaves the right part free. Its top at 400 lies
        // 5 below the opening.
        CPO_QV* below = Box({630, 497, 400}, {c.x, 0, 0});
        below->AddString(HOST_ID_MANUFACTURER, c.maker, true);
        if (c.panel) below->AddLong(PID_PANEL_CARCASS, 1, true);
        CPO_QV* opening = Make(klasse::EIGENSCH_SUBWOOFEROEFFNUNG, {630, 400, 19}, {0, 0, 405});
        opening->AddString(PID_SUBWOOFER_OPENING, "1", true);
        // The same id holds a text and a number. A refusal removes the text, which is what the
        // check below reads.
        opening->AddLong(PID_SUBWOOFER_OPENING, 1, true);
        Host().RunEvent(opening);
        EXPECT_EQ(opening->ExistsStringLocal(PID_SUBWOOFER_OPENING), !c.counts);
        EXPECT_EQ(LabelOf(opening, 1, 0), "Subwooferoeffnung");
    }
}

TEST_F(DrillingTest, TheSubwooferOpeningIsRefusedOverAPanelCarcassByTheBodyBoxTheCarcassLaysItself) {
    CPO_QV* carcass = Carcass("BLK", {630, 497, 400});
    carcass->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    // The carcass has to be evaluated before the opening, since this run lays the body box that
    // the opening's probes are to find.
    Host().RunEvent(carcass);
    const double oberkante = carcass->GetP1w().z + carcass->GetDimZ();
    // The gap of 5 above the carcass is the same as in the table test, 400 to 405.
    CPO_QV* opening = Make(klasse::EIGENSCH_SUBWOOFEROEFFNUNG, {630, 400, 19}, {0, 0, oberkante + 5.0});
    opening->AddString(PID_SUBWOOFER_OPENING, "1", true);
    opening->AddLong(PID_SUBWOOFER_OPENING, 1, true);
    Host().RunEvent(opening);
    EXPECT_FALSE(opening->ExistsStringLocal(PID_SUBWOOFER_OPENING));
}

}  // namespace
}  // namespace equipment_test
