// The stands and racks: the sound adapter's extra height by program and type, the article suffixes of the QELTA and
// KRELL stands, the ZANTO design glass and its TV holders, the PLOMI stand's holders, the VOMP carcass's set-up
// height and charging option, the rack's cable duct, and surcharge children that book nothing once their condition
// ends.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/stands/StaenderKatalog.h"
#include "tests/support/ClassIds.h"
#include "tests/support/Scene.h"

namespace staender_test {

using namespace atrivo::test;

namespace {

// Key of the local string by which the tests tell what a child shows: a model such as "VX1011", a
// set-up type such as "WH40" or a duct article.
constexpr QvLong kLabel = 1000;

// Fixture for scenes around a single stand, carcass or rack. A test places the object, writes its
// options, raises an event on it and then reads back what the evaluation left on the object and in
// its child slots.
class StaenderTest : public MakerSceneTest {
protected:
    // The base set-up comes first and the shared catalogue is loaded after it. A test that needs
    // other catalogue data loads its own copy once this has run.
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The default model "M" is the stem to which the suffix tests expect an ending, as in "M-EI".
    static CPO_QV* Staender(QvLong klasse, const std::string& programm, const std::string& modell = "M") {
        return Place(klasse).Dim({1000, 400, 600}).Program(programm).String(HOST_ID_ARTICLE, modell);
    }
    // "(no child)" keeps an empty slot apart from a child without a label, which gives "".
    static std::string Label(const CPO_QV* parent, QvLong first, QvLong second) {
        const CPO_QV* kind = ChildInSlot(parent, first, second);
        return kind != nullptr ? kind->GetStringLocal(kLabel, "") : "(no child)";
    }
    // The article a surcharge position books in the latest evaluation ("" when it books nothing).
    static std::string Bucht(const CPO_QV* parent, QvLong first, QvLong second) {
        // The difference between "(no child)" and "" matters here: the tests in which a condition
        // ends expect "", which proves that the position is still there and only its booking is
        // gone. The value is read from the temporary strings, not from the stored ones that Label
        // reads.
        const CPO_QV* kind = ChildInSlot(parent, first, second);
        return kind != nullptr ? kind->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "") : "(no child)";
    }
};

TEST_F(StaenderTest, TheSoundAdapterRaisesItsStandByProgramAndType) {
    struct Fall {
        QvLong klasse;
        const char* programm;
        const char* typ;
        double hoehe;
    };
    // The same type gives different heights by program: ADSB6 adds 20 on QELTA but 120 on KRELL,
    // and ADSB5 adds 0 and 70. ADSB9 adds no height, yet it is still expected to get its label and
    // its surcharge; only the empty type goes without children.
    for (const Fall& f : {Fall{klasse::QELTA_PO_STAND, "QELTA", "ADSB6", 20.0},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", "ADSB6", 120.0},
                          Fall{klasse::QELTA_PO_STAND, "QELTA", "ADSB5", 0.0},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", "ADSB5", 70.0},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", "ADSB9", 0.0},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", "", 0.0}}) {
        SCOPED_TRACE(std::string(f.programm) + " " + f.typ);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* staender = Staender(f.klasse, f.programm);
        // 99 is none of the expected heights, so the rows that expect 0 prove that the evaluation
        // wrote the 0 and did not merely leave the feature alone. The default of -1 on reading
        // shows up a missing feature in the same way.
        staender->F_SD(FN_ZELVARO_ADDITIONAL_DZ_D, 99.0);
        CPO_QV* adapter = Place(klasse::QELTA_PO_SOUNDADAPTER, staender).Dim({600, 100, 60});
        if (*f.typ != '\0') adapter->AddString(PID_SOUND_ADAPTER, f.typ, true);
        // The event is raised on the adapter, while the height is read from the stand it was
        // placed under.
        Host().RunEvent(adapter);
        EXPECT_DOUBLE_EQ(staender->F_GD(FN_ZELVARO_ADDITIONAL_DZ_D, -1.0), f.hoehe);
        // Expected for the empty type too, where the test never wrote the string: the key does not
        // depend on a chosen type.
        EXPECT_TRUE(adapter->IfIsKey(PID_SOUND_ADAPTER));
        if (*f.typ == '\0') {
            EXPECT_EQ(ChildInSlot(adapter, 10, 100), nullptr);
            EXPECT_EQ(ChildInSlot(adapter, 1, 0), nullptr);
        } else {
            EXPECT_EQ(Label(adapter, 10, 100), f.typ);
            EXPECT_EQ(Bucht(adapter, 1, 0), f.typ);
            // The surcharge carries the adapter's own width of 600, not the stand's 1000.
            EXPECT_EQ(ChildInSlot(adapter, 1, 0)->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, 0.0), 600.0);
        }
    }
}

// An adapter whose type is taken away keeps its surcharge child, which books nothing any more.
TEST_F(StaenderTest, AnAdapterWithoutTypeBooksNothing) {
    CPO_QV* staender = Staender(klasse::QELTA_PO_STAND, "QELTA");
    CPO_QV* adapter = Place(klasse::QELTA_PO_SOUNDADAPTER, staender).Dim({600, 100, 60}).String(PID_SOUND_ADAPTER, "ADSB6");
    Host().RunEvent(adapter);
    // Without this booking first, the empty article below would prove nothing, so the test stops
    // here if it is missing.
    ASSERT_EQ(Bucht(adapter, 1, 0), "ADSB6");
    adapter->DelString(PID_SOUND_ADAPTER);
    Host().Recalculate();
    EXPECT_EQ(Bucht(adapter, 1, 0), "");
    // The height goes with the type: ADSB6 had raised this QELTA stand by 20.
    EXPECT_DOUBLE_EQ(staender->F_GD(FN_ZELVARO_ADDITIONAL_DZ_D, -1.0), 0.0);
}

// The option's value picks the suffix of the article text; a value the switch table has no row for adds nothing.
TEST_F(StaenderTest, QeltaAndKrellStandsAppendTheSuffixOfTheirOption) {
    struct Fall {
        QvLong klasse;
        const char* programm;
        QvLong option;
        const char* wert;
        const char* artikel;
    };
    // QELTA reads its suffix from option 603 and KRELL from 604. "EICHE" turns "M" into "M-EI",
    // while "BUCHE" and the empty value leave the plain "M".
    for (const Fall& f : {Fall{klasse::QELTA_PO_STAND, "QELTA", 603, "EICHE", "M-EI"},
                          Fall{klasse::QELTA_PO_STAND, "QELTA", 603, "BUCHE", "M"},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", 604, "SCHWARZ", "M-SW"},
                          Fall{klasse::KRELL_PO_STAND, "KRELL", 604, "", "M"}}) {
        SCOPED_TRACE(std::string(f.programm) + " " + f.wert);
        CPO_QV* s = Staender(f.klasse, f.programm);
        s->AddString(Vi(f.option), f.wert, true);
        s->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "KT");
        // Lifted off the floor on purpose, so that the height of 0 expected below can only come
        // from the evaluation.
        s->SetPosZ(300.0);
        Host().RunEvent(s);
        EXPECT_EQ(s->GetStringLocal(HOST_ID_SPECIAL_SIZE_TEXT, ""), f.artikel);
        EXPECT_EQ(Label(s, 10, 0), "KT");
        EXPECT_EQ(s->GetPosZ(), 0.0);
    }
}

TEST_F(StaenderTest, AZantoDesignGlassBooksItsSurchargeAndShowsThePrice) {
    struct Fall {
        const char* glas;
        const char* textur;
        const char* druck;
        const char* aufpreis;
    };
    // The clear glass never had a surcharge, so its slot stays empty. That differs from a stand
    // changed back to clear glass, which keeps the child.
    for (const Fall& f : {Fall{"DG_GLAS", "DG_TEX", "Designglas (80,-)", "ZA-DG"},
                          Fall{"KLAR", "KLAR", "Klarglas", "(no child)"}}) {
        SCOPED_TRACE(f.glas);
        CPO_QV* s = Staender(klasse::ZANTO_PO_STAND, "ZANTO", "VX1011");
        s->AddString(Vi(606), f.glas, true);
        s->AddString(Vi(605), "ROHR_BG", true);
        Host().RunEvent(s);
        EXPECT_EQ(s->GetStringLocal(Vi(531), ""), f.textur);
        EXPECT_EQ(s->GetStringLocal(Vi(520), ""), f.druck);
        EXPECT_EQ(s->GetStringLocal(Vi(605), ""), "ROHR_BG");
        // 535 is tagged as well, although this stand has no TV holder and the test writes no value
        // for it.
        for (const QvLong n : {606, 520, 531, 605, 535}) EXPECT_TRUE(s->IfIsKey(Vi(n))) << n;
        EXPECT_EQ(Bucht(s, 15, 0), f.aufpreis);
        if (const CPO_QV* position = ChildInSlot(s, 15, 0)) {
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, ""), s->GetGUID());
        }
        EXPECT_EQ(Label(s, 10, 0), "VX1011");
    }
}

// Changed to a plain glass, the stand keeps its design-glass child, which books nothing.
TEST_F(StaenderTest, AZantoStandBackToPlainGlassBooksNothing) {
    CPO_QV* s = Staender(klasse::ZANTO_PO_STAND, "ZANTO");
    s->AddString(Vi(606), "DG_GLAS", true);
    Host().RunEvent(s);
    ASSERT_EQ(Bucht(s, 15, 0), "ZA-DG");
    s->AddString(Vi(606), "KLAR", true);
    Host().Recalculate();
    EXPECT_EQ(Bucht(s, 15, 0), "");
    EXPECT_EQ(s->GetStringLocal(Vi(520), ""), "Klarglas");
    // Beyond the child's own state, the order's article list must no longer hold the surcharge
    // either.
    EXPECT_FALSE(Hat(Auftragsartikel(), "ZA-DG"));
}

TEST_F(StaenderTest, StandsPlaceTheirTVHoldersAndKeepTheLastModel) {
    struct Fall {
        QvLong klasse;
        const char* programm;
        const char* zweitesModell;
        const char* erwartet;
    };
    // The second holder decides, even when it has no model: the result is then the program's own
    // default, VESA400 for ZANTO and QLMSTAND for PLOMI, and not the VESA600 of the first holder.
    for (const Fall& f : {Fall{klasse::ZANTO_PO_STAND, "ZANTO", "VESA200", "VESA200"},
                          Fall{klasse::ZANTO_PO_STAND, "ZANTO", "", "VESA400"},
                          Fall{klasse::PLOMI_PO_STAND, "PLOMI", "", "QLMSTAND"}}) {
        SCOPED_TRACE(std::string(f.programm) + " " + f.zweitesModell);
        CPO_QV* s = Staender(f.klasse, f.programm);
        CPO_QV* erster = Place(klasse::TARVO_EIGENSCH_TVHALTER, s).Dim({100, 50, 100}).String(PID_TV_HOLDER_MODEL, "VESA600");
        CPO_QV* zweiter = Place(klasse::TARVO_EIGENSCH_TVHALTER, s).Dim({100, 50, 100});
        if (*f.zweitesModell != '\0') zweiter->AddString(PID_TV_HOLDER_MODEL, f.zweitesModell, true);
        Host().RunEvent(s);
        // The test never sets this state, so the 1 on both holders comes from the stand's
        // evaluation.
        EXPECT_EQ(erster->GetLongLocal(PID_TV_HOLDER_STATE, 0), 1);
        EXPECT_EQ(zweiter->GetLongLocal(PID_TV_HOLDER_STATE, 0), 1);
        EXPECT_EQ(s->GetStringLocal(Vi(535), ""), f.erwartet);
        EXPECT_TRUE(s->IfIsKey(Vi(535)));
    }
}

TEST_F(StaenderTest, APlomiStandKeepsItsColourWithoutTaggingIt) {
    CPO_QV* s = Staender(klasse::PLOMI_PO_STAND, "PLOMI");
    s->AddString(Vi(606), "ROT", true);
    Host().RunEvent(s);
    EXPECT_EQ(s->GetStringLocal(Vi(606), ""), "ROT");
    // The ZANTO stand does tag this same option, so the two programs must be kept apart here.
    EXPECT_FALSE(s->IfIsKey(Vi(606)));
}

// The set-up type "WH40" has the plinth height 40 and, for the model VP-1, the depth offset 15 of its geometry.
TEST_F(StaenderTest, AVompCarcassStandsAtItsSetUpHeight) {
    CPO_QV* k = Place(klasse::VOMP_PO_KORPUS).Dim({800, 400, 500}).Program("VOMP").String(HOST_ID_ARTICLE, "VP-1");
    Host().RunEvent(k);
    // The numbers belong together: the carcass rises by the plinth's 40 and the set-up child hangs
    // 40 below its origin, so the child ends up at floor level. It sits at half the width, 800 / 2
    // = 400, and the sales height is 500 + 40 = 540.
    EXPECT_EQ(k->GetPosZ(), 40.0);
    const CPO_QV* aufstellung = ChildInSlot(k, 2, 200);
    ASSERT_NE(aufstellung, nullptr);
    EXPECT_EQ(aufstellung->GetStringLocal(kLabel, ""), "WH40");
    EXPECT_EQ(aufstellung->GetPosX(), 400.0);
    EXPECT_EQ(aufstellung->GetPosY(), 15.0);
    EXPECT_EQ(aufstellung->GetPosZ(), -40.0);
    EXPECT_EQ(k->GetDoubleLocal(HOST_ID_SALES_HEIGHT, 0.0), 540.0);
    EXPECT_EQ(Label(k, 1, 100), "VP-1");
    EXPECT_TRUE(k->IfIsKey(Vi(531)));
    EXPECT_TRUE(k->IfIsKey(Vi(502)));
}

// A plinth height that is no number counts as none.
TEST_F(StaenderTest, AVompSetUpHeightThatIsNoNumberCountsAsNone) {
    json k = Katalog();
    // Only the local copy is changed, and loading it puts it in place of the catalogue from SetUp.
    k["switchConstants"]["CTP_ZELVARO_STANDARD_AUFSTELLART_S"][0]["value"] = "KAPUTT";
    LoadCatalogueJson(k);
    // Starting at 70 shows that the carcass is really put down to 0 and not just left where it
    // was. The sales height is then the bare 500.
    CPO_QV* korpus = Place(klasse::VOMP_PO_KORPUS).Dim({800, 400, 500}).At({0, 0, 70}).Program("VOMP");
    Host().RunEvent(korpus);
    EXPECT_EQ(korpus->GetPosZ(), 0.0);
    EXPECT_EQ(korpus->GetDoubleLocal(HOST_ID_SALES_HEIGHT, 0.0), 500.0);
}

TEST_F(StaenderTest, AVompCarcassTagsWlcOnlyWhileItsChargerIsPresent) {
    CPO_QV* k = Place(klasse::VOMP_PO_KORPUS).Dim({800, 400, 500}).Program("VOMP");
    CPO_QV* lader = Place(klasse::TARVO_EIGENSCH_LADRIX, k).Dim({100, 100, 20}).Long(PID_LADRIX_PRESENT, 1);
    Host().RunEvent(k);
    EXPECT_TRUE(k->IfIsKey(Vi(537)));
    EXPECT_EQ(k->GetStringLocal(Vi(537), ""), "WLC");
    lader->AddLong(PID_LADRIX_PRESENT, 0, true);
    Host().RunEvent(k);
    EXPECT_FALSE(k->IfIsKey(Vi(537)));
    // The string itself has to be gone, not just emptied, so a charger that is switched off leaves
    // no trace of the earlier "WLC".
    EXPECT_FALSE(k->ExistsStringLocal(Vi(537)));
}

TEST_F(StaenderTest, TheRackLaysItsCableDuctUnlessItIsAScreen) {
    CPO_QV* rack = Place(klasse::HIFI_PO_RACK).Dim({500, 450, 900}).Program("HIFI").String(HOST_ID_ARTICLE, "R-1");
    rack->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "RACK");
    rack->AddLong(PID_CABLE_DUCT, 1, true);
    rack->AddString(Vi(531), "KLAR", true);
    Host().RunEvent(rack);
    EXPECT_TRUE(rack->IfIsKey(PID_CABLE_DUCT));
    // The duct yields two children: one in slot 2/200 that carries the label and one in slot 3/300
    // that books the surcharge.
    EXPECT_EQ(Label(rack, 2, 200), "HF-KK");
    EXPECT_EQ(Bucht(rack, 3, 300), "HF-KK");
    EXPECT_EQ(ChildInSlot(rack, 3, 300)->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, 0), 1);
    EXPECT_EQ(Label(rack, 1, 100), "R-1");
    EXPECT_EQ(rack->GetStringLocal(Vi(531), ""), "KLAR");

    // The duct no longer chosen: its children stay and book nothing.
    rack->AddLong(PID_CABLE_DUCT, 0, true);
    Host().Recalculate();
    EXPECT_EQ(Bucht(rack, 3, 300), "");

    CPO_QV* screen = Place(klasse::HIFI_PO_RACK).Dim({500, 450, 900}).Program("HIFI");
    screen->F_SS(FN_QV_PLANTYPE_CONSTR_TYPE_S, "SCREEN");
    // The duct is chosen here just as on the rack above, so the construction type "SCREEN" is what
    // suppresses it.
    screen->AddLong(PID_CABLE_DUCT, 1, true);
    Host().RunEvent(screen);
    EXPECT_FALSE(screen->IfIsKey(PID_CABLE_DUCT));
    EXPECT_EQ(ChildInSlot(screen, 2, 200), nullptr);
    EXPECT_EQ(ChildInSlot(screen, 3, 300), nullptr);
    // The contact polygons are searched too, so that no area for the duct remains on a screen.
    for (const auto& [id, helper] : Host().ContactPolygons(screen)) EXPECT_NE(id, PID_CABLE_DUCT) << helper;
}

}  // namespace

}  // namespace staender_test
