// Fronts the viewer may take over: the keys of the transferable kinds of front per model, the front contact
// polygon, and the handed-over front turned into the front suffix (and, for a flap, handed on to the hinge rule).
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "frame/ZelvaroKeys.h"
#include "tests/support/Scene.h"

namespace {

// Where the general front rule leaves the handed-over text for the hinge rule, which takes it from
// here and empties it.
constexpr QvLong kViewerFront = 10580;

// Each switch row is found by the kind of front together with the model. TQ1 has 1, 0, 2 and -1 to
// separate zero from the other values, TQ2 has a single row, and the row with the empty model must
// not act as a default for models without rows.
const std::string kCatalogue = R"({
  "manufacturer": "zelvaro",
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [
      { "keys": ["ZI0_UEBERTRAGBARKEIT_KLAPPE", "TQ1"], "value": 1 },
      { "keys": ["ZI0_UEBERTRAGBARKEIT_SCHUBLADE", "TQ1"], "value": 0 },
      { "keys": ["ZI0_UEBERTRAGBARKEIT_STOFFKLAPPE", "TQ1"], "value": 2 },
      { "keys": ["ZI0_UEBERTRAGBARKEIT_SOUNDPREPARED", "TQ1"], "value": -1 },
      { "keys": ["ZI0_UEBERTRAGBARKEIT_SCHUBLADE", "TQ2"], "value": 1 },
      { "keys": ["ZI0_UEBERTRAGBARKEIT_KLAPPE", ""], "value": 1 }
    ]
  },
  "options": { "TARVO": { "503": { "id": 7950503, "default": "" } } }
})";

class ViewerFrontsTest : public atrivo::test::SceneTest {
protected:
    // The catalogue is loaded once per test, while the loops reset the scene for each case; the
    // expected keys rely on it outlasting Host().ResetScene().
    void SetUp() override {
        SceneTest::SetUp();
        LoadCatalogue(kCatalogue);
    }

    static CPO_QV* Front(const std::string& model) {
        CPO_QV* front = Place(klasse::KORPUS).Dim({600, 400, 500}).Program("TARVO");
        // Holds the model by which the catalogue rows are chosen.
        front->AddString(10501, model);
        return front;
    }

    // A handed-over text, "-" for none; the suffix the front had before.
    static CPO_QV* HandedOver(const std::string& text, bool projector = false) {
        // TQ9 has no row in the catalogue, so these tests look at the handed-over text alone.
        CPO_QV* front = Front("TQ9");
        // "ALT" shows whether the rule touched the suffix at all: it stays when nothing was handed
        // over and is replaced even by an empty text.
        front->F_SS(FN_ZELVARO_FRONTSUFFIX_S, "ALT");
        // A missing text and an existing empty one are different inputs: the first changes
        // nothing, the second clears the suffix.
        if (text != "-") front->AddString(PID_FRONT_TRANSFER_TEXT, text);
        if (projector) front->F_SL(FN_ZELVARO_PROJEKTOR_ELEMENT_L, 1);
        return front;
    }
};

TEST_F(ViewerFrontsTest, ModelSwitchesAddTheKeysOfTheTransferableFronts) {
    struct Case {
        const char* model;
        bool flap, drawer, fabricFlap, soundPrepared;
    };
    const Case cases[] = {
        {"TQ1", true, false, true, true},     // any non-zero value counts, 0 does not
        {"TQ2", false, true, false, false},
        {"TQ9", false, false, false, false},  // no switch for the model; a row for no model does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Keys are only ever added, so a front reused from the previous model would still carry
        // that model's keys.
        Host().ResetScene();
        CPO_QV* front = Front(c.model);
        Util().AddOstrelFrontRelevantKeys(front);
        EXPECT_EQ(front->IfIsKey(PID_XFER_FLAP), c.flap);
        EXPECT_EQ(front->IfIsKey(PID_XFER_DRAWER), c.drawer);
        EXPECT_EQ(front->IfIsKey(PID_XFER_FABRIC_FLAP), c.fabricFlap);
        EXPECT_EQ(front->IfIsKey(PID_XFER_SOUND_PREPARED), c.soundPrepared);
    }
}

// The drawer key is set by hand on a model without switches. A rule that derived the keys afresh
// from the catalogue would drop it, so both variants are run over the same front.
TEST_F(ViewerFrontsTest, KeysAreNeverTakenAway) {
    CPO_QV* front = Front("TQ9");
    front->AddKey(PID_XFER_DRAWER);
    Util().UebertragbarkeitOstrelFront(front);
    Util().UebertragbarkeitOstrelFrontVeska(front);
    EXPECT_TRUE(front->IfIsKey(PID_XFER_DRAWER));
}

TEST_F(ViewerFrontsTest, TheElementGetsTheFrontContactPolygonOverItsBody) {
    for (const bool veska : {false, true}) {
        SCOPED_TRACE(veska ? "VESKA" : "other lines");
        Host().ResetScene();
        CPO_QV* front = Front("TQ1");
        // Stands at z = 500, exactly on top of the 500 high front, with the same width and depth.
        CPO_QV* above = Place(0).Dim({600, 400, 100}).At({0, 0, 500});
        if (veska) {
            Util().UebertragbarkeitOstrelFrontVeska(front);
        } else {
            Util().UebertragbarkeitOstrelFront(front);
        }
        // Limits the query to the contact polygon, which is registered under the same id as the
        // handed-over text.
        GetQvMc()->TouchInfoSetFilter(PID_FRONT_TRANSFER_TEXT);
        EXPECT_EQ(GetQvMc()->TouchInfoGetRectangleInfo(above, above->GetP1(), above->GetP4(), above->GetP2(), 3), 1);
    }
}

TEST_F(ViewerFrontsTest, HandedOverFrontBecomesTheSuffixAndGoesOnToTheFlap) {
    struct Case {
        const char* name;
        std::string text;
        bool projector;
        std::string suffix;
        std::string viewerFront;  // "(none)" = 10580 not there
    };
    // For a projector element the suffix gets a leading underscore, "KL" becoming "_KL", and
    // nothing is left for the hinge rule. An empty text is handled the same with or without the
    // projector: no underscore, and 10580 exists but is empty.
    const Case cases[] = {
        {"nothing handed over", "-", false, "ALT", "(none)"},
        {"a front text", "KL", false, "KL", "KL"},
        {"an existing empty text clears both", "", false, "", ""},
        {"projector element", "KL", true, "_KL", "(none)"},
        {"projector element with an empty text", "", true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host().ResetScene();
        CPO_QV* front = HandedOver(c.text, c.projector);
        Util().UebertragbarkeitOstrelFront(front);
        EXPECT_EQ(front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "?"), c.suffix);
        EXPECT_EQ(front->GetStringLocal(kViewerFront, "(none)"), c.viewerFront);
    }
}

// "S" becomes the suffix "SL", but "SL" itself is not accepted and clears the suffix. Only "FF" in
// capitals sets the fabric flag; "ff" gives 0. Once a text exists the flag is written, even for an
// empty one, and without a text it stays unwritten.
TEST_F(ViewerFrontsTest, VeskaFrontTakesOnlyDrawerAndFabricFronts) {
    struct Case {
        std::string text;
        std::string suffix;
        QvLong fabric;  // -1 = not written
    };
    const Case cases[] = {
        {"-", "ALT", -1}, {"S", "SL", 0}, {"SL", "", 0}, {"FF", "", 1}, {"ff", "", 0}, {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Host().ResetScene();
        CPO_QV* front = HandedOver(c.text);
        Util().UebertragbarkeitOstrelFrontVeska(front);
        EXPECT_EQ(front->F_GS(FN_ZELVARO_FRONTSUFFIX_S, "?"), c.suffix);
        EXPECT_EQ(front->GetLongLocal(PID_FRONT_FLAG_756, -1), c.fabric);
        EXPECT_FALSE(front->ExistsStringLocal(kViewerFront)) << "nothing goes on to the hinge rule";
    }
}

// The side travels in two steps: the front rule copies the text to 10580, then the hinge rule
// moves it from there into PID_HINGE_SIDE. Here "R" replaces the "L" set at the start.
TEST_F(ViewerFrontsTest, AFlapTakesTheHandedOverSideOnce) {
    CPO_QV* flap = Front("TQ1");
    flap->AddString(PID_HINGE_SIDE, "L");
    flap->AddString(PID_FRONT_TRANSFER_TEXT, "R");

    Util().UebertragbarkeitOstrelFront(flap);
    Util().Anschlagwechsel_Klappe(flap);
    EXPECT_EQ(flap->GetStringLocal(PID_HINGE_SIDE), "R");
    // Emptied but still present; the "(none)" default would show up if the value had been removed.
    EXPECT_EQ(flap->GetStringLocal(kViewerFront, "(none)"), "");

    // The viewer's text is still there on the next run and hands the side over again; the flap keeps it.
    flap->AddString(PID_FRONT_TRANSFER_TEXT, "L");
    // Called without the front rule before it, so 10580 is still empty and the new "L" has not
    // arrived yet.
    Util().Anschlagwechsel_Klappe(flap);
    EXPECT_EQ(flap->GetStringLocal(PID_HINGE_SIDE), "R") << "without a new transfer the remembered side stays";
    // Now "L" is copied to 10580 again, and the hinge rule after it can take it over.
    Util().UebertragbarkeitOstrelFront(flap);
    Util().Anschlagwechsel_Klappe(flap);
    EXPECT_EQ(flap->GetStringLocal(PID_HINGE_SIDE), "L");
}

}  // namespace
