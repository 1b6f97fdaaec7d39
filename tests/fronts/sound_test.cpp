// Sound systems: the infill that houses one (shelf above a drawer, hint "13", split parts and their position) and
// the property object that stands for the chosen system (take-over, suffixes, positions, built-in frame, marker).
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "tests/support/Fronts.h"

namespace fronts_test {

using namespace atrivo::test;

namespace {

// Fixture for both sound test groups. A test places a sound system with what it needs around it,
// evaluates it, and then reads the result from child slots, local properties, drawn texts and the
// flag on the scene. Carcass and scene are shared by the objects of a test, so what one evaluation
// leaves there is visible to the next.
class SoundTest : public FrontSceneTest {
protected:
    // With both ranges null a row is found by its name alone: Soundsystem_VQA3 gives SS-VQA3 at
    // both widths of the built-in frame test.
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(R"({
          "manufacturer": "zelvaro",
          "texts": { "zelvaro-global": { "QOA3_FEHLER": "QOA3: zweite Seite fehlt" } },
          "rangeTables": { "KORP-aufpreise": [
            { "row": "Soundsystem_VQA3", "ranges": [null, null], "value": "SS-VQA3" },
            { "row": "Soundsystem_ADX", "ranges": [null, null], "value": "ADX02" },
            { "row": "Soundsystem_QOA3_L", "ranges": [null, null], "value": "SS-QOA3" } ] }
        })");
        // The height of 1260 holds two infills of 630, one at z 0 and one at z 630.
        Carcass({630, 400, 1260});
    }

    // The default of -1 tells a flag that was not written from one reset to 0.
    static QvLong SceneFlag() { return Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1); }
    static std::vector<std::string> Drawn(const CPO_QV* obj) { return Host().DrawnTexts(obj); }

    // A sound system of the code with the chosen system, its master insert giving the side.
    CPO_QV* Sound(const std::string& code, const std::string& chosen, const std::string& side, double z = 0) {
        CPO_QV* sound = Infill(klasse::SOUNDSYSTEM, z, 630);
        sound->AddString(HOST_ID_ARTICLE_CODE, code, true);
        sound->F_SS(FN_ZELVARO_SOUNDSYSTEM_GEWAEHLT_S, chosen);
        // Without a side the property stays absent instead of being stored as an empty string.
        if (!side.empty()) sound->AddString(HOST_ID_SPLIT_SIDE, side, true);
        return sound;
    }
};

// The drawer fills the upper half of the carcass. The shelf between the two belongs to the sound
// system and lies flush with its top: 630 - 19 = 611. Slot 5/0 has to stay empty.
TEST_F(SoundTest, DrawerAboveMovesTheShelfIntoTheSoundSystem) {
    CPO_QV* sound = Sound("SS-210", "", "");
    Infill(klasse::SCHUBLADE, 630, 630);
    Evaluate(sound);
    EXPECT_EQ(Label(sound, 5, 1), "ZWISCHENBODEN");
    ExpectShape(ShapeOf(ChildInSlot(sound, 5, 1)), {{630, 400, 19}, {0, 20, 611}}, "shelf in the sound system");
    EXPECT_EQ(Label(sound, 5, 0), "(none)");
}

// The duct is chosen on the carcass, so a known, an unknown and an empty article code must all
// lead to the same hint.
TEST_F(SoundTest, DuctHintWhateverTheArticle) {
    m_carcass->AddLong(PID_CABLE_DUCT_SELECTED, 1, true);
    for (const char* code : {"SS-210", "XYZ", ""}) {
        SCOPED_TRACE(code);
        CPO_QV* sound = Sound(code, "", "", 630);
        sound->F_SD(FN_ZELVARO_KORPUSTIEFE_ORIGINAL_D, 356);
        Evaluate(sound);
        EXPECT_EQ(HintsOf(sound), Hints{"13"});
        EXPECT_EQ(Label(sound, 50, 0), "");
    }
}

// A split system needs both halves. Alone, the left one draws the catalogue's QOA3_FEHLER text and
// raises the scene flag; once the right one exists, text and flag are gone and the booking is
// still the left one's.
TEST_F(SoundTest, SplitPartAloneDrawsItsErrorAndOnlyTheLeftBooks) {
    CPO_QV* left = Sound("SS-210-QOA3", "QOA3", "L");
    Evaluate(left);
    EXPECT_EQ(left->GetStringLocal(PID_SOUND_SIDE, ""), "L");
    EXPECT_EQ(Drawn(left), std::vector<std::string>{"QOA3: zweite Seite fehlt"});
    EXPECT_EQ(SceneFlag(), 1);
    EXPECT_EQ(Booked(left, 102, 12152), "QOA3");
    EXPECT_EQ(ChildInSlot(left, 102, 12152)->GetStringLocal(PID_SOUND_SYSTEM, ""), "QOA3");
    EXPECT_TRUE(ChildInSlot(left, 102, 12152)->IfIsKey(PID_SOUND_ARTICLE));

    // the side is taken once
    left->AddString(HOST_ID_SPLIT_SIDE, "R", true);
    Evaluate(left);
    EXPECT_EQ(left->GetStringLocal(PID_SOUND_SIDE, ""), "L");
    // A second pass replaces the error text; it does not add another copy.
    EXPECT_EQ(Drawn(left).size(), 1u);

    CPO_QV* right = Sound("SS-210-QOA3", "QOA3", "R", 630);
    Evaluate(right);
    // The left part still carries its error from the pass in which it stood alone, so it is
    // evaluated again after the right one has been placed.
    Evaluate(left);
    EXPECT_EQ(Booked(right, 102, 12152), "(none)");
    EXPECT_TRUE(Drawn(left).empty());
    EXPECT_TRUE(Drawn(right).empty());
    EXPECT_EQ(SceneFlag(), 0);
}

// PJA3 is not split, so the side "L" and the suffix set here have no meaning for it: the suffix is
// removed. The flag is preset to 1 to show that a whole system does not reset what another one may
// have raised.
TEST_F(SoundTest, WholeSystemLeavesTheSceneFlagAndDropsTheSideSuffix) {
    Scene()->AddLong(PID_SCENE_REDBOX_SHOWN, 1, true);
    // With the option QMP on the scene the booked position is filed under the program ZQZU.
    Scene()->AddString(PID_SOUND_OPTION, "QMP", true);
    CPO_QV* sound = Sound("SS-210", "PJA3", "L");
    sound->F_SS(FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S, "L");
    Evaluate(sound);
    EXPECT_EQ(SceneFlag(), 1);
    EXPECT_TRUE(Drawn(sound).empty());
    EXPECT_EQ(OwnText(sound, FN_ZELVARO_QOA2_VARIANTE_SUFFIX_S), "(none)");
    EXPECT_EQ(Booked(sound, 102, 12152), "PJA3");
    EXPECT_EQ(ChildInSlot(sound, 102, 12152)->GetStringLocal(HOST_ID_PROGRAM, ""), "ZQZU");
}

// ----- Property object ---------------------------------------------------------------------------------------------

class SoundPropertyTest : public SoundTest {
protected:
    // Resizes the shared carcass on each call, so a second property in the same test also sets the
    // top object's width anew.
    CPO_QV* Property(const std::string& article, double topWidth = 1200) {
        m_carcass->SetDim(topWidth, 400, 600);
        // The offset of 100 in x is what the marker has to undo to cover the whole top object.
        CPO_QV* property = Place(klasse::EIGENSCH_SOUNDSYSTEM, m_carcass).Dim({300, 100, 80}).At({100, 0, 0});
        property->AddString(HOST_ID_PART_ARTICLE, article, true);
        return property;
    }
};

// "ABCD" has exactly four characters: it is ignored and stays on the carcass, and the property
// keeps its own article. "Soundsystem_VQA3" is longer: it replaces the property's Soundsystem_ADX
// and is removed from the carcass, which receives the suffix PJA_VQA instead.
TEST_F(SoundPropertyTest, TopObjectsFunctionCodeIsTakenOverOnlyWhenLongerThanFour) {
    CPO_QV* property = Property("Soundsystem_ADX");
    m_carcass->AddString(HOST_ID_FRONT_CODE, "ABCD", true);
    Evaluate(property);
    EXPECT_EQ(property->GetStringLocal(PID_SOUND_SYSTEM, ""), "Soundsystem_ADX");
    EXPECT_EQ(m_carcass->GetStringLocal(HOST_ID_FRONT_CODE, ""), "ABCD");

    CPO_QV* second = Property("Soundsystem_ADX");
    m_carcass->AddString(HOST_ID_FRONT_CODE, "Soundsystem_VQA3", true);
    Evaluate(second);
    EXPECT_EQ(second->GetStringLocal(PID_SOUND_SYSTEM, ""), "Soundsystem_VQA3");
    EXPECT_EQ(m_carcass->GetStringLocal(HOST_ID_FRONT_CODE, "(none)"), "(none)");
    EXPECT_EQ(m_carcass->F_GS(FN_ZELVARO_SS_SUFFIX_S, ""), "PJA_VQA");
}

// The two widths sit on either side of the limit: 1039.8 still gets the marker, 1039.9 does not.
// Booking and built-in frame are the same in both cases.
TEST_F(SoundPropertyTest, BuiltInFrameAndItsMarkerOnANarrowTopObject) {
    struct Case {
        double topWidth;
        bool marker;
    } cases[] = {{1039.9, false}, {1039.8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topWidth);
        CPO_QV* property = Property("Soundsystem_VQA3", c.topWidth);
        property->F_SL(FN_ZELVARO_EINBAURAHMEN_ERLAUBT_L, 1);
        Evaluate(property);
        EXPECT_EQ(Booked(property, 111, 1), "SS-VQA3");
        EXPECT_EQ(ChildInSlot(property, 111, 1)->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 1);
        EXPECT_EQ(Booked(property, 112, 3), "LQZ20");
        // The frame's surcharge dimension is the property's own width of 300, not that of the top
        // object.
        EXPECT_EQ(ChildInSlot(property, 112, 3)->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 300.0);
        EXPECT_EQ(m_carcass->GetStringLocal(PID_SOUND_ARTICLE_CODE, ""), "LQZ20");
        const CPO_QV* marker = ChildInSlot(property, 1234, 16437);
        ASSERT_EQ(marker != nullptr, c.marker);
        if (marker != nullptr) {
            EXPECT_EQ(marker->GetStringLocal(HOST_ID_HINT_CODE, ""), "65");
            // Relative to the property at x 100, an offset of -100 is the carcass origin, and the
            // size is the carcass's own.
            ExpectShape(ShapeOf(marker), {{1039.8, 400, 600}, {-100, 0, 0}}, "marker over the top object");
        }
    }
}

// Under QMP the VQA3 position changes to program ZQZU and its surcharge flag drops to 0, whereas
// the built-in frame test, without QMP, expects 1. ADX02 keeps the flag at 1 and gets no program.
TEST_F(SoundPropertyTest, QMPBooksUnderZQZUExceptADX02) {
    Scene()->AddString(PID_SOUND_OPTION, "QMP", true);
    CPO_QV* adx = Property("Soundsystem_ADX");
    Evaluate(adx);
    EXPECT_EQ(ChildInSlot(adx, 111, 1)->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 1);
    EXPECT_EQ(ChildInSlot(adx, 111, 1)->GetStringLocal(HOST_ID_PROGRAM, "(none)"), "(none)");

    CPO_QV* vqa = Property("Soundsystem_VQA3");
    Evaluate(vqa);
    EXPECT_EQ(ChildInSlot(vqa, 111, 1)->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 0);
    EXPECT_EQ(ChildInSlot(vqa, 111, 1)->GetStringLocal(HOST_ID_PROGRAM, ""), "ZQZU");
}

// No split side is set here: the "L" comes from the article name. The carcass gets the suffix
// without it, "QOA3", while the label in slot 20/11 shows the full name.
TEST_F(SoundPropertyTest, LeftPartAloneDrawsTheModelsErrorText) {
    CPO_QV* property = Property("Soundsystem_QOA3_L");
    Evaluate(property);
    EXPECT_EQ(Drawn(property), std::vector<std::string>{"QOA3: zweite Seite fehlt"});
    EXPECT_EQ(SceneFlag(), 1);
    EXPECT_EQ(property->GetStringLocal(PID_SOUND_SIDE, ""), "L");
    EXPECT_EQ(m_carcass->F_GS(FN_ZELVARO_SS_SUFFIX_S, ""), "QOA3");
    EXPECT_EQ(Label(property, 20, 11), "Soundsystem_QOA3_L");
    EXPECT_EQ(Booked(property, 111, 1), "SS-QOA3");
}

}  // namespace

}  // namespace fronts_test
