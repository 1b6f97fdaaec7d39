// The FALVE front: its code and picture, the drawer area, the sideboard's front table with the re-run on a changed
// code, the push-to-open latch by height and the strut under a wide drawer.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"

namespace {

using namespace atrivo::test;

// Evaluates single fronts placed in one sideboard and checks what each run leaves behind. SetUp
// loads this catalogue and builds the sideboard, Front adds a configured front, and Run dispatches
// it. The results are then read from the front's functions, its child slots and the sideboard's
// FrontbildData table, where position n fills row n - 1. The catalogue feeds the expected strings:
// WEISS belongs to HOLZ, whose suffix is "-W", and the range rows name the latch positions for a
// front's height.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "610": { "id": 7960610 }, "654": { "id": 7960654 }, "629": { "id": 7960629 } } },
  "families": { "FALV": { "7960610": { "WEISS": "HOLZ" } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["VITRINE_MIN_DZ", ""], "value": 1000.0 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["HOLZ", "MATSUFFIX"], "value": "-W" } ]
  },
  "rangeTables": { "FALV-PushToOpen": [ { "row": "PUSH_TO_OPEN", "ranges": [null, null, [700, 710]], "value": "PU#PO" },
                                        { "row": "PUSH_TO_OPEN", "ranges": [null, null, null], "value": "PU#PM#PO" } ] }
})";

class FalveFrontTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
        sideboard = Place(klasse::FALVE_PO_SIDEBOARD).Dim({2000, 400, 1800}).Body().Program("FALV");
        // "FQ2" comes back as the prefix of the front codes and as the end of the strut label
        // "StrebeFQ2", so another value here changes both expectations.
        sideboard->F_SS("FN_QV_PLANTYPE_CONSTR_TYPE_S", "FQ2");
    }

    // A front at (x, z) in the sideboard: its position, function list and whether it is a door.
    CPO_QV* Front(QvPoint3 dim, double x, double z, QvLong pos, const std::string& funktionen, bool tuer) {
        // The front is not evaluated here, so a test can still add values, as the glass door does,
        // before it calls Run.
        CPO_QV* f = Place(klasse::FALVE_FRONT, sideboard).Dim(dim).At({x, 0, z}).Program("FALV");
        f->AddString(7960610, "WEISS");
        Host().SetAssemblyValue(f, "7900872", pos);
        Host().SetAssemblyValue(f, "7900870", funktionen);
        Host().SetAssemblyValue(f, "FN_ZELVARO_DREHTUERKORPUS_L", QvLong{tuer ? 1 : 0});
        return f;
    }
    static void Run(CPO_QV* obj) { Host().Dispatch(obj); }
    static std::string Code(const CPO_QV* f) { return f->F_GS("FN_ZELVARO_FRONTSUFFIX_S", ""); }

    CPO_QV* sideboard = nullptr;
};

TEST_F(FalveFrontTest, CodeAndPicture) {
    CPO_QV* tuer = Front({597, 19, 697}, 0, 0, 1, "DT", true);
    Run(tuer);
    // The hinge side is a result of the run, so it is read afterwards and inserted into the
    // expected strings instead of being assumed.
    const std::string seite = tuer->F_GS("FN_ZELVARO_ANSCHLAG_DT_S", "");
    // The table is fetched once and read again after later runs, which works only while they
    // update it in place.
    const CQxStringDataTable* bild = Table(sideboard, "FrontbildData");
    EXPECT_EQ(bild->GetString(1, 0, ""), "DT" + seite);
    EXPECT_EQ(bild->GetString(2, 0, ""), "FQ2-DT" + seite + "-W");
    EXPECT_EQ(ChildInSlot(tuer, 781, 456)->GetStringLocal(HOST_ID_LABEL, ""), "FQ2-DT" + seite + "-W");

    Host().SetAssemblyValue(tuer, "7900874", QvLong{1});  // top variant
    Run(tuer);
    EXPECT_EQ(bild->GetString(2, 0, ""), "FQ2-DT" + seite + "-W-TOP");

    // With the light flag DT becomes VT1, and the code ends in the height instead of "-W": 347 + 3
    // = 350 gives "-H35".
    CPO_QV* glas = Front({597, 19, 347}, 600, 0, 2, "DT", true);
    glas->AddLong(PID_FALVE_FRONT_LIGHT, 1);
    Run(glas);
    const std::string glasseite = glas->F_GS("FN_ZELVARO_ANSCHLAG_DT_S", "");
    EXPECT_EQ(bild->GetString(1, 1, ""), "VT1" + glasseite);
    EXPECT_EQ(bild->GetString(2, 1, ""), "FQ2-VT1" + glasseite + "-H35");

    // Of the two functions in the list the first counts as long as none has been chosen.
    CPO_QV* wechsel = Front({597, 19, 297}, 1200, 0, 3, "SL#KL", false);
    Run(wechsel);
    EXPECT_EQ(bild->GetString(1, 2, ""), "SL");
    // The area is taken from the front plus 3 mm each way: 597 + 3 = 600 and 297 + 3 = 300.
    EXPECT_DOUBLE_EQ(wechsel->GetDoubleLocal(7900890, 0.0), 600.0 * 300.0);
    EXPECT_EQ(bild->GetString(3, 2, ""), "3");
}

TEST_F(FalveFrontTest, AChangedCodeReloadsItsCompartmentAndRunsTheSideboardOnce) {
    CPO_QV* beschlag = KeyedPart(sideboard, HOST_KEY_FITTING);
    // The fitting carries the same number as the front's position, 1, which ties the two together
    // for the reload.
    Host().SetAssemblyValue(beschlag, "7900879", QvLong{1});
    CPO_QV* wechsel = Front({597, 19, 297}, 0, 0, 1, "SL#KL", false);
    Run(wechsel);
    // Counted after the first run, so that whatever the first code sets off in the sideboard stays
    // out of the comparison.
    const QvLong laeufe = Runs(sideboard);
    Run(wechsel);
    EXPECT_EQ(Runs(sideboard), laeufe);  // nothing changed
    EXPECT_EQ(beschlag->GetLongLocal(HOST_ID_RELOAD_DEFAULT_FITTINGS, 0), 0);

    wechsel->AddString(PID_FRONT_TRANSFER_TEXT, "KL");
    Run(wechsel);
    EXPECT_EQ(Runs(sideboard), laeufe + 1);
    EXPECT_EQ(Table(sideboard, "FrontbildData")->GetString(1, 0, ""), "KL");
    EXPECT_EQ(beschlag->GetLongLocal(HOST_ID_RELOAD_DEFAULT_FITTINGS, 0), 1);
}

TEST_F(FalveFrontTest, PushToOpenNearestTheReachHeight) {
    struct Fall {
        double unten, oben;
        const char* suffix;
    };
    // The results fit a reach height of 1050 with PU at the lower edge, PM in the middle and PO at
    // the upper edge. For 700..1400 both edges are 350 away and PO wins; for 700..1500 the middle,
    // 1100, is only 50 away. A height of 700 matches both catalogue rows, so the narrower one has
    // to be found first.
    const Fall faelle[] = {
        {100, 800, "-PO"},  {700, 1400, "-PO"},  // two positions (700 high), the tie going up
        {300, 1100, "-PO"}, {700, 1500, "-PM"}, {1000, 1600, "-PU"}, {900, 1100, "-PO"},  // three positions
    };
    QvLong pos = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.unten) + ".." + std::to_string(f.oben));
        CPO_QV* tuer = Front({497, 19, f.oben - f.unten}, 0, f.unten, pos++, "DT", true);
        Run(tuer);
        const std::string code = Code(tuer);
        // Stops here on a short code, because size() - 3 would wrap around and substr would throw.
        ASSERT_GE(code.size(), 3u);
        EXPECT_EQ(code.substr(code.size() - 3), f.suffix) << code;
        EXPECT_EQ(ChildInSlot(tuer, 55, 20)->GetStringLocal(HOST_ID_LABEL, ""), "Push-" + code);
    }
}

TEST_F(FalveFrontTest, AWideDrawerAboveADoorHasAStrut) {
    for (const double breite : {997.0, 996.0}) {
        SCOPED_TRACE(breite);
        // The second pair gets its own place and positions 3 and 4, so it does not overwrite the
        // first pair's rows. The limit lies between the widths: 997 has a strut, 996 has none.
        CPO_QV* schublade = Front({breite, 19, 197}, breite == 997.0 ? 0 : 1000, 700, breite == 997.0 ? 1 : 3, "SL", false);
        CPO_QV* tuer = Front({breite, 19, 697}, breite == 997.0 ? 0 : 1000, 0, breite == 997.0 ? 2 : 4, "DT", true);
        Run(tuer);
        Run(schublade);
        const CPO_QV* strebe = ChildInSlot(schublade, 1, 0);
        if (breite == 997.0) {
            ASSERT_NE(strebe, nullptr);
            EXPECT_EQ(strebe->GetStringLocal(HOST_ID_LABEL, ""), "StrebeFQ2");
        } else {
            EXPECT_EQ(strebe, nullptr);
        }
    }
}

}  // namespace
