// The room divider a lowboard takes between its first neighbours, the drawer hint "48", the switch-off after the
// grace runs, and the side-panel set's widths and outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "rules/panels/Raumteilerwahl.h"
#include "tests/support/Scene.h"

namespace panels_test {

using namespace atrivo::test;

namespace {

// Plain host objects stand for the lowboards: only the rule runs on them.
constexpr QvLong kElementKind = 5001;
// Key of the part that stands for an inner drawer. The part alone does not say that a drawer is
// there; the tests also set kInnenschubVorhanden on it.
constexpr QvLong kInnenschub = 7900166;
constexpr QvLong kInnenschubVorhanden = 7900741;
// Text property for the base type, filled with "WH" or "WHSTW" in the wall-hung cases.
constexpr QvLong kBasistyp = 7900609;
// The default variant, used wherever the line-specific exclusion is not under test.
const zelvaro_rules::RaumteilerVariante kVeska{};
// A neighbour row whose GUID finds no object.
constexpr QvLong kVerwaist = -2;

// Fixture for the rule that lets a lowboard take or refuse a room divider. The helpers write what
// the rule reads: function values on the element and its neighbours, rows in the neighbour tables,
// and child parts for drawers.
class RaumteilerwahlTest : public SceneTest {
protected:
    // The element starts with an article number and with the room divider flag set, so that a
    // later switch-off can be seen as a change from 1 to 0.
    static CPO_QV* Element(QvLong eigen) {
        CPO_QV* e = Place(kElementKind).Dim({600, 400, 500});
        e->F_SS(FN_ZELVARO_RAUMTEILER_ARTNR_S, "RT-1");
        e->F_SL(FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L, eigen);
        e->AddLong(PID_ROOM_DIVIDER, 1);
        return e;
    }
    // A neighbour in the element's table: its admission value, whether it admits a divider beside it, drawers.
    static void Nachbar(CPO_QV* e, const std::string& tabelle, QvLong wert, bool alsNachbar = false,
                        bool schublade = false) {
        // Writes a row whose GUID finds nothing, so the table is not empty although there is no
        // neighbour to ask.
        if (wert == kVerwaist) {
            WriteRow(e, tabelle, "{00000000-0000-0000-0000-00000000DEAD}", {});
            return;
        }
        CPO_QV* n = Place(kElementKind).Dim({600, 400, 500});
        n->F_SL(FN_ZELVARO_RAUMTEILER_MIT_NACHBAR_ERLAUBT_L, wert);
        // Two separate permissions: the value before this one is the neighbour's own admission,
        // this one says whether it accepts a divider beside it.
        n->F_SL(FN_ZELVARO_RAUMTEILER_ALS_NACHBAR_ERLAUBT_L, alsNachbar ? 1 : 0);
        if (schublade) Schublade(n);
        WriteRow(e, tabelle, n->GetGUID(), {});
    }
    static void Schublade(CPO_QV* e) {
        // A front with the suffix "SL" is what the rule takes for a drawer.
        Place(klasse::VESKA_BG_FRONT, e).Dim({600, 20, 200}).Feature(FN_ZELVARO_FRONTSUFFIX_S, "SL");
    }
    static bool Hat48(const CPO_QV* e) {
        const std::vector<std::string> hints = HintsOf(e);
        return std::find(hints.begin(), hints.end(), "48") != hints.end();
    }
};

// Each case is evaluated at run 1 and at run 6. A divider that is taken shows up through two keys
// in both runs. One that is refused stays untouched up to run 5 and is switched off from run 6 on.
TEST_F(RaumteilerwahlTest, TheElementAndItsFirstNeighboursDecideOverRunsOneToFiveAndSix) {
    struct Fall {
        const char* name;
        QvLong eigen;
        QvLong links;  // admission value of the first left neighbour; -1 none
        const char* basistyp;
        bool gekuerzt;
        bool innenschub;
        bool genommen;
    };
    // An own value of 0 takes the divider without a neighbour, while 1 needs a neighbour whose
    // value is 0. A value of 2 also takes it alone, unless an inner drawer is present. The
    // wall-hung type "WH" and a shortened depth refuse it even with 0.
    const Fall faelle[] = {
        {"alone, own 1", 1, -1, "", false, false, false},
        {"own 0", 0, -1, "", false, false, true},
        {"left neighbour admits", 1, 0, "", false, false, true},
        {"neighbour GUID without object counts as none", 1, kVerwaist, "", false, false, false},
        {"own 2", 2, -1, "", false, false, true},
        {"own 2 with an inner drawer", 2, -1, "", false, true, false},
        {"wall-hung WH", 0, -1, "WH", false, false, false},
        {"wall-hung WHSTW", 0, -1, "WHSTW", false, false, true},
        {"depth shortened", 0, -1, "", true, false, false},
    };
    for (const Fall& f : faelle) {
        // Run 6 is the first one past the limit of 5, so the pair covers both sides of the
        // switch-off.
        for (const QvLong laeufe : {1, 6}) {
            Host().ResetScene();
            CPO_QV* e = Element(f.eigen);
            // Writes no row for -1. The orphan value -2 gets through on purpose and leads to a row
            // without an object.
            if (f.links != -1) Nachbar(e, "Nachbarn_links", f.links);
            if (*f.basistyp != '\0') e->AddString(kBasistyp, f.basistyp, true);
            if (f.gekuerzt) {
                // The mark and the initial depth belong together: 450 against the present depth of
                // 400 makes the element count as shortened by 50.
                e->F_SL(PROGINFO_ZELVARO_INIT_DY_L, 1);
                e->F_SD(FN_ZELVARO_INIT_DY_D, 450.0);
            }
            if (f.innenschub) KeyedPart(e, kInnenschub)->AddLong(kInnenschubVorhanden, 1);
            RunUntil(e, laeufe);
            zelvaro_rules::RaumteilerZwischenNachbarn(e, kVeska);
            const std::string fall = std::string(f.name) + ", run " + std::to_string(laeufe);
            EXPECT_EQ(e->IfIsKey(PID_PRINT_BACK_VIEW), f.genommen) << fall;
            EXPECT_EQ(e->IfIsKey(PID_ROOM_DIVIDER_POLY), f.genommen) << fall;
            // Being refused is not enough; the run count must be above 5 as well. For "own 1"
            // alone, run 1 leaves the text unset and the flag at 1, while run 6 gives "_OHNE" and
            // 0.
            const bool aus = !f.genommen && laeufe > 5;
            EXPECT_EQ(OwnText(e, FN_ZELVARO_RAUMTEILER_S), aus ? "_OHNE" : "(none)") << fall;
            EXPECT_EQ(e->GetLongLocal(PID_ROOM_DIVIDER, 0), aus ? 0 : 1) << fall;
        }
    }
}

// Taking the divider and showing it are separate: the own value 0 still sets the key for the back
// view, but with the flag removed the text reads "_OHNE".
TEST_F(RaumteilerwahlTest, ATakenDividerWithoutThePresentFlagIsShownSwitchedOff) {
    CPO_QV* e = Element(0);
    e->DelLong(PID_ROOM_DIVIDER);
    zelvaro_rules::RaumteilerZwischenNachbarn(e, kVeska);
    EXPECT_TRUE(e->IfIsKey(PID_PRINT_BACK_VIEW));
    EXPECT_EQ(OwnText(e, FN_ZELVARO_RAUMTEILER_S), "_OHNE");
}

// The element has drawers itself. The hint appears when neither side offers a way out, which
// includes having no neighbours; one neighbour that accepts a divider beside it and has no drawers
// is enough to avoid it.
TEST_F(RaumteilerwahlTest, DrawersBoxedInOnBothSidesRaiseTheHint) {
    struct Fall {
        const char* name;
        bool linksSchublade;
        bool rechtsOffen;  // right neighbour admits a divider beside it and has no drawers
        bool nachbarn;
        bool hinweis;
    };
    const Fall faelle[] = {
        {"no neighbours", false, false, false, true},
        {"drawers left, open right", true, true, true, false},
        {"drawers on both sides", true, false, true, true},
    };
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Element(0);
        Schublade(e);
        if (f.nachbarn) {
            Nachbar(e, "Nachbarn_links", 1, false, f.linksSchublade);
            // The two properties of the right neighbour are tied together: it is either open and
            // without drawers, or closed and with drawers.
            Nachbar(e, "Nachbarn_rechts", 1, f.rechtsOffen, !f.rechtsOffen);
        }
        zelvaro_rules::RaumteilerZwischenNachbarn(e, kVeska);
        EXPECT_EQ(Hat48(e), f.hinweis) << f.name;
    }
}

// The own value 0 would take the divider under the default variant. Here the set-up type "_W"
// matches the exclusion of the variant, and the switch-off comes without waiting for the grace
// runs, since no run is advanced before the call.
TEST_F(RaumteilerwahlTest, TheLineVariantSwitchesAnExcludedElementOffAtOnce) {
    zelvaro_rules::RaumteilerVariante lumbra{zelvaro_rules::RaumteilerAusschluss::AufstellartW, true, false};
    CPO_QV* e = Element(0);
    e->F_SS(FN_ZELVARO_AUFSTELLART_S, "_W");
    zelvaro_rules::RaumteilerZwischenNachbarn(e, lumbra);
    EXPECT_FALSE(e->IfIsKey(PID_PRINT_BACK_VIEW));
    EXPECT_EQ(OwnText(e, FN_ZELVARO_RAUMTEILER_S), "_OHNE");
    EXPECT_EQ(e->GetLongLocal(PID_ROOM_DIVIDER, 0), 0);
}

// Supplies the catalogue the side-panel set depends on: option 533 of "VESKA" leads to property
// 20533, and the constant gives a panel thickness of 19.
class SeitenblendensetTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(nlohmann::json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "VESKA": { "533": { "id": 20533 } } },
  "switchConstants": { "CTP_ZELVARO_SEITENBLENDE_DX_D": [ { "keys": ["SYSTEM", ""], "value": 19 } ] }
})"));
    }
};

TEST_F(SeitenblendensetTest, TheSetGivesSalesWidthPanelWidthAndOutline) {
    struct Fall {
        const char* set;
        double verkauf;  // -1: none
        double blende;
        double von;
        double bis;
    };
    // The element is 600 wide and a panel adds 19 on its side. "LR" gives 600 + 19 + 19 = 638 with
    // an outline from -19 to 619. "L" moves just the start to -19, "R" just the end to 619, and
    // "M" adds nothing.
    const Fall faelle[] = {{"LR", 638, 38, -19, 619}, {"L", 619, 19, -19, 600}, {"R", 619, 19, 0, 619},
                           {"M", 600, 0, 0, 600},     {"", -1, 7, 0, 600}};
    for (const Fall& f : faelle) {
        Host().ResetScene();
        CPO_QV* e = Place(klasse::VESKA_LOWBOARD).Dim({600, 400, 500}).Program("VESKA").String(20533, f.set);
        // The starting values 1 and 7 tell changed from untouched. With an empty set the sales
        // width is removed, so the default -1 is read, while the panel width keeps its 7.
        e->AddDouble(HOST_ID_SALES_WIDTH, 1.0, true);
        e->AddDouble(HOST_ID_SIDE_PANEL_WIDTH, 7.0, true);
        zelvaro_rules::Seitenblendenset(e);
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SALES_WIDTH, -1.0), f.verkauf) << f.set;
        EXPECT_DOUBLE_EQ(e->GetDoubleLocal(HOST_ID_SIDE_PANEL_WIDTH, -1.0), f.blende) << f.set;
        EXPECT_EQ(e->GetLongLocal(HOST_ID_SIDE_PANEL_10761, -1), 0) << f.set;
        // The outline is held as two opposite corners. The set shifts them in x alone; depth 400
        // and height 500 stay those of the element.
        CPolyline& umriss = e->GetPolyline();
        ASSERT_EQ(umriss.GetVertexCount(), 2) << f.set;
        EXPECT_EQ(umriss.GetVertex(0), QvPoint3(f.von, 0, 0)) << f.set;
        EXPECT_EQ(umriss.GetVertex(1), QvPoint3(f.bis, 400, 500)) << f.set;
    }
}

}  // namespace
}  // namespace panels_test
