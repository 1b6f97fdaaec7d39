// The VESKA attributes: the lowboard's attributes in their order, its set-up type, front variants, TV holders and
// subwoofer; its top plates; the members of its inner drawers; the accessory ZU1933.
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

// The variables whose names start with one of the prefixes, in their order.
Variables Only(const Variables& all, std::initializer_list<const char*> prefixes) {
    Variables out;
    for (const std::string& v : all) {
        for (const char* prefix : prefixes) {
            // With start position 0, rfind can match at the beginning alone, which makes this a
            // prefix test. A longer prefix narrows the choice: "POS=" leaves out
            // POSITION_SEITENBLENDE.
            if (v.rfind(prefix, 0) == 0) {
                out.push_back(v);
                // Stops at the first matching prefix, so a variable that fits two of them is kept
                // once.
                break;
            }
        }
    }
    return out;
}

// Fixture for the VESK objects. Parts are host parts told apart by their keys, article and parent,
// so a test builds the lowboard first and hangs plates, drawers or accessories below it. Derive
// runs the derivation for one object, and Only cuts its result down when a test is about a few
// attributes.
class VeskaAttributeTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogueJson(ErpLinesCatalogue());
    }

    static CPO_QV* VeskaObject(const std::string& article, CPO_QV* parent = nullptr) {
        CPO_QV* object = Place(kHostPart, parent).Maker("zelvaro").Program("VESK");
        object->AddString(HOST_ID_ARTICLE, article, true);
        return object;
    }
    static CPO_QV* Lowboard(const std::string& model = "VL-1") {
        CPO_QV* lowboard = VeskaObject(model);
        // The key, not the program, makes the part a lowboard: top plates and drawer members come
        // from VeskaObject too and carry no such key. The model is stored as the article, which
        // the front variants and KORPUS depend on.
        lowboard->AddKey(klasse::VESKA_LOWBOARD);
        return lowboard;
    }
    static void SetOption(CPO_QV* object, int option, const std::string& text) {
        // Takes the option's number and turns it into a property id. Texts stored under a plain
        // property id are set with AddString instead.
        object->AddString(VeskaOption(option), text, true);
    }

    // The derivation of the object as the walk hands it over.
    static Variables Derive(CPO_QV* object) {
        // The list is searched anew on each call, so objects placed since the last call are found.
        // Parts and options must be complete before the call, because the result is read right
        // after the derivation.
        CSearchLOList objects;
        objects.SearchKey(Host().Scene(), HOST_KEY_SCENE_OBJECT, 16);
        for (QvLong index = 0; index < objects.GetLOCount(); ++index) {
            if (objects.GetLO(index) != object) continue;
            zelvaro_init::DoErpAttributesVeska(objects, index, object->GetStringLocal(HOST_ID_ARTICLE, ""));
        }
        return ErpVariablesOf(object);
    }
};

TEST_F(VeskaAttributeTest, ALowboardHandsOverItsAttributesInTheirOrder) {
    CPO_QV* lowboard = Lowboard();
    lowboard->SetDim(1800.0, 450.0, 520.0);
    // BREITE comes from the sales width and not from SetDim: 1805 is expected although the object
    // is 1800 wide.
    lowboard->AddDouble(HOST_ID_SALES_WIDTH, 1805.0, true);
    lowboard->AddString(PID_COLOUR_CODE, "Eiche", true);
    SetOption(lowboard, 533, "L");
    SetOption(lowboard, 532, "Weiss");
    lowboard->AddString(PID_BRUSH_CUT_TEXT, "Buerste", true);
    // The same text is treated differently by option: Weiss is mapped to W01 for the grip strip
    // here, but option 532 hands it over unchanged.
    SetOption(lowboard, 592, "Weiss");
    lowboard->AddString(PID_MOUNTING_BASE_TYPE, "haengend", true);
    SetOption(lowboard, 536, "ja");
    SetOption(lowboard, 537, "Ladestation");
    // Just the first character is used, so "3.1" becomes SP3.
    SetOption(lowboard, 538, "3.1");
    SetOption(lowboard, 539, "Glas");  // the room divider's text is option 540 asked under the id of option 539
    SetOption(lowboard, 541, "Sound 5");
    SetOption(lowboard, 572, "LED");
    // This text turns FACHBODEN into HOLZ; a lowboard without it reports GLAS, as the bare
    // lowboard in the next test shows.
    lowboard->F_SS(FN_ZELVARO_BG_ZUSATZ_FUNKTION_S, "_Holzeinlegeboden");
    EXPECT_EQ(Derive(lowboard),
              (Variables{"OBERFLAECHE_DECKPLATTE=Eiche", "DECKPLATTE_MONTIERT=JA", "POSITION_SEITENBLENDE=L",
                         "OBERFLAECHE_SEITENBLENDE=Weiss", "KABELDURCHLASS_DECKPLATTE=Buerste",
                         "OBERFLAECHE_GRIFFLEISTE=W01", "AUFSTELLART=haengend", "KABELOEFFNUNG_DECKPLATTE=JA",
                         "LADRIX=Ladestation", "SUBWOOFER=SP3", "OBERFLAECHE_RAUMTEILER=Glas",
                         "SOUNDSYSTEM=Sound 5", "BREITE=1805.00", "HOEHE=520.00", "TIEFE=450.00",
                         "FACHBODEN=HOLZ", "LED=JA"}));
}

TEST_F(VeskaAttributeTest, ABareLowboardHandsOverOnlyWhatIsAlwaysThere) {
    CPO_QV* lowboard = Lowboard();
    // The width of 1200 has no effect because no sales width is set, so BREITE is E001, while
    // height and depth are taken from here.
    lowboard->SetDim(1200.0, 400.0, 500.0);
    EXPECT_EQ(Derive(lowboard),
              (Variables{"BREITE=E001", "HOEHE=500.00", "TIEFE=400.00", "FACHBODEN=GLAS"}));
}

TEST_F(VeskaAttributeTest, TheSetUpTypeNamesTheMappedBaseAndPlinthOnlyForExactBaseTypes) {
    struct Case {
        const char* base;
        const char* plinth;
        const char* expected;
    };
    // The two exact lower-case base types add the plinth, mapped where a row exists: edgefuss with
    // Weiss gives EF-W01. A capital letter or a trailing space makes the base count as another
    // type, which is handed over as it is and without the plinth.
    const Case cases[] = {
        {"edgefuss", "Weiss", "AUFSTELLART=EF-W01"},
        {"fuesse", "Rot", "AUFSTELLART=fuesse-Rot"},  // unlisted base and colour stay in the text
        {"Edgefuss", "Weiss", "AUFSTELLART=Edgefuss"},
        {"edgefuss ", "Weiss", "AUFSTELLART=edgefuss "},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        lowboard->AddString(PID_MOUNTING_BASE_TYPE, c.base, true);
        SetOption(lowboard, 506, c.plinth);
        EXPECT_EQ(Only(Derive(lowboard), {"AUFSTELLART"}), Variables{c.expected}) << c.base;
    }
}

TEST_F(VeskaAttributeTest, FrontsFollowTheModelsFrontVariant) {
    struct Case {
        const char* model;
        std::vector<std::pair<QvLong, const char*>> strings;
        std::vector<std::pair<int, const char*>> options;
        Variables expected;
    };
    // The model text selects the front variant. In V2-2 a KLS front takes option 528 before 530;
    // without a type the function falls back to KL and is reported for both fronts. In V2-1 the KL
    // front prefers 525 to 528. V9-2 and VL-1 have no front variant, so they report nothing even
    // though a type and a surface are set.
    const Case cases[] = {
        // One front: a typed front is reported once even when the model reports the front twice.
        {"V2-2", {{PID_FRONT_TYPE_1, "KLS"}}, {{528, "Eiche"}, {530, "Weiss"}},
         {"FUNKTION_FRONT_1=KLS", "OBERFLAECHE_FRONT_1=Eiche", "OBERFLAECHE_FRONT_2=Eiche"}},
        {"V2-2", {}, {{530, "Weiss"}},
         {"FUNKTION_FRONT_1=KL", "FUNKTION_FRONT_2=KL", "OBERFLAECHE_FRONT_1=Weiss", "OBERFLAECHE_FRONT_2=Weiss"}},
        {"V2-1", {}, {{525, "Eiche"}, {528, "Weiss"}}, {"FUNKTION_FRONT_1=KL", "OBERFLAECHE_FRONT_1=Eiche"}},
        // Two fronts of their own: types 5 and 4, surfaces 526 else 529 and 527 else 543.
        {"V4-2", {{7900792, "SK"}, {7900791, "KL"}}, {{529, "Eiche"}, {527, "Weiss"}, {543, "Rot"}},
         {"FUNKTION_FRONT_1=SK", "FUNKTION_FRONT_2=KL", "OBERFLAECHE_FRONT_1=Eiche", "OBERFLAECHE_FRONT_2=Weiss"}},
        // Two typed fronts: a "KLS" front takes option 528, another one option 525.
        {"V6-2", {{PID_FRONT_TYPE_2, "KLS"}, {PID_FRONT_TYPE_3, "KL"}}, {{525, "Eiche"}, {528, "Weiss"}},
         {"FUNKTION_FRONT_1=KLS", "FUNKTION_FRONT_2=KL", "OBERFLAECHE_FRONT_1=Weiss", "OBERFLAECHE_FRONT_2=Eiche"}},
        {"V9-2", {{PID_FRONT_TYPE_1, "KLS"}}, {{525, "Eiche"}}, {}},
        {"VL-1", {{PID_FRONT_TYPE_1, "KLS"}}, {{525, "Eiche"}}, {}},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard(c.model);
        for (const auto& [id, text] : c.strings) lowboard->AddString(id, text, true);
        // Kept apart from the strings above, because these numbers still have to pass through
        // SetOption to become property ids.
        for (const auto& [option, text] : c.options) SetOption(lowboard, option, text);
        EXPECT_EQ(Only(Derive(lowboard), {"FUNKTION_FRONT", "OBERFLAECHE_FRONT"}), c.expected) << c.model;
    }
}

TEST_F(VeskaAttributeTest, TheLastTvHolderOfTheSearchNamesTheHolder) {
    CPO_QV* lowboard = Lowboard();
    SetOption(lowboard, 535, "TV");
    SetOption(lowboard, 591, "Weiss");
    // Both holders hang below the same lowboard and the later one must win. The colour of option
    // 591 comes first, mapped from Weiss to W01, followed by the text for the model TVH-2.
    for (const char* model : {"TVH-1", "TVH-2"}) {
        CPO_QV* holder = KeyedPart(lowboard, klasse::TARVO_EIGENSCH_TVHALTER);
        holder->AddString(PID_TV_HOLDER_MODEL, model, true);
    }
    EXPECT_EQ(Only(Derive(lowboard), {"TVHALTER", "KABELOEFFNUNG"}),
              (Variables{"TVHALTER=W01, Halter 2", "KABELOEFFNUNG_DECKPLATTE=JA"}));

    // Option 535 alone is enough for the cable opening, but without a holder part below the
    // lowboard there is no TVHALTER.
    CPO_QV* without = Lowboard();
    SetOption(without, 535, "TV");
    EXPECT_EQ(Only(Derive(without), {"TVHALTER", "KABELOEFFNUNG"}), Variables{"KABELOEFFNUNG_DECKPLATTE=JA"});
}

TEST_F(VeskaAttributeTest, TheSubwooferIsSpAndTheFirstCharacterOfItsOption) {
    for (const auto& [option, expected] : {std::pair{"X", "SUBWOOFER=SPX"}, std::pair{"Sub 300", "SUBWOOFER=SPS"}}) {
        CPO_QV* lowboard = Lowboard();
        SetOption(lowboard, 538, option);
        EXPECT_EQ(Only(Derive(lowboard), {"SUBWOOFER"}), Variables{expected}) << option;
    }
}

TEST_F(VeskaAttributeTest, ATopPlateHandsOverItsOwnersColourItsItemsAndItsSize) {
    CPO_QV* lowboard = Lowboard();
    // The colour and the item rows belong to the lowboard, and the plate reads them through its
    // parent. Its size is its own, and here BREITE does come from SetDim, unlike on a lowboard.
    SetOption(lowboard, 630, "Weiss");
    // The rows stand in this order on purpose: kind 4 comes first, so POS_CA1 must precede
    // POS_CATV1.
    AppendRows(lowboard, "TOP_PROPERTIES", {{"4", "300"}, {"1", "900"}});
    CPO_QV* plate = VeskaObject("DPL-1", lowboard);
    plate->AddKey(PID_TOP_PLATE_TAG);
    plate->SetDim(1800.0, 460.0, 19.0);
    EXPECT_EQ(Derive(plate), (Variables{"OBERFLAECHE_DECKPLATTE=Weiss", "POS_CA1=300.00", "POS_CATV1=900.00",
                                        "BREITE=1800.00", "HOEHE=19.00", "TIEFE=460.00"}));
}

// Inner-drawer objects below one lowboard, the first without a chosen drawer; each with a member of its own.
class InnerDrawerTest : public VeskaAttributeTest {
protected:
    // Builds two levels, lowboard to drawer to member, and returns the members, since the
    // attributes are derived for them. The drawers are reached through the parent.
    std::vector<CPO_QV*> Members(CPO_QV* lowboard, int count) {
        std::vector<CPO_QV*> members;
        for (int i = 0; i < count; ++i) {
            CPO_QV* drawer = KeyedPart(lowboard, klasse::LUMBRA_EIGENSCH_INNENSCHUB);
            // Index 0 gets the value 0, so its member has no position of its own, yet the drawer
            // still counts when the others are placed.
            drawer->AddLong(PID_INNER_DRAWER, i == 0 ? 0 : 1, true);
            members.push_back(VeskaObject("IS-1", drawer));
        }
        return members;
    }
};

TEST_F(InnerDrawerTest, ThePositionCountsEveryListedInnerDrawer) {
    CPO_QV* three = Lowboard();
    const std::vector<CPO_QV*> ofThree = Members(three, 3);
    EXPECT_TRUE(Only(Derive(ofThree[0]), {"POS="}).empty());  // its drawer is not chosen
    // With three drawers the second is M. Had the unchosen first one been skipped, this would be
    // the first of two and no longer the middle.
    EXPECT_EQ(Only(Derive(ofThree[1]), {"POS="}), Variables{"POS=M"});
    EXPECT_EQ(Only(Derive(ofThree[2]), {"POS="}), Variables{"POS=R"});

    CPO_QV* four = Lowboard();
    EXPECT_EQ(Only(Derive(Members(four, 4)[2]), {"POS="}), Variables{"POS=MR"});

    // Positions are named for up to four drawers in these cases; with five, no member gets a POS,
    // chosen or not.
    CPO_QV* five = Lowboard();
    for (CPO_QV* member : Members(five, 5)) EXPECT_TRUE(Only(Derive(member), {"POS="}).empty());
}

TEST_F(InnerDrawerTest, AMemberReportsItsLowboardWidenedBySideGlazing) {
    struct Case {
        const char* glazing;
        const char* width;
    };
    // Each glazed side adds 5 mm to the lowboard's width: LR gives 1800 + 2 * 5 = 1810, L gives
    // 1805.
    for (const Case& c : {Case{"LR", "BREITE=1810.00"}, Case{"L", "BREITE=1805.00"}, Case{"", "BREITE=1800.00"}}) {
        CPO_QV* lowboard = Lowboard("V2-1");
        lowboard->SetDim(1800.0, 450.0, 500.0);
        SetOption(lowboard, 533, c.glazing);
        // The second of two drawers, which is chosen and therefore reports POS=R. The member has
        // no size set, so the expected dimensions can come from the lowboard alone.
        CPO_QV* member = Members(lowboard, 2)[1];
        Variables expected = {"KORPUS=V2-1"};
        if (*c.glazing != '\0') expected.push_back(std::string("SIDE_GLAZING=") + c.glazing);
        expected.insert(expected.end(), {"POS=R", c.width, "HOEHE=500.00", "TIEFE=450.00"});
        EXPECT_EQ(Derive(member), expected) << c.glazing;
    }
}

TEST_F(VeskaAttributeTest, TheAccessoryZu1933NamesItsProgram) {
    CPO_QV* lowboard = Lowboard();
    // The article selects this case. The accessory hands over its program text as MODEL and
    // nothing else, not even a size.
    CPO_QV* accessory = VeskaObject("ZU1933", lowboard);
    EXPECT_EQ(Derive(accessory), Variables{"MODEL=VESK"});
}

}  // namespace
}  // namespace atrivo::test
