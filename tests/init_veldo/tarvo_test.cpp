// The TARVO attributes: the special objects (stock articles, top-plate pieces, the large variant, foot frames,
// drawer-insert members, LED profiles) and the main attributes of lowboards, wall units, top units, fitting inserts
// and top-plate parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/ProductClassIds.h"
#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "host/QvMcDLL.h"
#include "init_veldo/VeldoFixture.h"

namespace atrivo::test {
namespace {

using namespace zelvaro_init;

// Builds small furniture scenes on the fixture's host, runs the TARVO attribute code on them and
// compares the variables written, as NAME=value strings. Tarvo() puts a single element into a
// search list, starts at index 0 and reads the result back from that element, so owners,
// neighbours, tables and properties must be in place before it is called. Whole-list comparisons
// fix the order of the attributes as well as their values, while Wert() looks at one name and
// gives "(none)" where the tests expect no entry. The test of the special objects uses
// DoERPConfig() instead, which fills several elements in one run.
Variables Tarvo(CPO_QV* obj, const std::string& article) {
    CSearchLOList objects;
    objects.Append(obj);
    QvLong index = 0;
    DoErpAttributesTarvo(objects, index, article);
    return VariablesOf(obj);
}

class TarvoTest : public VeldoTarvoTest {
protected:
    // A TARVO lowboard (a lowboard master) with the article.
    static CPO_QV* Lowboard(const std::string& article = "TQ-1") {
        CPO_QV* lowboard = Object("TARVO", article);
        // Width, depth and height, in that order. Later expectations rest on them: BREITE=2000.00,
        // TIEFE=450, and a HOEHE of 520 or, less a 20 mm plinth, 500.
        lowboard->SetDim(2000, 450, 520);
        lowboard->AddKey(PID_LOWBOARD_MASTER);
        lowboard->AddKey(PID_TARVO_LOWBOARD);
        return lowboard;
    }
    // A property object of the class below the element.
    static CPO_QV* Property(CPO_QV* element, QvLong classId) {
        // The property object gets no article; the class id added as a key is what marks its kind.
        CPO_QV* p = Teil(element);
        p->AddKey(classId);
        return p;
    }
};

// Option 501 supplies the decor colour and option 502 the textile colour, and both are set in
// every case. Article, raster and front types therefore decide alone which of the two is reported
// and under which name.
TEST_F(TarvoTest, FrontColoursOfTextileAndDecorFronts) {
    struct Case {
        const char* what;
        const char* article;
        double raster;
        std::vector<std::string> frontTypes;  // middle, left, right
        Variables expected;
    };
    // With TQ-1 only the 2000 raster yields both colours, while 1500 leaves the textile one. For
    // TQ-K4 each front type counts by its slot: {"KLS", "KL", "KLS"} gives textile entries for
    // middle and right, and the plain flap on the left brings in FRONTFARBE after them.
    const Case cases[] = {
        {"a textile front in the 2000 raster is a decor front as well", "TQ-1", 2000.0, {},
         {"FRONTFARBE=Eiche", "STOFFFRONTFARBE=Grau"}},
        {"the textile-only lowboard", "TQ8108", 2000.0, {}, {"STOFFFRONTFARBE=Grau"}},
        {"another raster", "TQ-1", 1500.0, {}, {"STOFFFRONTFARBE=Grau"}},
        {"single fronts: a textile flap on the left", "TQ-K4", 2000.0, {"", "KLS", ""}, {"STOFFFRONTFARBE_LI=Grau"}},
        {"single fronts: textile flaps and a plain flap", "TQ-K4", 2000.0, {"KLS", "KL", "KLS"},
         {"STOFFFRONTFARBE_MI=Grau", "STOFFFRONTFARBE_RE=Grau", "FRONTFARBE=Eiche"}},
    };
    // The names are compared whole, up to the equals sign, because STOFFFRONTFARBE is also the
    // beginning of the three names with a side. A prefix test could not tell them apart.
    const std::vector<std::string> keys = {"FRONTFARBE", "STOFFFRONTFARBE", "STOFFFRONTFARBE_MI",
                                           "STOFFFRONTFARBE_LI", "STOFFFRONTFARBE_RE"};
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard(c.article);
        lowboard->AddString(HOST_ID_FRONT_CODE, "FF", true);
        lowboard->AddDouble(HOST_ID_RASTER_WIDTH, c.raster, true);
        lowboard->AddString(Option(501), "Eiche", true);
        lowboard->AddString(Option(502), "Grau", true);
        const QvLong types[] = {PID_FRONT_TYPE_1, PID_FRONT_TYPE_2, PID_FRONT_TYPE_3};
        // An empty frontTypes list leaves the three properties unset, which differs from the empty
        // strings of the TQ-K4 case with one textile flap.
        for (std::size_t i = 0; i < c.frontTypes.size(); ++i) lowboard->AddString(types[i], c.frontTypes[i], true);
        Variables fronts;
        // The filter keeps the order in which the attributes were written, so the comparison below
        // also checks that order.
        for (const std::string& v : Tarvo(lowboard, c.article)) {
            if (std::find(keys.begin(), keys.end(), v.substr(0, v.find('='))) != keys.end()) fronts.push_back(v);
        }
        EXPECT_EQ(fronts, c.expected) << c.what;
    }
}

TEST_F(TarvoTest, AWallUnitWithoutSpecialFrontNamesItsBackWallAndNoFrontFunction) {
    CPO_QV* top = Object("TARVO", "TQ-1");
    // The front type is set on the owner and not on the wall unit, so the "DT" expected in the
    // decor round has to come from above the element.
    top->AddString(HOST_ID_FRONT_TYPE, "DT", true);
    for (bool decor : {false, true}) {
        CPO_QV* wall = Teil(top, "TQ-W");
        wall->AddKey(PID_TARVO_WALL_UNIT);
        wall->AddString(Option(509), "Weiss", true);
        // This flag switches between the two outcomes: without it the back wall colour of option
        // 509 is reported and no front function, with it the reverse.
        if (decor) wall->F_SL(FN_ZELVARO_KORPUS_MIT_DEKORFRONT_L, 1);
        const Variables v = Tarvo(wall, "TQ-W");
        EXPECT_EQ(Wert(v, "RUECKWANDFARBE"), decor ? "(none)" : "Weiss");
        EXPECT_EQ(Wert(v, "FRONTFUNKTION"), decor ? "DT" : "(none)");
    }
}

// Hinge side L and both carcass flags are the same in every case, so only the function and the
// flap vary. The hinge side is appended to a plain "DT", not to "SL" or to "DT-LR", which already
// names its sides. A flap hinged at "O" adds a further "-O", as in DT-L-O; "U" adds nothing, and
// an empty function gives no attribute.
TEST_F(TarvoTest, TheFrontFunctionNamesHingeAndChangeableFlap) {
    struct Case {
        const char* funktion;
        const char* flap;
        const char* expected;
    };
    const Case cases[] = {{"SL", "O", "SL"}, {"DT-LR", "O", "DT-LR"}, {"DT", "U", "DT-L"}, {"DT", "O", "DT-L-O"},
                          {"", "O", "(none)"}};
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        lowboard->AddString(HOST_ID_FRONT_TYPE, c.funktion, true);
        lowboard->F_SL(FN_ZELVARO_DREHTUERKORPUS_L, 1);
        lowboard->F_SL(FN_ZELVARO_KLAPPENKORPUS_WECHSELBAR_L, 1);
        lowboard->AddString(PID_HINGE_SIDE, "L", true);
        lowboard->AddString(PID_FLAP_HINGE, c.flap, true);
        EXPECT_EQ(Wert(Tarvo(lowboard, "TQ-1"), "FRONTFUNKTION"), c.expected) << c.funktion << c.flap;
    }
}

TEST_F(TarvoTest, EquipmentOfTheGroup) {
    struct Case {
        const char* what;
        int openings;
        const char* hint;
        bool soundObject;
        const char* sides;
        const char* subwoofer;
        const char* sound;
        const char* connect;
    };
    // The subwoofer model is reported for exactly one open opening; none and two both give
    // "(none)". The hint "NACH_WAHL" sends the search to the sound-system property and yields
    // nothing if there is none, whereas any other hint, such as SB-HINT, is passed on unchanged.
    const Case cases[] = {
        {"one opening, sound of choice", 1, "NACH_WAHL", true, "LR", "SW-10", "SB-9", "L"},
        {"two openings, sound of choice without object", 2, "NACH_WAHL", false, "R", "(none)", "(none)", "R"},
        {"a sound hint as it is", 0, "SB-HINT", false, "", "(none)", "SB-HINT", "(none)"},
    };
    for (const Case& c : cases) {
        CPO_QV* lowboard = Lowboard();
        for (int i = 0; i < c.openings; ++i) {
            CPO_QV* opening = Property(lowboard, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG);
            opening->AddLong(PID_SUBWOOFER_OPENING, 1, true);
            // The model is an assembly value stored under the property id written as text, not a
            // property on the opening itself.
            Host().SetAssemblyValue(opening, std::to_string(PID_SUBWOOFER_MODEL), "SW-10");
        }
        // It carries a model but no opening value. Were it counted, the first case would have two
        // openings and lose its SW-10.
        CPO_QV* closed = Property(lowboard, CLASS_TARVO_EIGENSCH_SUBWOOFEROEFFNUNG);  // not open: not counted
        Host().SetAssemblyValue(closed, std::to_string(PID_SUBWOOFER_MODEL), "SW-20");
        lowboard->F_SS(FN_ZELVARO_HINWEIS_SOUND_S, c.hint);
        if (c.soundObject) Property(lowboard, CLASS_EIGENSCH_SOUNDSYSTEM)->AddString(PID_SOUND_SYSTEM, "SB-9", true);
        if (*c.sides != '\0') {
            CPO_QV* unit = Object("TARVO", "TQ-1");
            unit->AddKey(CLASS_TARVO_AUFSATZELEMENT);
            unit->AddLong(PID_LIRVAN_696, 1, true);
            // Several visible sides are joined with "#" in the top unit's value, and the attribute
            // drops the separator: "L#R" is expected as CONNECTAUFSATZ=LR, a single "R" as it is.
            unit->F_SS(FN_ZELVARO_AUFSATZELEMENT_SICHTSEITEN_S, std::string(c.sides) == "LR" ? "L#R" : c.sides);
            // The top unit reaches the lowboard through the table of upper neighbours, by GUID.
            // The numbers 0 and 2000 match the lowboard's width. With empty sides no row is
            // written and the attribute is missing.
            WriteRow(lowboard, Nachbarn_oben, unit->GetGUID(), {0.0, 2000.0});
        }
        const Variables v = Tarvo(lowboard, "TQ-1");
        EXPECT_EQ(Wert(v, "SUBWOOFEROEFFNUNG"), c.subwoofer) << c.what;
        EXPECT_EQ(Wert(v, "SOUNDSYSTEM"), c.sound) << c.what;
        EXPECT_EQ(Wert(v, "CONNECTAUFSATZ"), c.connect) << c.what;
    }
    CPO_QV* lowboard = Lowboard();
    Property(lowboard, CLASS_EIGENSCH_SOUNDSYSTEM)->AddString(HOST_ID_PART_ARTICLE_CODE, "SP-1", true);
    lowboard->F_SS(FN_ZELVARO_HINWEIS_SOUND_S, "NACH_WAHL");
    EXPECT_EQ(Wert(Tarvo(lowboard, "TQ-1"), "SOUNDSYSTEM"), "SP-1") << "the part's article without sound system";
}

TEST_F(TarvoTest, TheMainAttributesOfALowboardInTheirOrder) {
    CPO_QV* lowboard = Lowboard();
    // Standing on the floor matters for the height: the plinth of 20 is taken off the 520 of the
    // element, which gives HOEHE=500.
    lowboard->SetPos(0, 0, 0);
    lowboard->AddString(PID_ERP_NOTE_844, "FB-2", true);
    lowboard->AddString(Option(500), "Weiss", true);
    lowboard->AddString(Option(506), "Schwarz", true);
    lowboard->AddString(Option(568), "AE-1", true);
    lowboard->AddString(Option(579), "KB-L", true);
    lowboard->AddString(Option(580), "KB-R", true);
    lowboard->AddString(PID_BASE_TYPE, "fuesse", true);
    lowboard->AddString(PID_TOP_PLATE_MOUNTED, "JA", true);
    lowboard->AddLong(PID_GLASS_TOP_PLATE, 1, true);
    lowboard->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 20.0);
    // A decoy: the expected KORPUS ZUORDNUNG is 1, the number from the collected order, and not
    // this 9.
    lowboard->F_SS(FN_ZELVARO_POSITION_HAUPTOBJEKT_S, "9");
    Property(lowboard, CLASS_TARVO_EIGENSCH_KABELKANAL)->AddLong(PID_CABLE_DUCT_PRESENT, 1, true);
    Property(lowboard, CLASS_TARVO_EIGENSCH_KABELKANAL)->AddLong(PID_CABLE_DUCT_PRESENT, 2, true);
    // Two property objects, one per side, are merged into the single attribute LADRIX=LR.
    for (const char* position : {"L", "R"}) {
        CPO_QV* ladrix = Property(lowboard, CLASS_TARVO_EIGENSCH_LADRIX);
        ladrix->AddLong(PID_LADRIX_PRESENT, 1, true);
        Host().SetAssemblyValue(ladrix, FN_ZELVARO_LADRIX_POSITION_S, position);
    }
    CPO_QV* opening = Property(lowboard, CLASS_TARVO_EIGENSCH_TVHALTER);
    opening->AddLong(PID_TV_HOLDER_STATE, 2, true);
    // Only this second object has a model, so TVHALTERUNG=VESA600 must be found although an object
    // of the same class in another state comes before it.
    CPO_QV* holder = Property(lowboard, CLASS_TARVO_EIGENSCH_TVHALTER);
    holder->AddLong(PID_TV_HOLDER_STATE, 1, true);
    holder->AddString(PID_TV_HOLDER_MODEL, "VESA600", true);
    // The order has to be collected after the lowboard exists and before the attributes are made,
    // since its position number is taken from there.
    Host().CollectOrder();
    // The foot colour is appended as a code, Schwarz becoming S02 in fuesse-S02. Width has two
    // decimals while height and depth appear without them, and KB_RE precedes KB_LI although the
    // left option was set first.
    EXPECT_EQ(Tarvo(lowboard, "TQ-1"),
              (Variables{"FACHBODEN=FB-2", "KORPUS ZUORDNUNG=1", "KORPUSFARBE=Weiss", "KABELKANAL=JA",
                         "AUFSTELLART=fuesse-S02", "ANBAUELEMENT=JA", "LADRIX=LR", "TVHALTERUNG=VESA600",
                         "KABELOEFFNUNG_OBEN=CAO", "DECKPLATTE_MONTIERT=JA", "DECKPLATTE_GLAS=JA", "BREITE=2000.00",
                         "HOEHE=500", "TIEFE=450", "KB_RE=KB-R", "KB_LI=KB-L"}));
}

TEST_F(TarvoTest, SetUpTypeAndSizesOfInsertsAndTopUnits) {
    CPO_QV* wallHung = Lowboard();
    // The mounting info takes precedence over the base type: "fuesse" is set as well, yet WHSTW is
    // the expected set-up type.
    wallHung->AddString(PID_LED_MOUNTING_INFO, "WHSTW", true);
    wallHung->AddString(PID_BASE_TYPE, "fuesse", true);
    wallHung->SetPos(0, 0, 300);
    wallHung->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 20.0);
    const Variables hung = Tarvo(wallHung, "TQ-1");
    EXPECT_EQ(Wert(hung, "AUFSTELLART"), "WHSTW");
    EXPECT_EQ(Wert(hung, "HOEHE"), "520") << "no plinth above the floor";

    CPO_QV* standing = Lowboard();
    standing->AddString(Option(504), "ST", true);
    EXPECT_EQ(Wert(Tarvo(standing, "TQ-1"), "AUFSTELLART"), "ST");

    CPO_QV* insert = Teil(Lowboard(), "TQ-1");
    insert->AddKey(PID_FITTING_INSERT);
    insert->F_SD(FN_ZELVARO_KORPUS_SOCKELHOEHE_D, 20.0);
    // An insert takes its sizes from the surcharge dimensions 1, 2 and 3 as width, depth and
    // height. Width keeps two decimals (612.50) while a whole height is written as 410, and the
    // plinth of 20 set above is not deducted.
    insert->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 612.5);
    insert->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_2, 380.25);
    insert->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_3, 410.0);
    const Variables v = Tarvo(insert, "TQ-1");
    EXPECT_EQ(Wert(v, "BREITE"), "612.50");
    EXPECT_EQ(Wert(v, "HOEHE"), "410");
    EXPECT_EQ(Wert(v, "TIEFE"), "380.25");

    CPO_QV* unit = Lowboard();
    unit->AddKey(CLASS_TARVO_AUFSATZELEMENT);
    // Options 500 and 607 both supply KORPUSFARBE; for a top unit the value of 607 has to win.
    unit->AddString(Option(500), "Weiss", true);
    unit->AddString(Option(607), "Eiche", true);
    unit->F_SS(FN_ZELVARO_MODUL1_ID_S, "USB");
    // Module 2 is left out on purpose of the numbering: the slot keeps the number of its module,
    // so HDMI stays in SLOT3 and SLOT2 is missing instead of the modules moving up.
    unit->F_SS(FN_ZELVARO_MODUL3_ID_S, "HDMI");
    const Variables u = Tarvo(unit, "TQ-1");
    EXPECT_EQ(Wert(u, "KORPUSFARBE"), "Eiche") << "the top unit's colour written last";
    EXPECT_EQ(Wert(u, "SLOT1"), "SLOT_USB");
    EXPECT_EQ(Wert(u, "SLOT2"), "(none)");
    EXPECT_EQ(Wert(u, "SLOT3"), "SLOT_HDMI");
}

// Adds the lowboard's machining table, which the two tests below read in different ways: an
// ordinary piece matches its GUID and gets rounded positions, a tagged part of the main block
// takes each column as written.
class TarvoTopPlateTest : public TarvoTest {
protected:
    // The lowboard's machinings of a top-plate piece: description, id and position per column from column 1 on.
    static void Machinings(CPO_QV* lowboard, const std::string& guid) {
        CQxStringDataTable* t = lowboard->GetTableContainer()->GetTablePointer("BearbeitungInfo");
        // The first cell holds the GUID of the piece that the machinings belong to; the machinings
        // themselves begin in column 1.
        t->Set(0, 0, guid);
        // The id decides the kind, not the description: "Kabel 2" with BEARB_2 counts as CATV like
        // the TV entry, and "Buerste" with BEARB_4 as CA. The positions "0" and "x" test values
        // that are not usable lengths.
        const std::vector<std::vector<std::string>> columns = {
            {"TV", "BEARB_1", "400.456"}, {"Kabel", "BEARB_4", "0"}, {"Lade", "BEARB_3", "1200"},
            {"Buerste", "BEARB_4", "x"}, {"Kabel 2", "BEARB_2", "1500"}};
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // The table is addressed by column first and row second, so each inner list fills one
            // column downwards.
            for (std::size_t r = 0; r < 3; ++r) t->Set(static_cast<QvLong>(c + 1), static_cast<QvLong>(r), columns[c][r]);
        }
    }
};

TEST_F(TarvoTopPlateTest, APieceGetsTheMachiningsOfItsOwnGuidRounded) {
    for (bool own : {true, false}) {
        CPO_QV* lowboard = Lowboard();
        CPO_QV* piece = Teil(lowboard, "TQ-GL");
        piece->SetDim(1200, 450, 19);
        piece->AddString(Option(520), "Weiss", true);
        piece->AddString(PID_TOP_PLATE_MOUNTED, "JA", true);
        Machinings(lowboard, own ? piece->GetGUID() : "{another piece}");
        // 400.456 is rounded to 400.46 and whole numbers gain two decimals. The two BEARB_4
        // columns, at "0" and "x", leave no entry, and with a foreign GUID the whole list is
        // empty.
        const Variables machinings = own ? Variables{"POS_CATV1=400.46", "POS_WLC1=1200.00", "POS_CATV2=1500.00"}
                                         : Variables{};
        // The machinings stand between the surface and the sizes. A piece reports its height with
        // two decimals, unlike the lowboard.
        Variables expected = {"OBERFLAECHE_DECKPLATTE=Weiss"};
        expected.insert(expected.end(), machinings.begin(), machinings.end());
        for (const char* rest : {"BREITE=1200.00", "HOEHE=19.00", "TIEFE=450.00", "DECKPLATTE_MONTIERT=JA"}) {
            expected.push_back(rest);
        }
        EXPECT_EQ(Tarvo(piece, "TQ-GL"), expected) << own;
    }
}

TEST_F(TarvoTopPlateTest, ATopPlatePartOfTheMainBlockGetsEveryMachiningAsWritten) {
    CPO_QV* lowboard = Lowboard();
    CPO_QV* part = Teil(lowboard, "TQ-1");
    part->AddKey(PID_TOP_PLATE_TAG);
    // The GUID matches neither the part nor the lowboard, which shows that it is not compared for
    // a tagged part. Even "0" and "x" then come through, numbered as CA1 and CA2.
    Machinings(lowboard, "{another piece}");
    Variables machinings;
    for (const std::string& v : Tarvo(part, "TQ-1")) {
        if (v.rfind("POS_", 0) == 0) machinings.push_back(v);
    }
    EXPECT_EQ(machinings, (Variables{"POS_CATV1=400.456", "POS_CA1=0", "POS_WLC1=1200", "POS_CA2=x",
                                     "POS_CATV2=1500"}));
}

TEST_F(TarvoTest, TheLargeVariantOnlyWithItsProjectorElement) {
    for (QvLong projector : {0, 1}) {
        CPO_QV* txl = Object("TARVO", "TXL");
        txl->SetDim(1800, 500, 700);
        txl->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, projector);
        txl->AddString(Option(500), "Weiss", true);
        txl->AddString(Option(632), "KL", true);
        txl->AddString(Option(637), "Eiche", true);
        txl->AddString(Option(506), "Weiss", true);
        txl->AddString(PID_BASE_TYPE, "edgefuss", true);
        // An empty text must not produce an attribute; nothing for it appears in the expected
        // list.
        txl->AddString(PID_LADRIX_POSITION_TEXT, "", true);
        txl->F_SS(FN_ZELVARO_TXL_SUBWOOFER_ELEMENT_RECHTS_S, "SWO-R");
        const Variables expected =
            projector == 1 ? Variables{"FARBE_KORPUS=Weiss", "FUNKTION_FRONT_LINKS=KL", "FARBE_FRONT_RECHTS=Eiche",
                                       "AUFSTELLART=edgefuss-W01", "SWO_RECHTS=SWO-R", "BREITE=1800.00",
                                       "TIEFE=500.00", "HOEHE=500.00"}
                           : Variables{};
        // Without the projector element the result is an empty list, not merely a shorter one,
        // although each property is set in both rounds.
        EXPECT_EQ(Tarvo(txl, "TXL"), expected) << projector;
    }
}

TEST_F(TarvoTest, StockArticlesReportColourAndModelOfTheirFurniture) {
    CPO_QV* lowboard = Lowboard("TQ-1");
    lowboard->AddString(Option(591), "Weiss", true);
    // The stock article has no colour of its own. Its FARBE comes from option 591 of the lowboard,
    // turned from Weiss into W01, and its Modell is the lowboard's article.
    CPO_QV* stock = Teil(lowboard, "TQ9001");
    const Variables v = Tarvo(stock, "TQ9001");
    EXPECT_EQ(Wert(v, "FARBE"), "W01");
    EXPECT_EQ(Wert(v, "Modell"), "TQ-1");
}

// Foot frames, drawer-insert members and LED profiles of TARVO report their own attributes and no main ones.
TEST_F(TarvoTest, SpecialObjectsReportTheirOwnAttributesAlone) {
    CPO_QV* lowboard = Lowboard();
    Spalte(lowboard, "POGroup", 3, {"JA"});
    CPO_QV* frame = Teil(lowboard, "FG-1");
    frame->AddKey(PID_FOOT_FRAME);
    frame->AddString(Option(506), "Weiss", true);
    CPO_QV* insert = Teil(lowboard);
    insert->AddKey(CLASS_SCHUBLADENEINSATZ);
    // One column of the insert's table describes the member. The member itself only has the
    // article SLE01, so its model LQ-60 and the sizes 600 and 400 must be read from its owner.
    Spalte(insert, "SLEGroup", 0, {"LQ-60", "600", "400", "GLAS", "1", "HE03", "F-1"});
    CPO_QV* member = Teil(insert, "SLE01");
    CPO_QV* profile = Teil(lowboard, "LED-E01");
    profile->AddKey(PID_LED_PROFILE);
    profile->AddDoubleTemp(HOST_ID_SURCHARGE_DIM_1, 900.0);
    // One run over the whole scene fills all three objects, so everything has to be planned before
    // it.
    DoERPConfig();
    EXPECT_EQ(VariablesOf(frame), Variables{"COLOR=W01"});
    EXPECT_EQ(VariablesOf(member), (Variables{"MODELL=LQ-60", "BREITE=600.00", "TIEFE=400.00", "HOEHE=100"}));
    EXPECT_EQ(VariablesOf(profile), Variables{"PROFIL_LAENGE=900.00"});
}

// During order production the position table names the lowboard ("3*TQ-1"): the number is its position.
TEST_F(TarvoTest, ALowboardReportsItsPositionNumberDuringProduction) {
    CPO_QV* lowboard = Lowboard();
    CQxStringDataTable* positions = GetVarGlobalTableContainer()->GetOrCreateTable(20002);
    // Column 0 finds the element by GUID and column 2 holds its position number.
    positions->Set(0, 0, lowboard->GetGUID());
    positions->Set(2, 0, "3");
    positions->Set(3, 0, "00");
    const Variables v = Tarvo(lowboard, "TQ-1");
    // The table lives in a global container and not on the lowboard. It is removed before the
    // check so that later runs do not find a production still in progress; the variables have
    // already been copied.
    GetVarGlobalTableContainer()->RemoveTable(20002);
    EXPECT_EQ(Wert(v, "KORPUS ZUORDNUNG"), "3");
}

}  // namespace
}  // namespace atrivo::test
