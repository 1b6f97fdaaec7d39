// The plinth transfer of the VESKA, MIRAL and GRENT lowboards on small scenes: when an element stands or hangs,
// what option 504 and the base type show, the default plinth execution, the bridge row priced over its sales widths,
// the plinth children and surcharge positions, the castor checks and the group copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ZelvaroPropertyIds.h"
#include "rules/plinth/SockelProtokoll.h"
#include "tests/plinth/PlinthScene.h"

namespace plinth_test {
namespace {

using Strings = std::vector<std::string>;

constexpr QvLong kMiralLowboard = klasse::MIRAL_LOWBOARD;
constexpr QvLong kGrentLowboard = klasse::GRENT_LOWBOARD;
// The sales width is a property of its own, separate from the box width. The bridge tests set it
// to 600 on boxes 630 wide, so a sum over the wrong width shows up at once.
constexpr QvLong kVerkaufsbreite = 10572;
constexpr QvLong kPreis = 10793;

// Builds the catalogue from two raw strings with the default set-up type spliced in between. The
// expected values further down come from these numbers: the element rises by its height entry,
// bridge widths up to 1000 give BR-SHORT, 1000.5 to 5000 give BR-LONG and wider ones find no row.
// Only BR-LONG has a frame depth (350) and a price (300); the colour article SO-WF adds 35.
// Changing an entry here changes expectations in several tests.
std::string VeskaCatalogue(const std::string& standard = "fuesse") {
    return R"({
  "manufacturer": "zelvaro",
  "environment": { "currency": "EUR" },
  "options": { "VESK": { "504": { "id": 7950504 }, "506": { "id": 7950506, "default": "AM_SW" },
                         "568": { "id": 7950568 } } },
  "switchConstants": {
    "CTP_ZELVARO_STANDARD_AUFSTELLART_S": [ { "keys": ["GLOBAL", ""], "value": ")" + standard + R"(" } ],
    "CTP_ZELVARO_SOCKELHOEHE_D": [ { "keys": ["fuesse", ""], "value": 76.0 }, { "keys": ["rollen", ""], "value": 40.0 },
                                   { "keys": ["edgefuss", ""], "value": 130.0 }, { "keys": ["BRIDGE", ""], "value": 185.0 },
                                   { "keys": ["BLADE", ""], "value": 160.0 }, { "keys": ["fussschiene", ""], "value": 20.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["stick", "AM_FREI"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["FG_DY", "BR-LONG"], "value": "350" } ]
  },
  "rangeTables": { "VESK-aufpreise": [
    { "row": "rollen_aufpreis", "ranges": [null, null], "value": "RO-AUF" },
    { "row": "rollen", "ranges": [null, null], "value": "RO-KIT" },
    { "row": "fuesse", "ranges": [null, null], "value": "FU-KIT" },
    { "row": "edgefuss", "ranges": [null, null], "value": "ED-KIT" },
    { "row": "fussschiene", "ranges": [null, null], "value": "FS-KIT" },
    { "row": "verbindungsfussschiene_LR", "ranges": [null, null], "value": "VFS-LR" },
    { "row": "verbindungsfussschiene_L", "ranges": [null, null], "value": "VFS-L" },
    { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" },
    { "row": "BRIDGE", "ranges": [[0, 1000], null], "value": "BR-SHORT" },
    { "row": "BRIDGE", "ranges": [[1000.5, 5000], null], "value": "BR-LONG" },
    { "row": "BLADE", "ranges": [null, null], "value": "BL-KIT" }
  ] },
  "articles": { "VESK": { "SO-WF": { "prices": { "1": 35.0 } }, "BR-LONG": { "prices": { "1": 300.0 } } } },
  "texts": {
    "finish": { "rollen": "Rollen", "edgefuss": "Edgefüße", "stick": "Füße", "AM_SW": "Schwarz",
                "AM_BG_BLACK_SAT": "Schwarz satiniert", "AM_ALU": "Aluminium" },
    "finish-groups": { "7950506": "Sockelfarbe" },
    "zelvaro-global": { "txtOberflaeche": "Oberfläche", "txt_wandhaengend": "wandhängend" } }
})";
}

// Fixture that drives the plinth transfer through its two flags and reads the result back from
// properties, features and slot children. The catalogue is loaded once in SetUp and survives the
// scene resets inside the case loops; a test that needs another default set-up loads its own over
// it.
class VeskaTest : public PlinthTest {
protected:
    void SetUp() override {
        PlinthTest::SetUp();
        LoadCatalogue(VeskaCatalogue());
    }

    // A lowboard of the class with a body box, the VESKA program and the black plinth execution.
    static CPO_QV* Lowboard(QvLong classId, QvPoint3 dim, QvPoint3 pos) {
        // The maker and program strings must match the catalogue's manufacturer and its VESK keys,
        // since options, ranges and articles are all filed under that program.
        CPO_QV* e = Element(classId, dim, pos);
        e->AddString(10499, "zelvaro", true);
        e->AddString(10500, "VESK", true);
        e->AddString(k506, "AM_SW", true);
        return e;
    }
    // 630 wide, 450 deep and 420 high. Tests that build rows place the next element 630 further
    // along x, so that the boxes touch.
    static CPO_QV* Lowboard(QvPoint3 pos = {0, 0, 0}) { return Lowboard(klasse::VESKA_LOWBOARD, {630, 450, 420}, pos); }

    static void Early(CPO_QV* e) { Util().SockeluebertragungVeska(e, true, false); }
    static void Final(CPO_QV* e) { Util().SockeluebertragungVeska(e, false, true); }
    // The order matters: the early pass may replace the plinth execution, and the final pass
    // builds texts and surcharges from what it finds then.
    static void BothPasses(CPO_QV* e) {
        Early(e);
        Final(e);
    }
    static std::string BaseType(const CPO_QV* e) { return e->GetStringLocal(PID_BASE_TYPE, ""); }
    static QvPoint3 DimOf(const CPO_QV* o) { return {o->GetDimX(), o->GetDimY(), o->GetDimZ()}; }
    static QvPoint3 PosOf(const CPO_QV* o) { return {o->GetPosX(), o->GetPosY(), o->GetPosZ()}; }
    // The height feature serves as the sign of standing: after the transfer a hanging element does
    // not have it, so its existence is tested and not its value.
    static bool HasPlinthHeight(const CPO_QV* e) {
        return e->FeatureExistsFeatureLocal("FN_ZELVARO_KORPUS_SOCKELHOEHE_D");
    }
};

// ----- standing or hanging ----------------------------------------------------------------------------------------

TEST_F(VeskaTest, VeskaAndMiralStandWithinTheirClearanceGrentOnlyOnTheFloor) {
    // Each case puts one element at height z and expects it to stand while z stays within the
    // clearance of its set-up. With feet the clearance is 76, so 60 stands and 77 hangs. The
    // clearance is not always the plinth height: castors allow 50 although their catalogue height
    // is 40, and "kufe", which has no height entry, falls back to 76. With castors and edge feet
    // together the 130 of the edge feet counts, so 120 still stands.
    struct Case {
        const char* name;
        QvLong classId;
        double z;
        std::vector<QvLong> options;
        const char* standard;
        bool hangs;
    };
    const Case cases[] = {
        {"VESKA at 60 on feet (76)", klasse::VESKA_LOWBOARD, 60, {}, "fuesse", false},
        {"VESKA at 77 on feet", klasse::VESKA_LOWBOARD, 77, {}, "fuesse", true},
        {"MIRAL at 60 on feet (76)", kMiralLowboard, 60, {}, "fuesse", false},
        {"MIRAL at 77 on feet", kMiralLowboard, 77, {}, "fuesse", true},
        {"GRENT at 1", kGrentLowboard, 1, {}, "fuesse", true},
        {"GRENT on the floor", kGrentLowboard, 0, {}, "fuesse", false},
        {"foot rail of 20 mm: VESKA at 25", klasse::VESKA_LOWBOARD, 25, {}, "fussschiene", true},
        {"standard without height: 76 mm", klasse::VESKA_LOWBOARD, 70, {}, "kufe", false},
        {"castors: 50 mm", klasse::VESKA_LOWBOARD, 60, {PID_CASTORS}, "fuesse", true},
        {"castors and edge feet: 130 mm", klasse::VESKA_LOWBOARD, 120, {PID_CASTORS, PID_PLINTH_OPTION_834}, "fuesse", false},
        {"bridge: 185 mm", klasse::VESKA_LOWBOARD, 180, {PID_PLINTH_OPTION_803}, "fuesse", false},
        {"blade: 160 mm", klasse::VESKA_LOWBOARD, 170, {PID_PLINTH_OPTION_893}, "fuesse", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        // The default set-up differs from case to case, so the catalogue is replaced before the
        // element is created and evaluated.
        LoadCatalogue(VeskaCatalogue(c.standard));
        CPO_QV* e = Lowboard(c.classId, {630, 450, 420}, {0, 0, c.z});
        // The suffix is appended to "WH" when the element hangs, which gives the "WHSTW" expected
        // below. Without a suffix the option is plain "WH", as in the wall-hanging test.
        e->F_SS("FN_ZELVARO_WHSTW_SUFFIX_S", "STW");
        for (QvLong id : c.options) e->AddLong(id, 1, true);

        Early(e);

        EXPECT_EQ(HasPlinthHeight(e), !c.hangs);
        // The fallback "?" tells a missing feature from an empty one: a standing element must have
        // the empty string written, not merely lack "_W".
        EXPECT_EQ(e->F_GS("FN_ZELVARO_AUFSTELLART_S", "?"), c.hangs ? "_W" : "");
        if (c.hangs) {
            EXPECT_EQ(Option504(e), "WHSTW");
            EXPECT_EQ(BaseType(e), "WHSTW");
            EXPECT_EQ(e->GetStringLocal(7900880, ""), "WHSTW");
        }
    }
}

// One set-up and its results. The height z is used three times: as the element's new position, as
// its plinth height feature and as the height of the plinth child.
struct Standing {
    const char* name;
    std::vector<QvLong> options;
    const char* option504;
    const char* baseType;
    double z;
    const char* plinthArticle;
    const char* colourSurcharge;  // nullptr = no colour position
};

// Every element starts on the floor and is raised by the transfer itself. The plinth hangs below
// it at minus its own height, so with feet the element is at 76, the plinth at -76 relative to it,
// and the plinth's underside is back on the floor.
TEST_F(VeskaTest, StandingSetUpsGiveOptionBaseTypeHeightAndPlinth) {
    // The "(35,-)" in the texts is the price of SO-WF, so text and colour position appear
    // together; castors and blade have neither. The text for feet is filed in the catalogue under
    // "stick", not under "fuesse".
    const Standing cases[] = {
        {"standard feet", {}, "Füße, Oberfläche: Schwarz (35,-)", "fuesse", 76, "FU-KIT", "SO-WF"},
        {"castors", {PID_CASTORS}, "rollen", "rollen", 40, "RO-KIT", nullptr},
        // The final pass reads the default execution the early pass applied.
        {"edge feet", {PID_PLINTH_OPTION_834}, "Edgefüße, Oberfläche: Schwarz satiniert (35,-)", "edgefuss", 130, "ED-KIT", "SO-WF"},
        {"blade", {PID_PLINTH_OPTION_893}, "BLADE", "BLADE", 160, "BL-KIT", nullptr},
    };
    for (const Standing& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        for (QvLong id : c.options) e->AddLong(id, 1, true);

        BothPasses(e);

        EXPECT_EQ(Option504(e), c.option504);
        EXPECT_EQ(BaseType(e), c.baseType);
        EXPECT_DOUBLE_EQ(e->GetPosZ(), c.z);
        EXPECT_DOUBLE_EQ(e->F_GD("FN_ZELVARO_KORPUS_SOCKELHOEHE_D", 0.0), c.z);
        const CPO_QV* plinth = ChildInSlot(e, 20, 0);
        ASSERT_NE(plinth, nullptr);
        EXPECT_EQ(Label(plinth), c.plinthArticle);
        EXPECT_DOUBLE_EQ(plinth->GetDimZ(), c.z);
        EXPECT_DOUBLE_EQ(plinth->GetPosZ(), -c.z);
        const CPO_QV* colour = ChildInSlot(e, 67, 17);
        if (c.colourSurcharge == nullptr) {
            EXPECT_EQ(colour, nullptr);
        } else {
            EXPECT_EQ(Article(colour), c.colourSurcharge);
            // The colour position carries the GUID of its element, which ties the surcharge to the
            // lowboard it belongs to.
            EXPECT_EQ(colour->GetStringLocal(11580, ""), e->GetGUID());
        }
        EXPECT_TRUE(HintsOf(e).empty());
    }
}

TEST_F(VeskaTest, FootRailJoinedOnBothSidesTakesTheConnectingFootRailArticle) {
    LoadCatalogue(VeskaCatalogue("fussschiene"));
    CPO_QV* left = Lowboard({0, 0, 0});
    CPO_QV* middle = Lowboard({630, 0, 0});
    CPO_QV* right = Lowboard({1260, 0, 0});
    RefreshSides({left, middle, right});
    // The flag on an element stands for the foot at the joint to its right. The left element's
    // flag therefore gives the middle one its "L", and the middle one's own flag gives the "R".
    // The right element needs none.
    for (CPO_QV* e : {left, middle}) {
        // This call has to come first, because it provides the child in slot 3245/3453 that the
        // next line writes to.
        Util().SetzeVerbindungsFussOption(e);
        ChildInSlot(e, 3245, 3453)->AddLong(7900739, 1, true);
    }
    BothPasses(middle);
    EXPECT_EQ(Label(ChildInSlot(middle, 20, 0)), "VFS-LR");
    EXPECT_EQ(BaseType(middle), "fussschiene");
}

// Each element's connecting-foot property decides from its element's set-up whether it forms the foot at the joint;
// the right neighbour's plinth counts it as its left connecting foot only while it does.
TEST_F(VeskaTest, ANeighbourSetToCastorsTakesTheLeftConnectingFootAway) {
    LoadCatalogue(VeskaCatalogue("fussschiene"));
    CPO_QV* a = Lowboard({0, 0, 0});
    CPO_QV* b = Lowboard({630, 0, 0});
    RefreshSides({a, b});
    // Evaluates one element completely. The passes come first because the connecting-foot
    // property, dispatched last, sets or removes its flag according to the set-up they leave
    // behind.
    const auto auswerten = [](CPO_QV* e) {
        BothPasses(e);
        Util().SetzeVerbindungsFussOption(e);
        Host().Dispatch(ChildInSlot(e, 3245, 3453));
    };
    auswerten(a);
    auswerten(b);
    // The plinth of b depends on a flag held by a, so its final pass is repeated once both foot
    // properties are settled. As b has no neighbour on its right, only "L" remains.
    Final(b);
    EXPECT_EQ(ChildInSlot(a, 3245, 3453)->GetLongLocal(7900739, 0), 1);
    EXPECT_EQ(Label(ChildInSlot(b, 20, 0)), "VFS-L");

    a->AddLong(PID_CASTORS, 1, true);
    auswerten(a);
    EXPECT_EQ(Option504(a), "rollen");
    EXPECT_FALSE(ChildInSlot(a, 3245, 3453)->ExistsLongLocal(7900739));
    // Nothing on b itself has changed; running its final pass again is enough to pick up the flag
    // that a has lost.
    Final(b);
    EXPECT_EQ(Label(ChildInSlot(b, 20, 0)), "FS-KIT") << "the plinth article loses \"_L\"";
}

// ----- default execution --------------------------------------------------------------------------------------------

TEST_F(VeskaTest, DefaultExecutionIsAppliedOnceThenAluminiumUnderEdgeFeetRaisesNinety) {
    CPO_QV* e = Lowboard();
    e->AddLong(PID_PLINTH_OPTION_834, 1, true);
    // Starting from aluminium shows that the default replaces an execution already chosen, and
    // does not just fill an empty one.
    e->AddString(k506, "AM_ALU", true);

    Early(e);
    EXPECT_EQ(e->GetStringLocal(k506, ""), "AM_BG_BLACK_SAT");
    // This option records that the default has been applied. While it is set, later passes leave
    // the execution alone, which is why the second choice of aluminium below survives.
    EXPECT_EQ(e->GetLongLocal(PID_PLINTH_OPTION_894, 0), 1);
    EXPECT_TRUE(HintsOf(e).empty()) << "no hint in the pass that applies the default";

    // The planner chooses aluminium again: it stays, and the combination is pointed out.
    e->AddString(k506, "AM_ALU", true);
    Final(e);
    EXPECT_EQ(e->GetStringLocal(k506, ""), "AM_ALU");
    EXPECT_EQ(HintsOf(e), Strings{"90"});

    // Feet never take the default execution.
    CPO_QV* feet = Lowboard({700, 0, 0});
    BothPasses(feet);
    EXPECT_EQ(feet->GetStringLocal(k506, ""), "AM_SW");
    EXPECT_FALSE(feet->ExistsLongLocal(PID_PLINTH_OPTION_894));
}

// ----- bridge rows ------------------------------------------------------------------------------------------------

TEST_F(VeskaTest, BridgeRowLeaderCarriesPlinthAndSurchargeOverTheSumOfSalesWidths) {
    // Three touching elements form one bridge. The first has no neighbour on its left and becomes
    // the leader; the other two are followers.
    std::vector<CPO_QV*> row;
    for (double x : {0.0, 630.0, 1260.0}) {
        CPO_QV* e = Lowboard({x, 0, 0});
        e->AddLong(PID_PLINTH_OPTION_803, 1, true);
        e->AddDouble(kVerkaufsbreite, 600.0, true);
        row.push_back(e);
    }
    RefreshSides({row[0], row[1], row[2]});
    // All early passes run before the first final pass, so the leader's final pass meets followers
    // that already have their bridge set-up.
    for (CPO_QV* e : row) Early(e);
    for (CPO_QV* e : row) Final(e);

    // 3 x 600 sales width (not 3 x 630), framed 350 deep in the middle of the 450 deep elements.
    const CPO_QV* plinth = ChildInSlot(row[0], 20, 0);
    ASSERT_NE(plinth, nullptr);
    // 3 x 600 = 1800 falls into the range 1000.5 to 5000. A single 600 would have given BR-SHORT.
    EXPECT_EQ(Label(plinth), "BR-LONG");
    EXPECT_EQ(DimOf(plinth), QvPoint3(1800, 350, 185));
    // The y offset centres the frame: (450 - 350) / 2 = 50.
    EXPECT_EQ(PosOf(plinth), QvPoint3(0, 50, -185));
    EXPECT_EQ(plinth->GetStringLocal(k506, ""), "AM_BG_BLACK_SAT");

    const CPO_QV* surcharge = ChildInSlot(row[0], 193, 16342);
    ASSERT_NE(surcharge, nullptr);
    EXPECT_EQ(Article(surcharge), "BR-LONG");
    EXPECT_EQ(DimOf(surcharge), QvPoint3(1800, 350, 185));
    EXPECT_TRUE(surcharge->IfIsKey(7900753));
    EXPECT_EQ(surcharge->GetStringLocal(k506, ""), "AM_BG_BLACK_SAT");
    // 300 for BR-LONG plus 35 for the plinth colour. The colour is part of this one price and is
    // named in the ERP text.
    EXPECT_DOUBLE_EQ(surcharge->GetDoubleLocal(kPreis, 0.0), 335.0);
    EXPECT_EQ(ErpTexts(surcharge), Strings{"Sockelfarbe: Schwarz satiniert (35,-)"});
    // Followers keep the base type although they carry no plinth and no surcharge, so a missing
    // child does not mean a missing bridge.
    for (CPO_QV* follower : {row[1], row[2]}) {
        EXPECT_EQ(ChildInSlot(follower, 20, 0), nullptr);
        EXPECT_EQ(ChildInSlot(follower, 193, 16342), nullptr);
        EXPECT_EQ(BaseType(follower), "BRIDGE");
    }
}

TEST_F(VeskaTest, GoneNeighbourRowsNeitherMakeAFollowerNorCountInTheRow) {
    // A well-formed GUID that belongs to no element in the scene, as left behind by a deleted
    // neighbour.
    const std::string gone = "{DEADBEEF-0000-0000-0000-000000000000}";
    CPO_QV* leader = Lowboard({0, 0, 0});
    CPO_QV* next = Lowboard({630, 0, 0});
    for (CPO_QV* e : {leader, next}) {
        e->AddLong(PID_PLINTH_OPTION_803, 1, true);
        e->AddDouble(kVerkaufsbreite, 600.0, true);
    }
    // If this dead row counted, the leader would take itself for a follower and lose its plinth.
    // On the right the dead row stands before the real one, so the search must pass over it and go
    // on to the next row.
    WriteRow(leader, "Nachbarn_links", {gone, 0, 420, 0, 450});
    WriteRow(leader, "Nachbarn_rechts", {gone, 0, 450, 0, 420});
    WriteRow(leader, "Nachbarn_rechts", {next->GetGUID(), 0, 450, 0, 420});
    WriteRow(next, "Nachbarn_links", {leader->GetGUID(), 0, 420, 0, 450});
    for (CPO_QV* e : {leader, next}) Early(e);
    for (CPO_QV* e : {leader, next}) Final(e);

    const CPO_QV* plinth = ChildInSlot(leader, 20, 0);
    ASSERT_NE(plinth, nullptr);
    EXPECT_EQ(Label(plinth), "BR-LONG");
    // Two sales widths of 600; the dead neighbour adds nothing.
    EXPECT_DOUBLE_EQ(plinth->GetDimX(), 1200);
    EXPECT_EQ(ChildInSlot(next, 20, 0), nullptr);
}

TEST_F(VeskaTest, NoPlinthChildrenWithAMinimumHeightOrWithoutAnArticle) {
    struct Case {
        const char* name;
        double minimum;
        double salesWidth;
        Strings hints;
    };
    // In the first case 600 mm would find BR-SHORT, so the minimum height alone suppresses the
    // children, and without a hint. In the second 6000 lies beyond the last range, which ends at
    // 5000, and hint 75 reports it.
    const Case cases[] = {
        {"minimum height 5", 5.0, 600.0, {}},
        {"no bridge article for 6000 mm", 0.0, 6000.0, {"75"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->AddLong(PID_PLINTH_OPTION_803, 1, true);
        // Marks the default execution as already applied, so the early pass does not apply it; a
        // pass that does so raises no hints.
        e->AddLong(PID_PLINTH_OPTION_894, 1, true);
        e->AddDouble(kVerkaufsbreite, c.salesWidth, true);
        e->F_SD("FN_ZELVARO_MINDESTHOEHE_PO_D", c.minimum);
        BothPasses(e);
        EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
        EXPECT_EQ(ChildInSlot(e, 193, 16342), nullptr);
        EXPECT_EQ(HintsOf(e), c.hints);
        EXPECT_DOUBLE_EQ(e->GetPosZ(), 185) << "the element still stands on its base";
    }
}

// ----- castors ----------------------------------------------------------------------------------------------------

TEST_F(VeskaTest, CastorsUnderDrawersRaiseFifty) {
    CPO_QV* e = Lowboard();
    e->AddLong(PID_CASTORS, 1, true);
    Early(e);
    EXPECT_TRUE(HintsOf(e).empty());

    // The key and the front suffix "SL" on a child box are what make the element count as having
    // drawers. The early pass above ran without them and gave no hint.
    CPO_QV* drawer = PlaceBox({30000, {600, 20, 200}, {}, {}, e});
    drawer->AddKey(7900156);
    drawer->F_SS("FN_ZELVARO_FRONTSUFFIX_S", "SL");
    Final(e);
    EXPECT_EQ(HintsOf(e), Strings{"50"});
    EXPECT_EQ(Host().CurrentArticle(), "RO-AUF") << "the castor surcharge article is registered";
}

// The pending flag is a one-time order: the pass that lifts the element removes it, while a pass
// that may not lift leaves both the flag and the position untouched for a later one.
TEST_F(VeskaTest, CastorLiftAfterACombinationHappensOnceInAnEarlyPassOutsideADrop) {
    struct Case {
        const char* name;
        bool early;
        bool dropping;
        bool lifted;
    };
    const Case cases[] = {
        {"early pass", true, false, true},
        {"early pass during a drop", true, true, false},
        {"final pass", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* e = Lowboard();
        e->AddLong(PID_CASTORS, 1, true);
        e->AddLong(PID_PLINTH_LIFT_PENDING, 1, true);
        // The temporary property 21220 marks a drop in progress, during which the element must not
        // be moved.
        if (c.dropping) e->AddLongTemp(21220, 1);
        Util().SockeluebertragungVeska(e, c.early, !c.early);
        // Lifted to 50 mm, the castors' 40 mm plinth then does not lower it.
        EXPECT_DOUBLE_EQ(e->GetPosZ(), c.lifted ? 50 : 0);
        EXPECT_EQ(e->ExistsLongLocal(PID_PLINTH_LIFT_PENDING), !c.lifted);
    }
}

// ----- wall hanging and the handshake --------------------------------------------------------------------------

TEST_F(VeskaTest, WallHungElementJumpsTo200HangsOverARackAsGestellAndEndsTheRequest) {
    CPO_QV* e = Lowboard();
    Early(e);  // first pass: no history, nothing jumps
    e->AddLong(zelvaro_rules::PID_WANDHAENGEND, 1, true);
    e->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);
    // The element now has an earlier state to compare with, so the change from standing to wall
    // hanging moves it up to 200.
    Early(e);
    EXPECT_DOUBLE_EQ(e->GetPosZ(), 200);
    EXPECT_EQ(Option504(e), "WH");
    EXPECT_FALSE(HasPlinthHeight(e));

    // The rack is 200 high and stands on the floor, so its top meets the underside of the element
    // at 200. The sides are refreshed afterwards so that the final pass finds it.
    Tarvo(klasse::TARVO_PO_GESTELL, {630, 450, 200}, {0, 0, 0});
    RefreshSides({e});
    Final(e);
    EXPECT_EQ(Option504(e), "gestell");
    EXPECT_EQ(BaseType(e), "gestell");
    EXPECT_FALSE(e->ExistsLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST));
    EXPECT_EQ(ChildInSlot(e, 20, 0), nullptr);
}

TEST_F(VeskaTest, GroupCopyPassesSevenOptionsIncludingTheAppliedDefault) {
    CPO_QV* combination = PlaceBox({.classId = 30012, .dim = {1260, 450, 420}});
    CPO_QV* source = Element(klasse::VESKA_LOWBOARD, {630, 450, 420}, {0, 0, 0}, combination);
    CPO_QV* member = Element(klasse::VESKA_LOWBOARD, {630, 450, 420}, {630, 0, 0}, combination);
    CQxStringDataTable* group = source->GetTableContainer()->GetTablePointer("POGroup");
    // Appends each GUID as a new row in column 0. The list also holds the source itself and the
    // combination, so the copy has to sort out who receives.
    for (CPO_QV* m : {source, member, combination}) group->Set(0, group->GetRowCount(), m->GetGUID());
    source->AddLong(PID_PLINTH_OPTION_893, 1, true);
    source->AddLong(PID_PLINTH_OPTION_894, 1, true);
    source->AddLong(zelvaro_rules::PID_PLINTH_TRANSFER_REQUEST, 1, true);

    Early(source);

    // The fallback -1 separates "never written" from 0: options the source does not have must
    // arrive as an explicit 0, so that they clear older values on the member. These five and the
    // two below make up the seven.
    for (QvLong id : {zelvaro_rules::PID_WANDHAENGEND, PID_PLINTH_OPTION_834, PID_PLINTH_OPTION_758, PID_CASTORS, PID_PLINTH_OPTION_803}) EXPECT_EQ(member->GetLongLocal(id, -1), 0);
    EXPECT_EQ(member->GetLongLocal(PID_PLINTH_OPTION_893, -1), 1);
    EXPECT_EQ(member->GetLongLocal(PID_PLINTH_OPTION_894, -1), 1);
    EXPECT_EQ(member->GetLongLocal(zelvaro_rules::PID_PLINTH_TRANSFER_RECEIVED, 0), 1);
    EXPECT_FALSE(combination->ExistsLongLocal(PID_PLINTH_OPTION_893)) << "the highest object receives nothing";
}

}  // namespace
}  // namespace plinth_test
