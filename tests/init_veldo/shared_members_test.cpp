// The attribute functions the VELDO and TARVO blocks share with other lines: members of a drawer-insert group, foot
// frames and LED profiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init_veldo/VeldoFixture.h"

namespace atrivo::test {
namespace {

using namespace zelvaro_init;

// Only the variables of the keys, in the order written.
Variables Nur(const Variables& all, const std::vector<std::string>& keys) {
    // The result follows the order of all, not that of keys, so a comparison still checks the
    // order of writing.
    Variables out;
    for (const std::string& v : all) {
        // Compares the whole name before the equals sign, so the key HE does not let HE01 through.
        if (std::find(keys.begin(), keys.end(), v.substr(0, v.find('='))) != keys.end()) out.push_back(v);
    }
    return out;
}

class SharedMemberTest : public VeldoTarvoTest {
protected:
    // A member of a drawer insert whose "SLEGroup" holds the rows, in the furniture of the program.
    static CPO_QV* Member(const std::vector<std::string>& rows, const std::string& program = "VELD") {
        // Builds three levels: carcass, insert, member. The class key and the SLEGroup table sit
        // on the insert, so the row values a member reports must come from its owner.
        CPO_QV* carcass = Object(program, "K-1");
        CPO_QV* insert = Teil(carcass);
        insert->AddKey(CLASS_SCHUBLADENEINSATZ);
        Spalte(insert, "SLEGroup", 0, rows);
        return Teil(insert, "SLE01");
    }
};

// The names the drawer functions write; the walk test uses them to filter out the other attributes
// of the same object.
const std::vector<std::string> kDrawerKeys = {"MODELL", "SIDE_GLAZING", "KK", "HE", "FRONT", "BREITE", "TIEFE", "HOEHE"};

// The VELD order of the walk: model, cable duct, height code, front, dimensions; the side glazing on its own.
Variables AllDrawerFunctions(CPO_QV* member) {
    // The order of this list fixes the order of the variables the cases expect. Each function gets
    // its own object list and index, so none depends on what an earlier one did to them.
    for (ErpGroupFunction f : {&PutDrawerInsertGroupModel, &PutDrawerInsertGroupSideGlazing,
                               &PutDrawerInsertGroupCableDuct, &PutDrawerInsertGroupHeightCode,
                               &PutDrawerInsertGroupFront, &PutDrawerInsertGroupDimensions}) {
        CSearchLOList objects;
        objects.Append(member);
        QvLong index = 0;
        f(objects, index, "G");
    }
    return VariablesOf(member);
}

TEST_F(SharedMemberTest, DrawerInsertMembersCopyTheRowsTheirTableHas) {
    struct Case {
        std::vector<std::string> rows;
        Variables expected;
    };
    // By position the rows are model, width, depth, side glazing, KK, HE and front. For KK the
    // content of row 4 counts: 0 gives no variable, while 1 and x both give KK=1. HOEHE=100 comes
    // from no row; it appears with BREITE and TIEFE, and the three stand or fall together.
    const Case cases[] = {
        {{"LQ-60", "600", "400"}, {"MODELL=LQ-60", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}},
        {{"LQ-60", "600", "400", "GLAS", "0", "HE03", "F-1"},
         {"MODELL=LQ-60", "SIDE_GLAZING=GLAS", "HE=HE03", "FRONT=F-1", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}},
        {{"LQ-60", "600", "400", "", "1"}, {"MODELL=LQ-60", "KK=1", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}},
        {{"LQ-60", "600", "400", "", ""}, {"MODELL=LQ-60", "KK=1", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}},
        {{"LQ-60", "600", "400", "", "x"}, {"MODELL=LQ-60", "KK=1", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}},
        {{"LQ-60", "600", "0"}, {"MODELL=LQ-60"}},           // a depth of zero: no dimension at all
        {{"LQ-60", "keine", "400"}, {"MODELL=LQ-60"}},       // a width that is no number
        {{"LQ-60", "600"}, {"MODELL=LQ-60"}},                // too short for the dimensions
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllDrawerFunctions(Member(c.rows)), c.expected) << ::testing::PrintToString(c.rows);
    }
}

TEST_F(SharedMemberTest, OnlyAnObjectADrawerInsertOwnsIsAMember) {
    CPO_QV* loose = Object("VELD", "SLE01");  // an insert at the top: its owner is no insert
    loose->AddKey(CLASS_SCHUBLADENEINSATZ);
    // The table is complete, so the functions would have something to write if they looked at the
    // object itself instead of its owner.
    Spalte(loose, "SLEGroup", 0, {"LQ-60", "600", "400", "", "1", "HE03", "F-1"});
    CPO_QV* other = Teil(Object("VELD", "K-1"), "SLE01");  // owned by a carcass
    for (CPO_QV* obj : {loose, other}) {
        CSearchLOList objects;
        objects.Append(obj);
        QvLong index = 0;
        EXPECT_FALSE(IsDrawerInsertGroupMember(objects, index));
        EXPECT_TRUE(AllDrawerFunctions(obj).empty());
    }
    CSearchLOList objects;
    // The counterpart to the two objects above: with an insert as owner, a table of a single row
    // is enough for membership.
    objects.Append(Member({"LQ-60"}));
    QvLong index = 0;
    EXPECT_TRUE(IsDrawerInsertGroupMember(objects, index));
}

// The walk hands a VELDO member every drawer attribute but the side glazing (its VELDO attributes follow).
TEST_F(SharedMemberTest, TheWalkGivesAVeldoMemberItsShareOfTheRows) {
    // Row 3 holds GLAS, so the missing SIDE_GLAZING below is owed to the walk and not to missing
    // data.
    const std::vector<std::string> rows = {"LQ-60", "600", "400", "GLAS", "1", "HE03", "F-1"};
    CPO_QV* veldo = Member(rows, "VELD");
    // Takes no object and works on the scene, so the member must be in place before the call.
    DoERPConfig();
    EXPECT_EQ(Nur(VariablesOf(veldo), kDrawerKeys),
              (Variables{"MODELL=LQ-60", "KK=1", "HE=HE03", "FRONT=F-1", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}));
}

TEST_F(SharedMemberTest, FootFramesReportTheirColourAndATvHolderOfTheirGroupOnce) {
    struct Case {
        const char* ownerProgram;
        std::vector<std::string> tvColumn;
        Variables expected;
    };
    // The holder is looked for in column 3 of the owner's POGroup table: three rows with JA still
    // give a single TV-HALTER, while lower-case ja and NEIN give none.
    const Case cases[] = {
        {"VELD", {"", "JA", "JA", "JA"}, {"COLOR=W01", "TV-HALTER=JA"}},
        {"VESK", {"JA"}, {"COLOR=W01", "TV-HALTER=JA"}},
        {"VELD", {"", "ja", "NEIN"}, {"COLOR=W01"}},
        {"VELD", {}, {"COLOR=W01"}},
        {"TARVO", {"JA"}, {"COLOR=W01"}},  // under a TARVO owner never, whatever the frame's own program
    };
    for (const Case& c : cases) {
        CPO_QV* group = Object(c.ownerProgram, "K-1");
        if (!c.tvColumn.empty()) Spalte(group, "POGroup", 3, c.tvColumn);
        CPO_QV* frame = Teil(group, "FG-1");
        // Teil sets no program, so the frame gets its own here. It stays VELD in every case, which
        // leaves the owner's program as the thing that varies.
        frame->AddString(HOST_ID_PROGRAM, "VELD", true);
        frame->AddKey(PID_FOOT_FRAME);
        // The catalogue's value mapping turns Weiss into W01, which is why COLOR does not show the
        // text stored here.
        frame->AddString(Option(506), "Weiss", true);
        EXPECT_EQ(Derived(frame, &DoErpAttributesFootFrame, "FG-1"), c.expected) << c.ownerProgram;
    }
}

// A frame without owner (here the scene's root itself) belongs to no group: colour only, and nothing is read of an
// owner it does not have.
TEST_F(SharedMemberTest, AFootFrameWithoutOwnerGetsNoTvHolder) {
    CPO_QV* frame = Scene();
    // Guards the premise: if the root had an owner, the missing TV-HALTER could have another cause
    // and the test would prove nothing about ownerless frames.
    ASSERT_EQ(frame->GetPOFromLO(), nullptr);
    frame->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
    frame->AddString(HOST_ID_PROGRAM, "VELD", true);
    frame->AddKey(PID_FOOT_FRAME);
    frame->AddString(Option(506), "Schwarz", true);
    EXPECT_EQ(Derived(frame, &DoErpAttributesFootFrame, "FG-1"), Variables{"COLOR=S02"});
}

class LedProfileTest : public VeldoTarvoTest {
protected:
    static CPO_QV* Profile(const std::string& article, CPO_QV* top = nullptr) {
        // Without a given top the profile gets a carcass of its own, so it has an owner in either
        // case.
        CPO_QV* profile = Teil(top != nullptr ? top : Object("VELD", "K-1"), article);
        profile->AddKey(PID_LED_PROFILE);
        return profile;
    }
};

TEST_F(LedProfileTest, ThePlainProfileReportsItsLengthAlone) {
    struct Case {
        double t2030;
        double t2050;
        const char* expected;
    };
    // The first length wins unless it is zero, and its sign is dropped: -1200 gives 1200.00, and
    // 640 beats 900. With 0 the second one is used, 812.345 rounded to 812.35.
    const Case cases[] = {{-1200.0, 0.0, "PROFIL_LAENGE=1200.00"}, {0.0, 812.345, "PROFIL_LAENGE=812.35"},
                          {640.0, 900.0, "PROFIL_LAENGE=640.00"}};
    for (const Case& c : cases) {
        CPO_QV* profile = Profile("LED-E01");
        profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, c.t2030);
        profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, c.t2050);
        // Position and mounting are set on purpose: LED-E01 must leave them out, although LED-K2
        // reports both.
        profile->AddString(PID_LED_MOUNT_POSITION, "OBEN", true);
        profile->AddKey(PID_LED_MOUNTED);
        EXPECT_EQ(Derived(profile, &DoErpAttributesLedProfile, "LED-E01"), Variables{c.expected});
    }
}

TEST_F(LedProfileTest, AnyOtherProfileReportsItsCarcassSidesAndMounting) {
    CPO_QV* top = Object("VELD", "K-1");
    // This flag sits on the carcass, not on the profile, and yields DECKPLATTE_GLAS=JA among the
    // profile's attributes.
    top->AddLong(PID_GLASS_TOP_PLATE, 1, true);
    CPO_QV* profile = Profile("LED-K2", top);
    // The length that LED-E01 would report; no PROFIL_LAENGE is expected for this article.
    profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 900.0);
    profile->AddString(PID_LED_ERP_WIDTH, "600", true);
    profile->AddString(PID_LED_ERP_HEIGHT, "350.5", true);
    profile->AddString(PID_LED_REF_ARTICLE, "VK-60", true);
    profile->AddString(PID_LED_MOUNT_POSITION, "OBEN", true);
    profile->AddString(PID_LED_SETUP_TYPE, "ST", true);
    profile->AddString(PID_LED_LIGHT_LEFT, "1", true);
    // A 0 is a value like any other and is reported as BELEUCHTUNG_UNTEN=0; the right and top
    // lights are not set at all and give no variable.
    profile->AddString(PID_LED_LIGHT_BOTTOM, "0", true);
    profile->AddString(PID_LED_HIPO_ITEMNO, "H-7", true);
    profile->AddString(PID_LED_HIPO_KK, "JA", true);
    profile->AddKey(PID_LED_MOUNTED);
    EXPECT_EQ(Derived(profile, &DoErpAttributesLedProfile, "LED-K2"),
              (Variables{"BREITE=600.00", "HOEHE=350.50", "REFKORPUS_ARTNR=VK-60", "EINBAUPOSITION=OBEN",
                         "AUFSTELLART=ST", "BELEUCHTUNG_LINKS=1", "BELEUCHTUNG_UNTEN=0", "HIPO_ITEMNO=H-7",
                         "HIPO_KK=JA", "DECKPLATTE_GLAS=JA", "MONTIERT=JA"}));
}

TEST_F(LedProfileTest, EdgesOfTheProfileAttributes) {
    struct Case {
        const char* what;
        const char* width;
        const char* height;
        const char* hipoKk;
        const char* setUp;
        const char* topSetUp;
        Variables expected;
    };
    // Width and height are reported as a pair, so 600 with a height of 0 gives neither. A set-up
    // type on the top reaches the profile when it is WHSTW or WH, but ST there gives no
    // AUFSTELLART. No case sets the mounted key, hence MONTIERT=NEIN throughout.
    const Case cases[] = {
        {"a zero height drops both sizes", "600", "0", "", "ST", "", {"AUFSTELLART=ST", "MONTIERT=NEIN"}},
        {"a zero width drops both sizes", "", "350", "", "ST", "", {"AUFSTELLART=ST", "MONTIERT=NEIN"}},
        {"a lower-case ja is no cable box", "600", "350", "ja", "ST", "",
         {"BREITE=600.00", "HOEHE=350.00", "AUFSTELLART=ST", "MONTIERT=NEIN"}},
        {"the wall-hung top's set-up type", "", "", "", "", "WHSTW", {"AUFSTELLART=WHSTW", "MONTIERT=NEIN"}},
        {"the top's set-up type WH", "", "", "", "", "WH", {"AUFSTELLART=WH", "MONTIERT=NEIN"}},
        {"a standing top gives none", "", "", "", "", "ST", {"MONTIERT=NEIN"}},
    };
    for (const Case& c : cases) {
        CPO_QV* top = Object("VELD", "K-1");
        top->AddString(Option(504), c.topSetUp, true);
        CPO_QV* profile = Profile("LED-K2", top);
        profile->AddString(PID_LED_ERP_WIDTH, c.width, true);
        profile->AddString(PID_LED_ERP_HEIGHT, c.height, true);
        profile->AddString(PID_LED_HIPO_KK, c.hipoKk, true);
        profile->AddString(PID_LED_SETUP_TYPE, c.setUp, true);
        EXPECT_EQ(Derived(profile, &DoErpAttributesLedProfile, "LED-K2"), c.expected) << c.what;
    }
    // Built with Teil instead of Profile, so the PID_LED_PROFILE key is absent. With the key, the
    // length of 640 would give PROFIL_LAENGE=640.00; without it, article and length alone yield
    // nothing.
    CPO_QV* untagged = Teil(Object("VELD", "K-1"), "LED-E01");
    untagged->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 640.0);
    EXPECT_TRUE(Derived(untagged, &DoErpAttributesLedProfile, "LED-E01").empty());
}

}  // namespace
}  // namespace atrivo::test
