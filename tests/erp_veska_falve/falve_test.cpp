// The FALVE attributes: the sideboard and the open element (group of the article without its front picture, the
// carcass colour's own value mapping, the options of the construction type, the open elements beside a sideboard),
// foot frames, top plates, continuous side panels and LED profiles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp_veska_falve/Catalogue.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "init/erp_attributes/ErpAttribute.h"
#include "support/Scene.h"

namespace atrivo::test {
namespace {

using Variables = std::vector<std::string>;

// A test builds its objects in the scene, sets properties on them and calls Derive, which runs the
// FALVE dispatcher for one object and returns the resulting variables as "NAME=value" texts. The
// scene is not reset inside a test, so objects of earlier loop rounds stay beside the current one.
class FalveAttributeTest : public SceneTest {
protected:
    // The base class sets up first; the catalogue is loaded after it and before any object is
    // placed.
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogueJson(ErpLinesCatalogue());
    }

    // The part has the general class kHostPart, and the key says what it is to the dispatcher.
    // Pass 0 for a part that should have no such key.
    static CPO_QV* FalveObject(const std::string& article, QvLong key, CPO_QV* parent = nullptr) {
        CPO_QV* object = Place(kHostPart, parent).Maker("zelvaro").Program("FALVE");
        object->AddString(HOST_ID_ARTICLE, article, true);
        if (key != 0) object->AddKey(key);
        return object;
    }
    // The article is the base SB-120, which the catalogue knows, followed by the front picture
    // F01. Without an argument the construction type is FQ2, so the tests set options 612, 614 and
    // 616 unless they choose another type.
    static CPO_QV* Sideboard(const std::string& construction = "FQ2") {
        CPO_QV* sideboard = FalveObject("SB-120F01", klasse::FALVE_PO_SIDEBOARD);
        sideboard->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, construction);
        return sideboard;
    }
    // An open element as the product library makes it (the neighbours are told by their class).
    static CPO_QV* OpenElement(bool lit) {
        CPO_QV* element = Place(klasse::FALVE_PO_OFFENES_ELEMENT).Maker("zelvaro").Program("FALVE");
        // An unlit element carries the property with the value 0 and is not left without it, so
        // the value has to be read, not just its presence.
        element->AddLong(PID_OPEN_ELEMENT, lit ? 1 : 0, true);
        return element;
    }
    static void SetOption(CPO_QV* object, int option, const std::string& text) {
        object->AddString(FalveOption(option), text, true);
    }

    // The dispatcher takes a search list and an index, not a pointer, so the scene is searched
    // again and the object's place in the list looked up. The article is read at this moment,
    // which lets a test replace it after creation. An object that is not found is not processed.
    static Variables Derive(CPO_QV* object) {
        CSearchLOList objects;
        objects.SearchKey(Host().Scene(), HOST_KEY_SCENE_OBJECT, 16);
        for (QvLong index = 0; index < objects.GetLOCount(); ++index) {
            if (objects.GetLO(index) != object) continue;
            zelvaro_init::DoErpAttributesFalve(objects, index, object->GetStringLocal(HOST_ID_ARTICLE, ""));
        }
        // The variables are read from the object itself, so a test can call ErpVariablesOf again
        // afterwards without running the dispatcher a second time.
        return ErpVariablesOf(object);
    }
    static Variables Only(const Variables& all, const std::string& prefix) {
        Variables out;
        for (const std::string& v : all) {
            // rfind with start position 0 tests for a prefix. The underscore in a prefix counts:
            // "OBERFLAECHE_" leaves out the plain "OBERFLAECHE=".
            if (v.rfind(prefix, 0) == 0) out.push_back(v);
        }
        return out;
    }
};

TEST_F(FalveAttributeTest, ASideboardHandsOverItsAttributesInTheirOrder) {
    CPO_QV* sideboard = Sideboard();
    sideboard->SetDim(1200.0, 420.0, 760.0);
    // The sales width takes precedence over the measured one: BREITE is reported as 1210.00, not
    // 1200.00. Height and depth still come from SetDim, as its third and second values.
    sideboard->AddDouble(HOST_ID_SALES_WIDTH, 1210.0, true);
    SetOption(sideboard, 500, "Eiche");  // through the carcass colour's own row
    // Its presence is enough for DECKPLATTE_MONTIERT=JA, while the surface of the plate comes from
    // the colour code set next.
    SetOption(sideboard, 612, "");        // present, though empty
    sideboard->AddString(PID_COLOUR_CODE, "Eiche", true);  // the row of the carcass colour does not apply
    sideboard->AddString(PID_TOP_PLATE_JOINT_SIDE, "L", true);
    SetOption(sideboard, 614, "Weiss");
    SetOption(sideboard, 616, "Glas");
    sideboard->AddString(PID_VITRINE_LIGHT_TEXT, "Vitrine", true);
    SetOption(sideboard, 572, "LED");
    // The installation type is joined from two mapped values: EDGEFUSS gives EF, the option 506
    // "Alu" gives A through the SOCKEL row, and the result is EF-A.
    sideboard->AddString(PID_MOUNTING_BASE_TYPE, "EDGEFUSS", true);
    SetOption(sideboard, 506, "Alu");
    sideboard->AddString(PID_BRUSH_CUT_TEXT, "", true);  // present and empty: nothing to hand over
    sideboard->AddString(PID_FALVE_SIDEBOARD_ERP_TEXT, "100", true);
    sideboard->AddString(PID_ERP_NOTE_844, "2 Boeden", true);
    SetOption(sideboard, 632, "TUER");
    SetOption(sideboard, 633, "Weiss");
    // Front 6 gets a surface but no function, and is reported with the surface alone; the two
    // halves of a front do not depend on each other.
    SetOption(sideboard, 643, "Rot");
    SetOption(sideboard, 651, "oben");
    SetOption(sideboard, 657, "R");
    sideboard->AddLong(PID_FALVE_SIDEBOARD_POLY, 1, true);
    sideboard->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "3");
    // The whole list is compared, so an extra, missing or moved attribute fails the test. Sizes
    // are printed with two decimals.
    EXPECT_EQ(Derive(sideboard),
              (Variables{"FRONTBILD=F01", "FARBE_KORPUS=EI-K", "DECKPLATTE_MONTIERT=JA", "OBERFLAECHE_DECKPLATTE=Eiche",
                         "POSITION_SEITENBLENDE=L", "OBERFLAECHE_SEITENBLENDE=Weiss", "OBERFLAECHE_RAUMTEILER=Glas",
                         "LED_INNENBELEUCHTUNG=Vitrine", "LED_BELEUCHTUNG=JA", "AUFSTELLART=EF-A",
                         "KABELDURCHLASS_BODEN=100", "FACHBOEDEN=2 Boeden", "FUNKTION_FRONT_1=TUER",
                         "OBERFLAECHE_FRONT_1=Weiss", "OBERFLAECHE_FRONT_6=Rot", "POSITION_STAPELN=oben",
                         "SEITENBLENDE_MONTIERT=R", "FACHBOEDENBOHRUNG=JA", "KORPUSNUMMER=3", "BREITE=1210.00",
                         "HOEHE=760.00", "TIEFE=420.00"}));
}

// FQ1 reads the odd options 611, 613 and 615; FQ2 and an empty type read the even ones. The cases
// marked false set the options of the other type and expect nothing, which shows that there is no
// fallback from one to the other.
TEST_F(FalveAttributeTest, TheConstructionTypeChoosesTheOptionOfEachPair) {
    struct Case {
        const char* construction;
        std::vector<int> options;
        bool all;
    };
    const Case cases[] = {
        {"FQ2", {612, 614, 616}, true},
        {"FQ2", {611, 613, 615}, false},
        {"FQ1", {611, 613, 615}, true},
        {"FQ1", {612, 614, 616}, false},
        {"", {612, 614, 616}, true},
    };
    for (const Case& c : cases) {
        CPO_QV* sideboard = Sideboard(c.construction);
        for (const int option : c.options) SetOption(sideboard, option, "Weiss");
        const Variables expected = c.all ? Variables{"DECKPLATTE_MONTIERT=JA", "OBERFLAECHE_SEITENBLENDE=Weiss",
                                                     "OBERFLAECHE_RAUMTEILER=Weiss"}
                                         : Variables{};
        // Derive runs once and the second filter reads the same result again. Joining the two
        // filtered lists puts DECKPLATTE_MONTIERT first, whatever its place in the full output,
        // and leaves out picture and sizes, which do not matter here.
        Variables got = Only(Derive(sideboard), "DECKPLATTE_MONTIERT");
        for (const std::string& v : Only(ErpVariablesOf(sideboard), "OBERFLAECHE_")) got.push_back(v);
        EXPECT_EQ(got, expected) << c.construction << " " << c.options.front();
    }
}

// The hole-row choice of a display cabinet: 1 bores the shelves through, 0 groups them.
TEST_F(FalveAttributeTest, ShelfHoleRowsOnlyWhenTheChoiceIsOne) {
    // The 0 is written as a value too, so a property that is merely present must not produce the
    // attribute.
    for (const auto& [choice, expected] : {std::pair{1, Variables{"FACHBOEDENBOHRUNG=JA"}}, std::pair{0, Variables{}}}) {
        CPO_QV* sideboard = Sideboard();
        sideboard->AddLong(PID_FALVE_SIDEBOARD_POLY, choice, true);
        EXPECT_EQ(Only(Derive(sideboard), "FACHBOEDENBOHRUNG"), expected) << choice;
    }
}

// The open element takes its carcass colour from option 608 and ignores the cable text and the
// hole-row choice that a sideboard reports. Its side panel is handed over for "L" but not for "M".
TEST_F(FalveAttributeTest, AnOpenElementReportsItsOwnSetOfAttributes) {
    for (const auto& [side, mounted] : {std::pair{"M", ""}, std::pair{"L", "SEITENBLENDE_MONTIERT=L"}}) {
        CPO_QV* open = FalveObject("OE-60F02", klasse::FALVE_PO_OFFENES_ELEMENT);
        open->SetDim(600.0, 420.0, 380.0);
        SetOption(open, 608, "Eiche");
        SetOption(open, 500, "Weiss");  // the sideboard's carcass option is not the open element's
        SetOption(open, 533, side);
        // On the element itself the lit flag becomes LED_INNENBELEUCHTUNG=JA.
        open->AddLong(PID_OPEN_ELEMENT, 1, true);
        open->AddString(PID_FALVE_SIDEBOARD_ERP_TEXT, "100", true);
        open->AddLong(PID_FALVE_SIDEBOARD_POLY, 1, true);
        Variables expected = {"FRONTBILD=F02", "FARBE_KORPUS=EI-K"};
        // The panel entry has its place between the carcass colour and the light, so it is added
        // before the rest of the list.
        if (*mounted != '\0') expected.push_back(mounted);
        // BREITE is the code E001 here and not the measured 600.00; height and depth are plain
        // sizes.
        expected.insert(expected.end(), {"LED_INNENBELEUCHTUNG=JA", "BREITE=E001", "HOEHE=380.00", "TIEFE=420.00"});
        EXPECT_EQ(Derive(open), expected) << side;
    }
}

// The code names the occupied sides once each, however many elements stand there, and gets "-B" as
// soon as one of them is lit. One unlit on the left and one lit on the right give LR-B; two lit on
// the left give L-B.
TEST_F(FalveAttributeTest, OpenElementsBesideTheSideboardByTheirSidesAndLight) {
    struct Case {
        const char* name;
        std::vector<bool> left;  // lit or not, one per open element
        std::vector<bool> right;
        Variables expected;
    };
    const Case cases[] = {
        {"both sides, one lit", {false}, {true}, {"OFFENES_REGAL_ANGRENZEND=LR-B"}},
        {"two lit on the left", {true, true}, {}, {"OFFENES_REGAL_ANGRENZEND=L-B"}},
        {"two unlit on the right", {}, {false, false}, {"OFFENES_REGAL_ANGRENZEND=R"}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) {
        CPO_QV* sideboard = Sideboard();
        // Neighbours are recorded on the sideboard as rows holding a GUID, so the dispatcher has
        // to look up each object before it can judge its class and light.
        for (const bool lit : c.left) WriteRow(sideboard, Nachbarn_links, OpenElement(lit)->GetGUID(), {});
        for (const bool lit : c.right) WriteRow(sideboard, Nachbarn_rechts, OpenElement(lit)->GetGUID(), {});
        EXPECT_EQ(Only(Derive(sideboard), "OFFENES_REGAL"), c.expected) << c.name;
    }
}

// A row naming an object that is gone, being removed, or no open element does not count.
TEST_F(FalveAttributeTest, NeighbourRowsOfGoneOrLeavingObjectsDoNotCount) {
    CPO_QV* sideboard = Sideboard();
    CPO_QV* leaving = OpenElement(true);
    // The leaving element is lit and stands on the left. If it counted, the result would be LR-B
    // instead of R.
    leaving->AddLong(PID_BEING_DELETED, 1, true);
    WriteRow(sideboard, Nachbarn_links, leaving->GetGUID(), {});
    WriteRow(sideboard, Nachbarn_links, "NO-SUCH-GUID", {});
    WriteRow(sideboard, Nachbarn_rechts, Sideboard()->GetGUID(), {});
    // This is the one row that counts: an existing, unlit open element on the right, hence R
    // without "-B".
    WriteRow(sideboard, Nachbarn_rechts, OpenElement(false)->GetGUID(), {});
    EXPECT_EQ(Only(Derive(sideboard), "OFFENES_REGAL"), Variables{"OFFENES_REGAL_ANGRENZEND=R"});
}

// The front picture is the last three characters; an article too short for a base is its picture as a whole.
TEST_F(FalveAttributeTest, TheFrontPictureSplitOfShortArticles) {
    // "AB" is shorter than a picture, "F01" is exactly one with no base left, and the empty
    // article reports nothing at all.
    for (const auto& [article, expected] : {std::pair{"AB", "FRONTBILD=AB"}, std::pair{"F01", "FRONTBILD=F01"},
                                            std::pair{"", ""}}) {
        CPO_QV* sideboard = Sideboard();
        // The base of such an article finds no group, so the extra FRONTBILD row of the catalogue
        // applies. It lists that attribute alone, which is why the sizes a normal sideboard
        // reports are missing.
        sideboard->AddString(HOST_ID_ARTICLE, article, true);
        const Variables got = Derive(sideboard);
        EXPECT_EQ(got, *expected == '\0' ? Variables{} : Variables{expected}) << article;
    }
}

// A foot frame on a generated line: the line's flagged cuts from POS_KUFE_2 on and the room divider of its owner.
TEST_F(FalveAttributeTest, AFramedFootFrameReportsTheLinesCutsAndOwner) {
    // The owner is not an ancestor of the frame. The frame hangs below a piece, the piece below
    // the line, and the line names its owner by GUID in a table row.
    CPO_QV* owner = Sideboard();
    owner->AddLong(PID_ROOM_DIVIDER, 1, true);
    CPO_QV* line = Place(kHostPart).Maker("zelvaro").Program("FALVE");
    AppendRows(line, QV_GENLINEOWNER, {{owner->GetGUID().c_str()}});
    // A cut counts when its second or third column is 1. So 100 is skipped, 250.456 becomes
    // POS_KUFE_2=250.46, "abc" is flagged but is no number and uses up no index, -900 becomes
    // POS_KUFE_3=900.00 without its sign, and 400 is skipped because "x" and "2" are not 1.
    AppendRows(line, "QV_GL_CUTPOS",
               {{"100", "0", "0"}, {"250.456", "0", "1"}, {"abc", "1", "0"}, {"-900", "1", "0"}, {"400", "x", "2"}});
    CPO_QV* piece = Place(kHostPart, line).Maker("zelvaro").Program("FALVE");
    CPO_QV* frame = FalveObject("FG-1", PID_FOOT_FRAME, piece);
    // This key is what sends the dispatcher to the line and its owner; the last case of this test
    // leaves it out.
    frame->AddKey(PID_FRAME_MOUNTING);
    frame->AddKey(PID_TOP_PLATE_TAG);  // a foot frame only
    SetOption(frame, 506, "Alu");
    EXPECT_EQ(Derive(frame),
              (Variables{"OBERFLAECHE=A", "POS_KUFE_2=250.46", "POS_KUFE_3=900.00", "RAUMTEILER=JA"}));

    // Without the line's cut table and owner row nothing: the highest object is no longer asked.
    CPO_QV* bare = Place(kHostPart).Maker("zelvaro").Program("FALVE");
    bare->AddLong(PID_ROOM_DIVIDER, 1, true);
    CPO_QV* frameOfBare = FalveObject("FG-1", PID_FOOT_FRAME, Place(kHostPart, bare));
    frameOfBare->AddKey(PID_FRAME_MOUNTING);
    EXPECT_TRUE(Derive(frameOfBare).empty());

    // Unframed: the room divider of the highest object.
    CPO_QV* divider = Sideboard();
    // The same flag that was ignored on the framed line's top object is reported here, because
    // this frame has no PID_FRAME_MOUNTING.
    divider->AddLong(PID_ROOM_DIVIDER, 1, true);
    EXPECT_EQ(Derive(FalveObject("FG-1", PID_FOOT_FRAME, divider)), Variables{"RAUMTEILER=JA"});
}

// The plate reports the size and colour of the line above it, and its openings from the line's
// TOP_PROPERTIES table.
TEST_F(FalveAttributeTest, ATopPlatePieceReportsEveryItemAsACableOpeningUnrounded) {
    CPO_QV* owner = Sideboard();
    CPO_QV* line = Place(kHostPart).Maker("zelvaro").Program("FALVE");
    line->SetDim(2400.0, 430.0, 19.0);
    line->AddString(PID_COLOUR_CODE, "Eiche", true);
    AppendRows(line, QV_GENLINEOWNER, {{owner->GetGUID().c_str()}});
    // The index follows the row and the first column plays no part: 250 is POS_CA1, 610.7 is cut
    // down to 610 as POS_CA2, the "x" leaves POS_CA3 out, and -80 keeps its sign as POS_CA4. The
    // foot frame cuts differ on each point: they close gaps, round and drop the sign.
    AppendRows(line, "TOP_PROPERTIES", {{"1", "250"}, {"4", "610.7"}, {"3", "x"}, {"0", "-80"}});
    CPO_QV* plate = FalveObject("DPL-F", PID_TOP_PLATE_TAG, line);
    EXPECT_EQ(Derive(plate), (Variables{"OBERFLAECHE=Eiche", "POS_CA1=250", "POS_CA2=610", "POS_CA4=-80",
                                        "BREITE=2400.00", "HOEHE=19.00", "TIEFE=430.00"}));

    // Without an owner that resolves, no colour; without a parent, nothing.
    CPO_QV* orphanLine = Place(kHostPart).Maker("zelvaro").Program("FALVE");
    orphanLine->AddString(PID_COLOUR_CODE, "Eiche", true);
    // The line does have a colour, but the owner row leads to no object, so the colour is
    // withheld.
    AppendRows(orphanLine, QV_GENLINEOWNER, {{"NO-SUCH-GUID"}});
    EXPECT_EQ(Only(Derive(FalveObject("DPL-F", PID_TOP_PLATE_TAG, orphanLine)), "OBERFLAECHE"), Variables{});
}

TEST_F(FalveAttributeTest, AContinuousSidePanelReportsItsSurfaceAndArticleSize) {
    CPO_QV* panel = FalveObject("SBL-1", PID_CONTINUOUS_PANEL);
    panel->AddString(PID_FALVE_SIDE_PANEL_TEXT, "Weiss", true);
    // No SetDim is called; the size comes from these three temporary values. 2030 gives the width,
    // 2040 the depth and 2050 the height, so the order here is not the order of the output.
    panel->AddDoubleTemp(2030, 19.0);
    panel->AddDoubleTemp(2040, 420.0);
    panel->AddDoubleTemp(2050, 780.0);
    EXPECT_EQ(Derive(panel), (Variables{"OBERFLAECHE=Weiss", "BREITE=19.00", "HOEHE=780.00", "TIEFE=420.00"}));
}

// The profile draws on two sources: its own properties for size, mounting and light, and the
// sideboard it hangs on for the side panels.
TEST_F(FalveAttributeTest, AnLedProfileReportsItsCarcassMountingAndLight) {
    CPO_QV* sideboard = Sideboard();
    // "LR" stands for both sides, so the one surface in option 614 is reported twice, for left and
    // for right.
    SetOption(sideboard, 533, "LR");
    SetOption(sideboard, 614, "Weiss");
    CPO_QV* profile = FalveObject("LED-1", PID_LED_PROFILE, sideboard);
    // The sizes are stored as text and still leave as numbers with two decimals: "760.5" becomes
    // 760.50.
    profile->AddString(PID_LED_ERP_WIDTH, "1200", true);
    profile->AddString(PID_LED_ERP_HEIGHT, "760.5", true);
    profile->AddString(PID_LED_MOUNT_POSITION, "oben", true);
    profile->AddString(PID_LED_SETUP_TYPE, "ST", true);
    // KORPUS is this article without its front picture: SB-120F01 becomes SB-120.
    profile->AddString(PID_LED_HIPO_ITEMNO, "SB-120F01", true);
    profile->AddString(PID_LED_LIGHT_LEFT, "1", true);
    profile->AddString(PID_LED_LIGHT_RIGHT, "0", true);
    profile->AddString(PID_LED_LIGHT_TOP, "1", true);
    profile->AddString(PID_LED_LIGHT_BOTTOM, "0", true);
    // With this key the profile is expected as mounted left and right, JA, and not as mounted
    // above and below, NEIN.
    profile->AddKey(PID_LED_TAG_915);
    EXPECT_EQ(Derive(profile),
              (Variables{"BREITE=1200.00", "HOEHE=760.50", "EINBAUPOSITION=oben", "OBERFLAECHE_SEITENBLENDE_LINKS=Weiss",
                         "OBERFLAECHE_SEITENBLENDE_RECHTS=Weiss", "AUFSTELLART=ST", "KORPUS=SB-120",
                         "BELEUCHTUNG_LINKS=1", "BELEUCHTUNG_RECHTS=0", "BELEUCHTUNG_OBEN=1", "BELEUCHTUNG_UNTEN=0",
                         "MONTIERT_OBEN_UNTEN=NEIN", "MONTIERT_LINKS_RECHTS=JA"}));

    // A zero reference dimension drops both; "LED-E01" reports nothing but its length.
    CPO_QV* flat = FalveObject("LED-1", PID_LED_PROFILE, sideboard);
    flat->AddString(PID_LED_ERP_WIDTH, "1200", true);
    flat->AddString(PID_LED_ERP_HEIGHT, "0", true);
    // The width of 1200 is valid by itself, but the height of 0 takes it out as well.
    EXPECT_TRUE(Only(Derive(flat), "BREITE").empty());
    EXPECT_TRUE(Only(ErpVariablesOf(flat), "HOEHE").empty());

    CPO_QV* lengthOnly = FalveObject("LED-E01", PID_LED_PROFILE, sideboard);
    lengthOnly->AddString(PID_LED_ERP_WIDTH, "1200", true);
    lengthOnly->AddString(PID_LED_MOUNT_POSITION, "oben", true);
    // rfind returns 0 for a matching prefix and npos otherwise, so a variable of another name,
    // such as EINBAUPOSITION from the mounting position set above, fails here and is printed.
    for (const std::string& variable : Derive(lengthOnly)) EXPECT_EQ(variable.rfind("PROFIL_LAENGE=", 0), 0u) << variable;
}

}  // namespace
}  // namespace atrivo::test
