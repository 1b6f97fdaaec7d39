// The TARVO top-plate piece's pass: its owner, the DORSK label, the finish the scene overrides, the glass plate
// put on and taken back on the owners, and the line's maximum length recorded in the scene.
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

// These ids must match those under "options" in the catalogue below, where option "520" of the
// TARVO program is mapped to 20520, and so on.
constexpr QvLong k520 = 20520;
constexpr QvLong k531 = 20531;
constexpr QvLong k630 = 20630;
// String property of the piece holding the GUID of its first owner.
constexpr QvLong kLinienbesitzer = -6012;

// Stueck builds a line with one piece over the given owners, Lauf evaluates the piece, and
// Beschriftung and MaxLaenge read the label and the scene's record. Most results depend on marks
// that travel between piece and owners, or on what an earlier pass left, so the tests run the same
// piece several times and change one input in between.
class TarvoDeckplatteTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        // The two glass finishes differ in one point: GLAS-F belongs to FENIX, which has a maximum
        // length of 2400, while GLAS-K belongs to KLAR, which has none. Both families have the
        // suffix "_GL", which leads from the row "DECKPLATTE" to "DECKPLATTE_GL" and so from
        // article DPL-W to DPL-G.
        LoadCatalogueJson(json::parse(R"({
  "manufacturer": "zelvaro",
  "options": { "TARVO": { "520": { "id": 20520 }, "531": { "id": 20531 }, "630": { "id": 20630 } } },
  "families": { "TARVO": { "20531": { "GLAS-F": "FENIX", "GLAS-K": "KLAR" } } },
  "rangeTables": { "TARVO-aufpreise": [
    { "row": "DECKPLATTE", "ranges": [null, null, null], "value": "DPL-W" },
    { "row": "DECKPLATTE_GL", "ranges": [null, null, null], "value": "DPL-G" } ] },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["DECKPLATTE_GLAS_FESTARTIKEL", "MOD-X"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["FENIX", "MAX_LENGTH"], "value": 2400 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_S": [ { "keys": ["FENIX", "DECKPLATTE_SUFFIX"], "value": "_GL" },
                                         { "keys": ["KLAR", "DECKPLATTE_SUFFIX"], "value": "_GL" } ] } })"));
    }

    // An element of the line: a plain master of the TARVO program (its own evaluation does nothing).
    static CPO_QV* Besitzer(double x = 0.0) {
        // With a width of 600, owners at 0 and 600 stand side by side and together fill the
        // piece's length of 1200.
        return Place(kHostPart).Dim({600, 450, 420}).At({x, 0, 0}).Program("TARVO");
    }

    // A piece of a TARVO line over the owners, owned by the first of them; the line names the same owners.
    static CPO_QV* Stueck(const std::vector<CPO_QV*>& owners) {
        CPO_QV* linie = Place(kHostPart, Host().GeneratedPartsContainer()).Program("TARVO");
        // The thickness of 12 is the wood state; the glass test relies on it when it expects a
        // difference of 8 to the glass plate's 4.
        CPO_QV* stueck = Place(klasse::TARVO_CL_DECKPLATTE, linie).Dim({1200, 450, 12});
        for (const CPO_QV* o : owners) {
            WriteRow(linie, "QV_GENLINEOWNER", o->GetGUID(), {});
            WriteRow(stueck, "QV_GENLINEOWNER", o->GetGUID(), {});
        }
        // The order of the list matters, since its first entry becomes the owner. The check is
        // needed because front() on an empty vector is undefined.
        if (!owners.empty()) stueck->AddString(kLinienbesitzer, owners.front()->GetGUID(), true);
        return stueck;
    }

    static void Lauf(CPO_QV* e) { Host().RunEvent(e); }

    static std::string Beschriftung(const CPO_QV* stueck) {
        const CPO_QV* platte = ChildInSlot(stueck, 1, 0);
        // "(none)" stands for a missing plate, so that it is not confused with a plate whose label
        // is empty.
        return platte != nullptr ? platte->GetStringLocal(HOST_ID_LABEL, "") : "(none)";
    }

    // The scene's row of the owner in "ZelvaroGenlineMaxLengths": maximum length and thickness; -1 when none.
    static std::pair<double, double> MaxLaenge(const CPO_QV* owner) {
        CQxStringDataTable* t = Table(Scene(), "ZelvaroGenlineMaxLengths");
        for (QvLong r = 0; r < t->GetRowCount(); ++r) {
            if (t->GetString(0, r, "") == owner->GetGUID()) return {t->GetDouble(1, r, -1), t->GetDouble(2, r, -1)};
        }
        return {-1, -1};
    }
};

// The rows still hold the GUID of a deleted object, so having a row is not the same as having an
// owner. The first pass must stop before it evaluates the child or lays the plate.
TEST_F(TarvoDeckplatteTest, WithoutAnOwnerThePassEndsBeforeTheChildren) {
    CPO_QV* geloescht = Besitzer();
    CPO_QV* stueck = Stueck({geloescht});
    CPO_QV* kind = Place(kHostPart, stueck);
    Host().DeleteObject(geloescht);
    Lauf(stueck);
    EXPECT_EQ(Runs(kind), 0);
    EXPECT_EQ(ChildInSlot(stueck, 1, 0), nullptr);

    CPO_QV* besitzer = Besitzer(2000);
    WriteRow(stueck, "QV_GENLINEOWNER", besitzer->GetGUID(), {});
    // The new row was appended behind the dead one, so deleting row 0 leaves the living owner
    // alone in the piece's table. The line's table and kLinienbesitzer still name the deleted
    // object, and the pass is expected to work all the same.
    Table(stueck, "QV_GENLINEOWNER")->DelRow(0);
    Lauf(stueck);
    EXPECT_EQ(Runs(kind), 1);
    EXPECT_EQ(Beschriftung(stueck), "Deckplatte");
    EXPECT_EQ(stueck->GetStringLocal(HOST_ID_ARTICLE, ""), "DPL-W");
    EXPECT_EQ(stueck->GetLongLocal(PID_TOP_PLATE_FENIX, -1), 0);
}

// The variant is the part of the owner's article after the hyphen: "A-B" gives "B", while "AB" has
// none and leaves the label ending in an underscore. "MOD-X" is listed in the catalogue as a fixed
// glass article and adds "_Glas".
TEST_F(TarvoDeckplatteTest, ADorskCombinationNamesItsVariantAndOtherPiecesCanTakeGlass) {
    struct Fall {
        const char* name;
        bool dorsk;
        const char* artikel;
        const char* sondermass;
        const char* beschriftung;
    };
    const Fall faelle[] = {
        {"two parts", true, "A-B", "", "Deckplatte_DORSK_B"},
        {"fixed glass article", true, "A-B", "MOD-X", "Deckplatte_DORSK_B_Glas"},
        {"one part", true, "AB", "", "Deckplatte_DORSK_"},
        {"no DORSK", false, "A-B", "", "Deckplatte"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* besitzer = Besitzer();
        besitzer->F_SL(FN_ZELVARO_DORSK_L, f.dorsk ? 1 : 0);
        besitzer->AddString(HOST_ID_ARTICLE, f.artikel, true);
        if (*f.sondermass != '\0') besitzer->AddString(HOST_ID_SPECIAL_SIZE_TEXT, f.sondermass, true);
        CPO_QV* stueck = Stueck({besitzer});
        Lauf(stueck);
        EXPECT_EQ(Beschriftung(stueck), f.beschriftung);
        // The glass key is expected only in the row without DORSK; the fixed glass article does
        // not get it either, although its label names glass.
        EXPECT_EQ(stueck->IfIsKey(PID_GLASS_TOP_PLATE), !f.dorsk);
    }
}

TEST_F(TarvoDeckplatteTest, InActionModeNineThePieceGetsAContactBoxOverItself) {
    const atrivo::HostEnvironment vorher = Host().Environment();
    // The whole environment is copied and one field changed, so the other settings stay as they
    // were. The saved copy is put back right after the pass.
    atrivo::HostEnvironment env = vorher;
    env.actionMode = 9;
    Host().SetEnvironment(env);
    CPO_QV* stueck = Stueck({Besitzer()});
    Lauf(stueck);
    Host().SetEnvironment(vorher);
    const auto boxen = Host().ContactPolygons(stueck);
    // Only the presence of this box is required; the piece may have others.
    EXPECT_NE(std::find(boxen.begin(), boxen.end(), std::pair<QvLong, std::string>{0, "PPQuader11"}), boxen.end());
}

// The scene wins only when its value differs from the one recorded at the last pass. WEISS is
// there from the start and never replaces EICHE; the change to SCHWARZ does. NUSS, set on the
// piece afterwards, stays because the scene has not changed again.
TEST_F(TarvoDeckplatteTest, AFinishChangedInTheSceneBetweenPassesWinsOverTheLine) {
    CPO_QV* stueck = Stueck({Besitzer()});
    stueck->AddString(k520, "EICHE", true);
    Scene()->AddString(k520, "WEISS", true);
    Lauf(stueck);
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "EICHE") << "the first pass keeps the line's finish";
    Lauf(stueck);
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "EICHE") << "an unchanged scene keeps it";
    Scene()->AddString(k520, "SCHWARZ", true);
    Lauf(stueck);
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "SCHWARZ");
    stueck->AddString(k520, "NUSS", true);
    Lauf(stueck);
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "NUSS");
    // The signature holds the scene's finish, not the piece's, which is NUSS by now.
    EXPECT_EQ(stueck->GetStringLocal(PID_LAST_STATE_SIGNATURE, ""), "SCHWARZ");
}

TEST_F(TarvoDeckplatteTest, TheGlassPlateIsPutOnAllOwnersOnceAndTakenBackOnTheFirstWoodPass) {
    CPO_QV* a = Besitzer();
    CPO_QV* b = Besitzer(600);
    CPO_QV* stueck = Stueck({a, b});
    // The wood finish that the piece must return to once the glass is taken off.
    Scene()->AddString(k520, "EICHE", true);
    stueck->AddString(k531, "GLAS-F", true);
    stueck->AddLong(PID_GLASS_TOP_PLATE, 1, true);  // chosen on the piece
    // A row is planted on each owner so that clearing the tables on the way back to wood can be
    // seen.
    for (CPO_QV* o : {a, b}) WriteRow(o, "Genline-Ausf-Info", "0", {});

    Lauf(stueck);
    EXPECT_FALSE(stueck->ExistsLongLocal(PID_GLASS_TOP_PLATE)) << "handed over to the owner";
    EXPECT_EQ(stueck->GetLongLocal(PID_GLASS_APPLIED, 0), 1);
    for (const CPO_QV* o : {a, b}) {
        EXPECT_EQ(o->GetLongLocal(PID_GLASS_TOP_PLATE, 0), 1);
        // 12 for the wood plate less 4 for the glass plate.
        EXPECT_DOUBLE_EQ(o->F_GD(FN_ZELVARO_GLASSDECKPLATTE_DIFFERENZ_D, -1.0), 8.0);
        EXPECT_EQ(MaxLaenge(o), std::make_pair(2400.0, 4.0));
    }
    EXPECT_DOUBLE_EQ(stueck->GetDimZ(), 4.0);
    EXPECT_EQ(stueck->GetLongLocal(PID_TOP_PLATE_FENIX, 0), 1);
    // The glass finish chosen under k531 is carried over into k520, where the wood finish
    // otherwise stands.
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "GLAS-F");
    EXPECT_EQ(stueck->GetStringLocal(HOST_ID_ARTICLE, ""), "DPL-G");
    EXPECT_EQ(Beschriftung(stueck), "Deckplatte_Glas");
    EXPECT_EQ(stueck->F_GL("FN_ZELVARO_LASTRUN_GLASS_L", -1), 1);

    // The piece already has PID_GLASS_APPLIED at 1, so another glass pass must not write the mark
    // to the owners again. Deleting it from one owner makes a repeated write visible.
    b->DelLong(PID_GLASS_TOP_PLATE);
    Lauf(stueck);
    EXPECT_FALSE(b->ExistsLongLocal(PID_GLASS_TOP_PLATE)) << "the glass is put on once";

    // A 0 on the first owner is what starts the way back to wood; the second owner has no mark at
    // this point.
    a->AddLong(PID_GLASS_TOP_PLATE, 0, true);
    // Counted just before the pass and compared with "greater than", so the test does not fix how
    // often the scene is evaluated again.
    const QvLong laeufe = Runs(b);
    Lauf(stueck);
    EXPECT_GT(Runs(b), laeufe) << "the scene is evaluated anew";
    for (const CPO_QV* o : {static_cast<const CPO_QV*>(stueck), static_cast<const CPO_QV*>(a),
                            static_cast<const CPO_QV*>(b)}) {
        // After the removal all three objects carry the removed mark, and the other two keys are
        // gone altogether, including the 0 just written to the first owner.
        EXPECT_EQ(o->GetLongLocal(PID_GLASS_REMOVED, 0), 1);
        EXPECT_FALSE(o->ExistsLongLocal(PID_GLASS_APPLIED));
        EXPECT_FALSE(o->ExistsLongLocal(PID_GLASS_TOP_PLATE));
    }
    for (CPO_QV* o : {a, b}) {
        EXPECT_EQ(Table(o, "Genline-Ausf-Info")->GetRowCount(), 0);
        // The difference is reset to 0 and not deleted; a deleted value would return the default
        // -1.
        EXPECT_DOUBLE_EQ(o->F_GD(FN_ZELVARO_GLASSDECKPLATTE_DIFFERENZ_D, -1.0), 0.0);
    }
    EXPECT_EQ(stueck->GetStringLocal(k520, ""), "EICHE") << "the scene's finish again";
    EXPECT_FALSE(stueck->ExistsStringLocal(k531));
    EXPECT_EQ(stueck->GetStringLocal(HOST_ID_ARTICLE, ""), "DPL-W");
    EXPECT_EQ(Beschriftung(stueck), "Deckplatte");
    EXPECT_EQ(stueck->F_GL("FN_ZELVARO_LASTRUN_GLASS_L", -1), 0);
}

// GLAS-K belongs to KLAR, which has no maximum length in the catalogue, so 3000 is recorded
// instead. The glass mark starts on the owner here, not on the piece, and leads to the glass plate
// as well.
TEST_F(TarvoDeckplatteTest, AGlassFamilyWithoutMaximumLengthRecordsThreeThousand) {
    CPO_QV* a = Besitzer();
    a->AddLong(PID_GLASS_TOP_PLATE, 1, true);
    CPO_QV* stueck = Stueck({a});
    stueck->AddString(k531, "GLAS-K", true);
    Lauf(stueck);
    EXPECT_EQ(MaxLaenge(a), std::make_pair(3000.0, 4.0));
    EXPECT_EQ(stueck->GetLongLocal(PID_TOP_PLATE_FENIX, -1), 0);
    // The expected value comes from the same mapping function, so this checks that its result is
    // stored under k630, not which texture it picks.
    EXPECT_EQ(stueck->GetStringLocal(k630, "(none)"), GetZelvaroUtil()->MapDesignGlasTexture(stueck, "GLAS-K"));
}

}  // namespace

}  // namespace pipeline_test
