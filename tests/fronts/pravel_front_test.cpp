// The PRAVEL front assembly: its first run as a drawer, the switch requests and the lock of sound-prepared fronts,
// the function, standard and ERP texts of each kind, the surcharge positions and what the assembly keeps.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Fronts.h"

namespace {

using namespace atrivo::test;

// Property ids the assembly data names: function text, standard text, relevant fabric front, ERP code.
constexpr QvLong kFunktion = 7960011;
constexpr QvLong kStandard = 7960012;
constexpr QvLong kStoff = 7960013;
constexpr QvLong kErp = 7960014;
// Has to equal the id of option 500 in the catalogue below; the last test uses it for the finish.
constexpr QvLong kK500 = 7950500;

// The numbers in model "PF" are the property ids under which the assembly writes its results, so
// they must equal the constants above. The price 95 of "AP-SL" comes back in the function text as
// "Schublade (95,-)".
const std::string kKatalog = R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "txt_Schublade": "Schublade", "txt_Klappe": "Klappe", "txt_Stoffklappe": "Stoffklappe" } },
  "articles": { "PRAV": { "AP-SL": { "prices": { "1": 95 } }, "AP-FF": { "prices": { "1": 60 } } } },
  "options": { "PRAV": { "500": { "id": 7950500 } } },
  "models": { "PRAV": {
    "PF": { "assembly": { "FN_ZELVARO_FRONT_FUNKTION_KEY_L": 7960011, "FN_ZELVARO_STANDARD_FRONT_KEY_L": 7960012,
                          "FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L": 7960013, "FN_ZELVARO_ERP_FRONT_FUNKTION_L": 7960014,
                          "FN_ZELVARO_RELEVANTER_FRONT_KEY_L": 7960015,
                          "FN_ZELVARO_SCHUBLADE_AUFPREIS_ARTNR_S": "AP-SL", "FN_ZELVARO_STOFF_AUFPREIS_ARTNR_S": "AP-FF" } } } }
})";

// Front builds a lowboard with one front, and the results of an evaluation are spread over both:
// the suffix, the texts and the surcharge positions are on the front, the web shortening and the
// ERP code on the lowboard in m_element.
class PravelFrontTest : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // A front of type "S" or another under a PRAVEL lowboard, with its suffix.
    CPO_QV* Front(const std::string& suffix, const std::string& typ = "K", bool gesperrt = false) {
        // Each call moves 2500 further along x. With a width of 1800 this leaves 700 between
        // neighbours, so lowboards of earlier cases, which stay in the scene, do not touch the new
        // one.
        m_element = Place(klasse::PRAVEL_LOWBOARD).Dim({1800, 450, 400}).At({m_x += 2500, 0, 0}).Program("PRAV");
        // A shortening to start from, so that a reset to 0 can be seen.
        m_element->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 30.0);
        // The lock belongs to the lowboard, not to the front.
        if (gesperrt) m_element->F_SL(FN_ZELVARO_SOUND_PREPARED_GESPERRT_L, 1);
        CPO_QV* front = Place(klasse::PRAVEL_BG_FRONT, m_element).Dim({900, 20, 300}).At({0, 0, 60});
        front->AddString(HOST_ID_ARTICLE, "PF", true);
        front->AddString(HOST_ID_PART_ARTICLE_CODE, "PRF-900", true);
        front->AddString(HOST_ID_FRONT_CODE, typ, true);
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, suffix);
        return front;
    }
    static std::string Suffix(const CPO_QV* front) { return front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, ""); }

    // The lowboard of the latest Front call; results of an earlier front must be read before the
    // next call.
    CPO_QV* m_element = nullptr;
    double m_x = 0;
};

// Three passes over one front: the first turns the empty suffix into "SL" and clears the web
// shortening, the second must leave both alone, and the third follows the request and goes back to
// a flap.
TEST_F(PravelFrontTest, AFrontOfTypeSStartsAsADrawerAndARequestMakesItAFlapAgain) {
    CPO_QV* front = Front("", "S");
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "SL");
    EXPECT_DOUBLE_EQ(m_element->F_GD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, -1.0), 0.0);
    EXPECT_EQ(front->GetStringLocal(kFunktion, ""), "Schublade (95,-)");
    EXPECT_EQ(m_element->GetStringLocal(kErp, ""), "SL");
    EXPECT_EQ(Booked(front, 134, 12345), "AP-SL");
    EXPECT_EQ(ChildInSlot(front, 134, 12345)->GetStringLocal(HOST_ID_OWNER_GUID, ""), m_element->GetGUID());

    // Puts the shortening back to 30. If the drawer default acted again in the second pass, it
    // would drop to 0.
    m_element->F_SD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, 30.0);
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "SL") << "the default acts once";
    EXPECT_DOUBLE_EQ(m_element->F_GD(FN_ZELVARO_MITTELSTEG_KUERZUNGSMASS_D, -1.0), 30.0);

    front->AddLong(PID_FRONT_FLAG_744, 1, true);
    Evaluate(front);
    EXPECT_EQ(Suffix(front), "");
    EXPECT_EQ(front->GetStringLocal(kFunktion, ""), "Klappe");
    EXPECT_EQ(m_element->GetStringLocal(kErp, ""), "KL");
    // The two checks look at different things: the child in the slot still exists, while Booked
    // reports what counts as ordered.
    EXPECT_NE(ChildInSlot(front, 134, 12345), nullptr) << "the position stays";
    EXPECT_EQ(Booked(front, 134, 12345), "(none)") << "but the order no longer lists the drawer";
}

// The fronts are of type "K", so the drawer default of type "S" does not interfere and the suffix,
// the request and the lock alone decide.
TEST_F(PravelFrontTest, RequestsAndTheSoundPreparedLockChooseTheKind) {
    struct Case {
        const char* name;
        const char* suffix;
        QvLong anfrage;  // on 7900756
        bool gesperrt;
        const char* danach;
        const char* funktion;
        const char* erp;
        const char* stoff;  // booked fabric position
    };
    // Request 2 gives "FFSP" on a flap but turns a drawer back into a flap. Under the lock "FFSP"
    // becomes "FF", whether it was just requested or already there. The unknown suffix "X" is
    // kept, yet its texts and ERP code are those of a drawer.
    const Case cases[] = {
        {"fabric request", "", 1, false, "FF", "Stoffklappe", "FF", "AP-FF"},
        {"sound-prepared request", "", 2, false, "FFSP", "Stoffklappe Soundprepared", "FFSP", "AP-FF"},
        {"sound-prepared request on a drawer", "SL", 2, false, "", "Klappe", "KL", "(none)"},
        {"locked sound-prepared request", "", 2, true, "FF", "Stoffklappe", "FF", "AP-FF"},
        {"locked sound-prepared front", "FFSP", 0, true, "FF", "Stoffklappe", "FF", "AP-FF"},
        {"unknown kind", "X", 0, false, "X", "Schublade", "SL", "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPO_QV* front = Front(c.suffix, "K", c.gesperrt);
        // Rows with 0 leave the property unwritten, which is why the check for a consumed request
        // skips them.
        if (c.anfrage != 0) front->AddLong(PID_FRONT_FLAG_756, c.anfrage, true);
        Evaluate(front);
        EXPECT_EQ(Suffix(front), c.danach);
        if (c.anfrage != 0) {
            EXPECT_EQ(front->GetLongLocal(PID_FRONT_FLAG_756, -1), 0) << "the request is consumed";
        }
        EXPECT_EQ(front->GetStringLocal(kFunktion, ""), c.funktion);
        EXPECT_EQ(m_element->GetStringLocal(kErp, ""), c.erp);
        EXPECT_EQ(front->GetStringLocal(kStandard, ""), "Schublade") << "the standard text is the drawer's";
        EXPECT_EQ(Booked(front, 2376, 2734), c.stoff);
        // No row books the drawer surcharge, not even "X", although its function text says drawer.
        EXPECT_EQ(Booked(front, 134, 12345), "(none)");
    }
}

TEST_F(PravelFrontTest, TheAssemblyOffersItsSwitchesAndKeepsLabelAndFinish) {
    CPO_QV* front = Front("");
    front->AddString(kK500, "EICHE", true);
    Evaluate(front);
    // The front has to offer the text properties and both switches as keys, together with the
    // finish option. The ERP code is checked on the lowboard instead, since it is written there.
    for (const QvLong key : {kFunktion, kStandard, kStoff, PID_FRONT_FLAG_744, PID_FRONT_FLAG_756, kK500}) {
        EXPECT_TRUE(front->IfIsKey(key)) << key;
    }
    EXPECT_TRUE(m_element->IfIsKey(kErp));
    EXPECT_TRUE(front->FeatureExistsFeatureLocal(FN_ZELVARO_RELEVANTER_STOFFFRONT_KEY_L));
    EXPECT_TRUE(front->FeatureExistsFeatureLocal(FN_ZELVARO_RELEVANTER_FRONT_KEY_L));
    EXPECT_EQ(Label(front, 100, 0), "PRF-900");
    // The finish value is copied unchanged into the variant text.
    EXPECT_EQ(front->GetStringLocal(PID_PANEL_VARIANT_TEXT, ""), "EICHE");
}

}  // namespace
