// The LUMBRA components: the TV holder's placed block and the inner drawer by the element's fronts, the felt
// curtain at the element's initial width, the cable cuts, the grip groove spread over the planning group, and the
// connecting foot by set-up type, side panel and right neighbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace pipeline_test {

using namespace atrivo::test;
using nlohmann::json;

namespace {

// These four ids repeat the LUMB options in Katalog below and have to change together with them.
constexpr QvLong kK500 = 22500;
constexpr QvLong kK504 = 22504;
constexpr QvLong kK590 = 22590;
constexpr QvLong kK594 = 22594;
// The mark is read on the connecting foot, while the base type is set on the element that carries
// it.
constexpr QvLong kMarke = 7900739;
constexpr QvLong kBasistyp = 7900609;

// The felt rows are chosen by size: a width of 1200 falls into 0 to 1500 and gives AP-FILZ-S,
// while 1600 would fall into the second row. The holder's position text takes three steps: model
// POS names POS_M, whose text is "Mitte", and the prefix makes it "Position Mitte".
json Katalog() {
    return json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "LUMB": { "500": { "id": 22500, "default": "EICHE" }, "504": { "id": 22504 },
                         "590": { "id": 22590 }, "594": { "id": 22594 } } },
  "texts": { "zelvaro-global": { "txt_TVHALTERUNGPOS": "Position ", "POS_M": "Mitte" } },
  "rangeTables": { "LUMB-aufpreise": [
    { "row": "TvHalter", "ranges": [null, null], "value": "AP-TVH" },
    { "row": "Kabeldurchlass", "ranges": [null, null], "value": "AP-KD" },
    { "row": "Filzvorhang", "ranges": [[0, 1500], [0, 500]], "value": "AP-FILZ-S" },
    { "row": "Filzvorhang", "ranges": [[1501, 3000], [0, 500]], "value": "AP-FILZ-L" } ] },
  "models": { "LUMB": { "POS": { "assembly": { "FN_ZELVARO_TV_HALTER_POSITION_S": "POS_M" } } } },
  "switchConstants": {
    "CTP_ZELVARO_INNENSCHUB_KL_S": [ { "keys": ["SYSTEM", ""], "value": "IS-KL" } ],
    "CTP_ZELVARO_INNENSCHUB_SL_S": [ { "keys": ["SYSTEM", ""], "value": "IS-SL" } ] }
})");
}

class LumbraComponentsTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The initial size is stored as 1200 x 450 x 450 whatever dim says. A test that passes another
    // dim therefore gets an element that counts as resized, such as one 1600 wide or 400 deep.
    static CPO_QV* Korpus(QvPoint3 pos = {}, QvPoint3 dim = {1200, 450, 450}) {
        CPO_QV* e = Place(klasse::KORPUS).Dim(dim).At(pos).Body().Program("LUMB").Maker("zelvaro");
        e->F_SD(FN_ZELVARO_INIT_DX_D, 1200);
        e->F_SD(FN_ZELVARO_INIT_DY_D, 450);
        e->F_SD(FN_ZELVARO_INIT_DZ_D, 450);
        return e;
    }
    static void Front(CPO_QV* e, const std::string& suffix) {
        Place(klasse::VESKA_BG_FRONT, e).Dim({600, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, suffix);
    }
    static void Lauf(CPO_QV* obj) { Host().Dispatch(obj); }

    // Contact polygons come as pairs with the id first; in these tests that id is the class of the
    // part that made them.
    static bool HatPolygon(const CPO_QV* obj, QvLong id) {
        const auto polys = Host().ContactPolygons(obj);
        return std::any_of(polys.begin(), polys.end(), [id](const auto& p) { return p.first == id; });
    }

    // Two fallbacks keep the failures apart: "(kein)" means no child in the slot, "(leer)" a child
    // without a label. An empty result means that an empty label was really stored.
    static std::string Etikett(const CPO_QV* teil, QvLong first, QvLong second) {
        const CPO_QV* kind = ChildInSlot(teil, first, second);
        return kind != nullptr ? kind->GetStringLocal(HOST_ID_LABEL, "(leer)") : "(kein)";
    }

    // Works like Etikett but reads the temporary store, so a child can outlive its article and
    // then gives "(leer)".
    static std::string Artikel(const CPO_QV* teil, QvLong first, QvLong second) {
        const CPO_QV* kind = ChildInSlot(teil, first, second);
        return kind != nullptr ? kind->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(leer)") : "(kein)";
    }
};

TEST_F(LumbraComponentsTest, PlacedHolderBooksItsArticleUnlessADrawerFrontIsBelow) {
    struct Fall {
        const char* name;
        const char* front;
        const char* artikel;  // the holder's surcharge article
    };
    // The front below decides the booking alone. Over a drawer front there is no article, no
    // article label and no machining id, but the holder's own label and its key are set as over a
    // door.
    const Fall faelle[] = {{"above a door", "KL", "AP-TVH"}, {"above a drawer", "SL", "(kein)"}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Korpus();
        Front(e, f.front);
        CPO_QV* halter = Make(klasse::LUMBRA_EIGENSCH_TVHALTER, {300, 100, 50}, {450, 0, 400}, e);
        // State 1 marks a placed holder, in contrast to the 2 that the pass writes for a cable
        // opening.
        halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
        halter->AddString(PID_TV_HOLDER, "55 Zoll", true);
        halter->AddString(10501, "POS", true);
        Lauf(halter);
        EXPECT_EQ(Artikel(halter, 102, 12131), f.artikel) << f.name;
        EXPECT_EQ(Etikett(halter, 20, 12), "55 Zoll") << f.name;
        EXPECT_TRUE(halter->IfIsKey(PID_TV_HOLDER)) << f.name;
        if (std::string(f.front) == "SL") {
            EXPECT_EQ(Etikett(halter, 20, 11), "(kein)");
            EXPECT_EQ(halter->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, ""), "");
            continue;
        }
        EXPECT_EQ(Etikett(halter, 20, 11), "AP-TVH");
        CPO_QV* position = ChildInSlot(halter, 102, 12131);
        // The booking points to the element's GUID, not to that of the holder it hangs under.
        EXPECT_EQ(position->GetStringLocal(11580, ""), e->GetGUID());
        EXPECT_EQ(position->GetStringLocal(HOST_ID_PRINT_TEXT, ""), "Position Mitte");
        EXPECT_EQ(halter->F_GS(FN_ZELVARO_BEARBEITUNG_ID_S, ""), "BEARB_1");
    }
}

TEST_F(LumbraComponentsTest, PlacedHolderWithoutCatalogueRowStillLabelsAndBooksEmpty) {
    // Loads a catalogue with nothing but the manufacturer, so no surcharge row can match. The
    // expected empty strings, rather than "(kein)", show that both children are still made.
    LoadCatalogueJson(json::parse(R"({ "manufacturer": "zelvaro" })"));
    CPO_QV* e = Korpus();
    CPO_QV* halter = Make(klasse::LUMBRA_EIGENSCH_TVHALTER, {300, 100, 50}, {450, 0, 400}, e);
    halter->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Lauf(halter);
    EXPECT_EQ(Etikett(halter, 20, 11), "");
    EXPECT_EQ(Artikel(halter, 102, 12131), "");
}

TEST_F(LumbraComponentsTest, AHolderBelowAPlacedHolderBecomesACableOpeningMarkedTV) {
    CPO_QV* e = Korpus();
    CPO_QV* oben = Korpus({0, 0, 450});
    CPO_QV* obenHalter = Part(klasse::TARVO_EIGENSCH_TVHALTER, oben);
    // What matters is the placed holder in the element above, at z = 450. The lower holder starts
    // without any state of its own and gets 2 from the pass.
    obenHalter->AddLong(PID_TV_HOLDER_STATE, 1, true);
    Neighbours(e);
    CPO_QV* halter = Make(klasse::LUMBRA_EIGENSCH_TVHALTER, {300, 100, 50}, {450, 0, 0}, e);
    Lauf(halter);
    EXPECT_EQ(halter->GetLongLocal(PID_TV_HOLDER_STATE, 0), 2);
    // The label is the article of the Kabeldurchlass row with _TV appended; the article booked
    // below stays AP-KD without the suffix.
    EXPECT_EQ(Etikett(halter, 20, 11), "AP-KD_TV");
    EXPECT_EQ(Artikel(halter, 102, 12131), "AP-KD");
    // The second pass starts from the state 2 that the first one wrote and has to leave it there.
    Lauf(halter);
    EXPECT_EQ(halter->GetLongLocal(PID_TV_HOLDER_STATE, 0), 2) << "no alternation";
}

TEST_F(LumbraComponentsTest, InnerDrawerArticleFollowsTheFronts) {
    struct Fall {
        const char* name;
        std::vector<std::string> fronten;
        const char* etikett;
        const char* kl;
        const char* sl;
    };
    // One SL front is enough for the SL label. The articles are booked separately: SL in slot
    // 12132 when there is an SL front, KL in 12131 when there is another front or none at all. A
    // mixed element therefore books both, and an element without fronts books KL but gets no
    // contact polygon.
    const std::vector<Fall> faelle = {{"all SL", {"SL", "SL"}, "IS-SL", "(kein)", "IS-SL"},
                                      {"one SL, one other", {"SL", "KL"}, "IS-SL", "IS-KL", "IS-SL"},
                                      {"no fronts", {}, "IS-KL", "IS-KL", "(kein)"}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Korpus();
        for (const std::string& front : f.fronten) Front(e, front);
        CPO_QV* schub = Part(klasse::LUMBRA_EIGENSCH_INNENSCHUB, e);
        schub->AddLong(PID_INNER_DRAWER, 1, true);
        Lauf(schub);
        EXPECT_EQ(Etikett(schub, 1, 0), f.etikett) << f.name;
        EXPECT_EQ(Artikel(schub, 102, 12131), f.kl) << f.name;
        EXPECT_EQ(Artikel(schub, 102, 12132), f.sl) << f.name;
        EXPECT_EQ(HatPolygon(schub, klasse::LUMBRA_EIGENSCH_INNENSCHUB), !f.fronten.empty()) << f.name;
    }
}

TEST_F(LumbraComponentsTest, InnerDrawerOnADepthShortenedElementWithAHolderMakesNothing) {
    // The depth of 400 is below the initial 450, and the element also carries a placed holder.
    // Together they suppress label, article and polygon although the drawer is switched on and a
    // KL front is there.
    CPO_QV* e = Korpus({}, {1200, 400, 450});
    Front(e, "KL");
    Part(klasse::TARVO_EIGENSCH_TVHALTER, e)->AddLong(PID_TV_HOLDER_STATE, 1, true);
    CPO_QV* schub = Part(klasse::LUMBRA_EIGENSCH_INNENSCHUB, e);
    schub->AddLong(PID_INNER_DRAWER, 1, true);
    Lauf(schub);
    EXPECT_EQ(ChildInSlot(schub, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(schub, 102, 12131), nullptr);
    EXPECT_FALSE(HatPolygon(schub, klasse::LUMBRA_EIGENSCH_INNENSCHUB));
}

TEST_F(LumbraComponentsTest, SmallPropertiesLabelAndPriceWhileSwitchedOn) {
    struct Fall {
        const char* name;
        QvLong klasse;
        QvLong schalter;
        QvLong wert;
        double breite;  // the element's width
        const char* etikett;
        // The article's slot depends on the class: the felt curtain books in 92/0, the cable parts
        // in 102/12131.
        QvLong slot[2];
        const char* artikel;
    };
    // The widened felt case expects nothing although 1600 has a row of its own in the catalogue,
    // so it is the departure from the initial 1200 that stops it. For the cable parts, the bottom
    // opening at value 1 gets a label without an article, and the flap or drawer at value 2 gets
    // both.
    const Fall faelle[] = {
        {"felt at the initial width", klasse::LUMBRA_EIGENSCH_FILZVORHANG, PID_FELT_CURTAIN, 1, 1200, "AP-FILZ-S",
         {92, 0}, "AP-FILZ-S"},
        {"felt on a widened element", klasse::LUMBRA_EIGENSCH_FILZVORHANG, PID_FELT_CURTAIN, 1, 1600, "(kein)",
         {92, 0}, "(kein)"},
        {"felt off", klasse::LUMBRA_EIGENSCH_FILZVORHANG, PID_FELT_CURTAIN, 0, 1200, "(kein)", {92, 0}, "(kein)"},
        {"bottom cable opening", klasse::LUMBRA_EIGENSCH_KABELOEFFNUNG_BODEN, PID_LED_CABLE_CUT, 1, 1200, "AP-LQ-KB",
         {102, 12131}, "(kein)"},
        {"flap or drawer", klasse::LUMBRA_EIGENSCH_KLAPPE_SCHUBLADE, PID_LED_CABLE_CUT, 2, 1200, "AP-LQ-KB",
         {102, 12131}, "AP-LQ-KB"},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Korpus({}, {f.breite, 450, 450});
        CPO_QV* teil = Make(f.klasse, {300, 20, 400}, {}, e);
        teil->AddLong(f.schalter, f.wert, true);
        Lauf(teil);
        EXPECT_EQ(Etikett(teil, 1, 0), f.etikett) << f.name;
        EXPECT_EQ(Artikel(teil, f.slot[0], f.slot[1]), f.artikel) << f.name;
        // The extra checks are picked by the case's name, so renaming a case means changing the
        // comparison as well.
        if (std::string(f.name) == "flap or drawer") {
            EXPECT_EQ(ChildInSlot(teil, 102, 12131)->GetStringLocal(11580, ""), e->GetGUID());
        }
        if (std::string(f.name) == "felt at the initial width") {
            // The part was made 300 wide, so 1200 shows that the label takes the element's width.
            EXPECT_DOUBLE_EQ(ChildInSlot(teil, 1, 0)->GetDimX(), 1200.0);
        }
    }
}

TEST_F(LumbraComponentsTest, AFeltCurtainSwitchedOffLeavesTheOrderButKeepsItsChildren) {
    CPO_QV* e = Korpus();
    CPO_QV* filz = Make(klasse::LUMBRA_EIGENSCH_FILZVORHANG, {1200, 20, 400}, {}, e);
    filz->AddLong(PID_FELT_CURTAIN, 1, true);
    Lauf(filz);
    CPO_QV* position = ChildInSlot(filz, 92, 0);
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(Artikel(filz, 92, 0), "AP-FILZ-S");
    // The switch is deleted rather than set to 0, and the part then goes through a host event
    // instead of a plain dispatch.
    filz->DelLong(PID_FELT_CURTAIN);
    Host().RunEvent(filz);
    // Comparing pointers shows that the very same child is still in the slot, not a new one made
    // in its place.
    EXPECT_EQ(ChildInSlot(filz, 92, 0), position) << "the child stays";
    EXPECT_EQ(Artikel(filz, 92, 0), "(leer)") << "no article: the position is not ordered";
}

TEST_F(LumbraComponentsTest, GripGrooveWritesTheFinishAndSpreadsOverTheGroup) {
    CPO_QV* elemente[3];
    CPO_QV* fugen[3];
    for (int i = 0; i < 3; ++i) {
        elemente[i] = Korpus({1200.0 * i, 0, 0});
        fugen[i] = Part(klasse::LUMBRA_GRIFFFUGE, elemente[i]);
    }
    for (int i = 0; i < 3; ++i) {
        // Each element lists all three members, itself included, so the group can be read from
        // whichever one the pass starts at.
        for (CPO_QV* mitglied : elemente) WriteRow(elemente[i], "POGroup", mitglied->GetGUID(), {}, "LEFT");
    }
    // The first pass runs with no groove value set and still writes a finish to the element,
    // Spiegel and MS.
    Lauf(fugen[0]);
    EXPECT_EQ(elemente[0]->GetStringLocal(kK590, ""), "Spiegel");
    EXPECT_EQ(elemente[0]->GetStringLocal(kK594, ""), "MS");

    fugen[0]->AddLong(PID_GRIP_GROOVE, 1, true);
    // The counts are taken before the pass, because the checks concern the additional runs it
    // causes on the other two elements.
    const int vorher1 = BaseRuns(elemente[1]);
    const int vorher2 = BaseRuns(elemente[2]);
    Lauf(fugen[0]);
    // No test line sets this finish: EICHE is the default of option 500 in the catalogue.
    EXPECT_EQ(elemente[0]->GetStringLocal(kK590, ""), "EICHE");
    EXPECT_EQ(elemente[0]->GetStringLocal(kK594, ""), "GL");
    EXPECT_EQ(BaseRuns(elemente[1]) - vorher1, 1);
    EXPECT_EQ(BaseRuns(elemente[2]) - vorher2, 1);
    // The value was set on the first groove alone, so finding it on the third shows that the pass
    // carried it across the group.
    EXPECT_EQ(fugen[2]->GetLongLocal(PID_GRIP_GROOVE, 0), 1);
    EXPECT_EQ(elemente[2]->GetStringLocal(kK594, ""), "GL");

    // With the values already equal, the pass must not run the neighbours again. The count
    // therefore stays at 1 instead of rising to 2.
    Lauf(fugen[0]);
    EXPECT_EQ(BaseRuns(elemente[1]) - vorher1, 1) << "a second pass changes nothing";
}

TEST_F(LumbraComponentsTest, ConnectingFootIsMarkedWhileItsCauseHolds) {
    struct Fall {
        const char* name;
        const char* aufstellung;  // option 504 on the element
        const char* basistyp;     // the element's 7900609
        bool seitenblende;
        bool nachbar;
        bool markiert;
        bool box;
    };
    // A right side panel marks the foot by itself when the set-up is feet. A foot rail or edge
    // feet, given by the option or by the base type, needs a neighbour as well. The contact box
    // requires both the mark and a neighbour, so the first row is marked without a box and the
    // third has a neighbour but neither.
    const Fall faelle[] = {
        {"feet and right side panel, alone", "fuesse", "", true, false, true, false},
        {"feet and right side panel beside a neighbour", "fuesse", "", true, true, true, true},
        {"feet without side panel", "fuesse", "", false, true, false, false},
        {"foot rail option, neighbour", "Fussschiene", "", false, true, true, true},
        {"edge feet option, neighbour", "Edgefuss", "", false, true, true, true},
        {"foot rail base type, neighbour", "Fussschiene, Schwarz", "fussschiene", false, true, true, true},
        {"edge feet base type, neighbour", "", "edgefuss", false, true, true, true},
        {"foot rail, alone", "Fussschiene", "", false, false, false, false},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Korpus();
        e->AddString(kK504, f.aufstellung, true);
        e->AddString(kBasistyp, f.basistyp, true);
        if (f.nachbar) {
            Korpus({1200, 0, 0});
            // Called after the neighbour is placed, flush with the right edge at x = 1200, and
            // before the foot's pass that depends on it.
            Neighbours(e);
        }
        CPO_QV* fuss = Make(klasse::LUMBRA_EIGENSCH_VERBINDUNGSFUSS, {100, 420, 450}, {1150, 0, 0}, e);
        // The suffix goes on the foot itself, whereas set-up and base type are read from the
        // element.
        if (f.seitenblende) fuss->F_SS(FN_ZELVARO_SEITENBLENDE_R_SUFFIX_S, "_R");
        Lauf(fuss);
        EXPECT_EQ(fuss->GetLongLocal(kMarke, 0), f.markiert ? 1 : 0) << f.name;
        EXPECT_EQ(HatPolygon(fuss, klasse::LUMBRA_EIGENSCH_VERBINDUNGSFUSS), f.box) << f.name;
        if (!f.markiert) continue;
        // Both values change, since either one could keep the mark alive. The side panel suffix
        // stays on the foot, so the first two rows also show that a panel does not count without
        // the feet set-up.
        e->AddString(kK504, "rollen", true);
        e->AddString(kBasistyp, "rollen", true);
        Lauf(fuss);
        // Asks whether the entry exists, because a mark left behind with the value 0 would not be
        // enough.
        EXPECT_FALSE(fuss->ExistsLongLocal(kMarke)) << f.name << ": the mark goes with its cause";
    }
}

}  // namespace

}  // namespace pipeline_test
