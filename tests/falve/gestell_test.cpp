// The FALVE frame line's pieces (runners, carrier, the frame's price on the first piece and its hint without an
// article), the additional fitting shelves billed beyond what the model includes, and the interior-lighting
// position of a display compartment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/support/Scene.h"
#include "tests/support/TestObjects.h"

namespace {

using namespace atrivo::test;

// Builds small plans of carcasses with a frame line, fitting shelves or lighting positions, runs
// them and reads the child slots and stored values. The three fixtures share this catalogue and
// the helpers of FalveGestellTest; the frame tests dispatch the pieces one by one, while the shelf
// tests run the whole carcass. The third FRAME range is the runner count, and only 2 and 4 have a
// row, which the test without an article relies on. The shelf table is keyed by the last three
// characters of the carcass article.
constexpr const char* kKatalog = R"({
  "manufacturer": "zelvaro",
  "options": { "FALV": { "506": { "id": 7960506 } } },
  "switchConstants": {
    "CTP_ZELVARO_SCHALTERKONSTANTE_L": [ { "keys": ["FRAME", "SW"], "value": 1 } ],
    "CTP_ZELVARO_SCHALTERKONSTANTE_D": [ { "keys": ["VITRINE_EINKUERZUNG_OFFSET", ""], "value": 25.0 } ]
  },
  "rangeTables": { "FALV-aufpreise": [
    { "row": "FRAME", "ranges": [[0, 3000], [400, 400], [2, 2]], "value": "FR-2" },
    { "row": "FRAME", "ranges": [[0, 3000], [400, 400], [4, 4]], "value": "FR-4" },
    { "row": "SOCKEL_WUNSCHFARBE", "ranges": [null, null], "value": "SO-WF" },
    { "row": "FB-GRAFIK", "ranges": [null, null, null], "value": "FB-X" } ] },
  "tables": { "FALV-fitting-boeden": { "keyColumns": 1, "rows": [ ["001", "2"], ["003", "3"], ["004", "zwei"] ] } },
  "articles": { "FALV": { "FR-4": { "prices": { "1": 300.0 } }, "FR-2": { "prices": { "1": 200.0 } },
                          "SO-WF": { "prices": { "1": 50.0 } } } },
  "texts": { "finish-groups": { "7960506": "Sockel" }, "finish": { "7960506#WEISS": "Weiss" } }
})";

constexpr QvLong k506 = 7960506;

class FalveGestellTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogue(kKatalog);
    }

    // The default article ends in "001", for which the shelf table gives two included shelves.
    static ScriptedMaster* Korpus(QvPoint3 pos = {}, const std::string& artikel = "FS12070001") {
        auto* k = Place(std::make_unique<ScriptedMaster>(), {.dim = {1000, 400, 700}, .pos = pos});
        Element(k).Program("FALV");
        k->AddString(HOST_ID_ARTICLE, artikel);
        return k;
    }
    // Ownership is stored as rows of GUIDs, not as pointers, so an owner can vanish while its row
    // stays behind.
    static void Besitzer(CPO_QV* obj, const std::vector<CPO_QV*>& besitzer) {
        for (CPO_QV* b : besitzer) WriteRow(obj, "QV_GENLINEOWNER", b->GetGUID(), {});
    }
    // A frame line under the owners, cut into pieces of the widths, each piece on the owners given for it.
    static std::vector<CPO_QV*> Linie(const std::vector<CPO_QV*>& besitzer, const std::vector<double>& breiten,
                                      const std::vector<std::vector<CPO_QV*>>& teilbesitzer) {
        // The line itself carries all the owners and each piece only its own. Comparing the two
        // lists tells a piece where it stands.
        CPO_QV* linie = Place(0).Program("FALV");
        Besitzer(linie, besitzer);
        std::vector<CPO_QV*> teile;
        double x = 0.0;
        // Pieces are laid end to end, so widths of 1000 give x = 0, 1000 and 2000. teilbesitzer
        // needs an entry for every width, since it is indexed without a check.
        for (std::size_t i = 0; i < breiten.size(); ++i) {
            CPO_QV* t = Place(klasse::FALVE_GESTELL_FRAME, linie).Dim({breiten[i], 400, 60}).At({x, 0, 0});
            Besitzer(t, teilbesitzer[i]);
            teile.push_back(t);
            x += breiten[i];
        }
        return teile;
    }
    static void Run(CPO_QV* obj) { Host().Dispatch(obj); }
    // The two fallback texts keep a missing object apart from an object that lacks the value.
    static std::string Text(const CPO_QV* obj, QvLong id) {
        return obj ? obj->GetStringLocal(id, "(none)") : "(no object)";
    }
    static std::string Artikel(const CPO_QV* position) {
        return position ? position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, "(none)") : "(no position)";
    }
};

TEST_F(FalveGestellTest, APieceDrawsTheRunnersOfItsPlaceInTheLineAndItsCarrier) {
    ScriptedMaster* a = Korpus();
    ScriptedMaster* b = Korpus({1000, 0, 0});
    ScriptedMaster* c = Korpus({2000, 0, 0});
    struct Fall {
        const char* wo;
        std::vector<CPO_QV*> linie;
        std::vector<CPO_QV*> teil;
        std::vector<const char*> kufen;  // label in slot (1, 0), (2, 0), (3, 0); "" none
        Shape traeger;
        QvLong anzahl;
    };
    // The middle runner at a joint belongs to the piece on its left, hence 2 runners for the first
    // piece and 1 for each later one. The carrier stays 93 mm clear of an outer end, which is the
    // 91 mm runner plus 2, and 2 mm clear of a joint. So the first piece has 1000 - 93 - 2 = 905
    // mm starting at 93, and a piece standing alone 1000 - 2 * 93 = 814.
    const Fall faelle[] = {
        {"alone", {a}, {a}, {"FrameKufeLinks", "FrameKufeRechts", ""}, {{1000 - 186, 400, 60}, {93, 0, 0}}, 2},
        {"first", {a, b, c}, {a}, {"FrameKufeLinks", "", "FrameKufeMitte"}, {{1000 - 95, 400, 60}, {93, 0, 0}}, 2},
        {"middle", {a, b, c}, {b}, {"", "", "FrameKufeMitte"}, {{1000 - 4, 400, 60}, {2, 0, 0}}, 1},
        {"last", {a, b, c}, {c}, {"", "FrameKufeRechts", ""}, {{1000 - 95, 400, 60}, {2, 0, 0}}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        // Each case has just one piece at x = 0, so its place can only come from the owners, not
        // from its position in the plan.
        CPO_QV* t = Linie(f.linie, {1000}, {f.teil}).front();
        Run(t);
        for (QvLong slot = 1; slot <= 3; ++slot) {
            // An empty label in the table means that the slot must hold no child at all, not a
            // child without a label.
            const std::string label = f.kufen[static_cast<std::size_t>(slot - 1)];
            EXPECT_EQ(Text(ChildInSlot(t, slot, 0), HOST_ID_LABEL), label.empty() ? "(no object)" : label) << slot;
        }
        if (!std::string(f.kufen[0]).empty()) ExpectShape(ShapeOf(ChildInSlot(t, 1, 0)), {{91, 400, 60}, {0, 0, 0}}, "left");
        if (!std::string(f.kufen[1]).empty()) {
            // Left and right runners have the same size; the right one is set at the far end of
            // the piece, x = 1000.
            ExpectShape(ShapeOf(ChildInSlot(t, 2, 0)), {{91, 400, 60}, {1000, 0, 0}}, "right");
        }
        if (!std::string(f.kufen[2]).empty()) {
            ExpectShape(ShapeOf(ChildInSlot(t, 3, 0)), {{1000, 400, 60}, {1000, 0, 0}}, "middle");
        }
        ExpectShape(ShapeOf(ChildInSlot(t, 4, 0)), f.traeger, "carrier");
        EXPECT_EQ(Text(ChildInSlot(t, 4, 0), HOST_ID_LABEL), "FrameTraeger");
        EXPECT_EQ(t->GetLongLocal(PID_FRAME_RUNNER_COUNT, 0), f.anzahl);
    }
}

TEST_F(FalveGestellTest, APieceWhoseOwnerIsGoneDrawsNothing) {
    ScriptedMaster* a = Korpus();
    CPO_QV* t = Linie({a}, {1000}, {{a}}).front();
    // The GUID is replaced by one that no object has, in the piece and in its line alike, so
    // neither list still leads to the carcass.
    Table(t, "QV_GENLINEOWNER")->Set(0, 0, std::string("{00000000-0000-0000-0000-00000000FFFF}"));
    Table(t->GetParentLO(), "QV_GENLINEOWNER")->Set(0, 0, std::string("{00000000-0000-0000-0000-00000000FFFF}"));
    Run(t);
    EXPECT_EQ(t->GetChildCount(), 0);
    // The count must be missing, not 0, so that the piece leaves nothing behind for the frame's
    // total.
    EXPECT_FALSE(t->ExistsLongLocal(PID_FRAME_RUNNER_COUNT));
}

TEST_F(FalveGestellTest, TheFirstPiecePricesTheWholeFrameWithThePlinthColour) {
    struct Fall {
        const char* farbe;
        double preis;
        const char* text;
    };
    // Three pieces of 1000 mm carry 2 + 1 + 1 runners; a colour the frame includes adds no surcharge.
    const Fall faelle[] = {{"WEISS", 350.0, "Sockel: Weiss (50,-)"}, {"SW", 300.0, "Sockel: "}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.farbe);
        ScriptedMaster* a = Korpus();
        ScriptedMaster* b = Korpus({1000, 0, 0});
        ScriptedMaster* c = Korpus({2000, 0, 0});
        // Only the first carcass gets the colour. From there it has to reach the first piece and
        // then the price position.
        a->AddString(k506, f.farbe);
        const std::vector<CPO_QV*> teile = Linie({a, b, c}, {1000, 1000, 1000}, {{a}, {b}, {c}});
        // Last piece first: the first piece adds up the runner counts that the others store in
        // their own runs, so it has to run after them.
        Run(teile[2]);
        Run(teile[1]);
        Run(teile[0]);
        // Later pieces must not make a price position, or the frame would be billed more than
        // once.
        EXPECT_EQ(ChildInSlot(teile[1], 900, 400), nullptr);
        EXPECT_EQ(teile[0]->GetStringLocal(k506, ""), f.farbe);
        CPO_QV* p = ChildInSlot(teile[0], 900, 400);
        ASSERT_NE(p, nullptr);
        // 2 + 1 + 1 = 4 runners over 3 * 1000 = 3000 mm, the upper end of the range, which still
        // belongs to it.
        EXPECT_EQ(Artikel(p), "FR-4");
        EXPECT_EQ(p->GetLongLocalTemp(HOST_ID_SURCHARGE_FLAG, -1), 1);
        EXPECT_DOUBLE_EQ(p->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_1, -1.0), 0.0);
        EXPECT_DOUBLE_EQ(p->GetDoubleLocal(HOST_ID_SURCHARGE_PRICE, 0.0), f.preis);
        EXPECT_TRUE(p->IfIsKey(PID_FOOT_FRAME));
        EXPECT_TRUE(p->IfIsKey(7900886));
        EXPECT_EQ(p->GetStringLocal(k506, ""), f.farbe);
        EXPECT_EQ(ErpTexts(p), (std::vector<std::string>{f.text}));
    }
}

TEST_F(FalveGestellTest, AFrameWithoutAnArticleIsHintedOnceThePieceHasSettled) {
    ScriptedMaster* a = Korpus();
    ScriptedMaster* b = Korpus({1000, 0, 0});
    // The first piece has a left and a middle runner and the last a right one, and the FRAME rows
    // know only 2 and 4.
    const std::vector<CPO_QV*> teile = Linie({a, b}, {1000, 1000}, {{a}, {b}});  // 3 runners: no article
    Run(teile[1]);
    // The hint must not appear too early, so the test looks once just before the step that brings
    // it and once after.
    RunUntil(teile[0], 3);
    EXPECT_EQ(ChildInSlot(teile[0], 500, 900), nullptr);
    RunUntil(teile[0], 4);
    CPO_QV* marker = ChildInSlot(teile[0], 500, 900);
    EXPECT_EQ(Text(marker, HOST_ID_HINT_CODE), "75");
    // The marker covers the whole line, 2 * 1000 mm, although it hangs on the first piece.
    ExpectShape(ShapeOf(marker), {{2000, 400, 60}, {0, 0, 0}}, "marker");
    EXPECT_EQ(ChildInSlot(teile[0], 900, 400), nullptr);
}

// ----- Fitting shelves ---------------------------------------------------------------------------------------------

class FalveFachbodenTest : public FalveGestellTest {
protected:
    // Shelves in two compartments of the carcass: two in the first, the rest in the second.
    static std::vector<CPO_QV*> Boeden(CPO_QV* korpus, int anzahl) {
        CPO_QV* erstes = KeyedPart(korpus, HOST_KEY_FITTING);
        CPO_QV* zweites = KeyedPart(korpus, HOST_KEY_FITTING);
        std::vector<CPO_QV*> boeden;
        // The third shelf is the first of its compartment. It is billed with two included, which
        // shows that the count runs over the whole carcass and does not restart in each
        // compartment.
        for (int i = 0; i < anzahl; ++i) {
            CPO_QV* b = Place(klasse::FALVE_FI_FACHBODEN, i < 2 ? erstes : zweites).Dim({960, 350, 19});
            // The label does two jobs: it names the shelf's drawing in slot (2, 0) and it is the
            // row that leads to the article FB-X.
            b->AddString(HOST_ID_LABEL, "FB-GRAFIK");
            boeden.push_back(b);
        }
        return boeden;
    }
    // Runs the carcass together with its parts, unlike Run, because the shelves are counted across
    // the carcass.
    static void Cycle(CPO_QV* obj) { Host().RunEvent(obj); }
};

TEST_F(FalveFachbodenTest, ShelvesBeyondThoseTheModelIncludesAreBilled) {
    struct Fall {
        const char* artikel;
        std::vector<bool> berechnet;
    };
    // Without a usable number nothing counts as included, so every shelf is billed. That holds for
    // a text such as "zwei", for a suffix that is not listed and for an article too short to have
    // three characters at its end.
    const Fall faelle[] = {
        {"FS12070001", {false, false, true}},  // two included
        {"FS12070003", {false, false, false}},
        {"FS12070004", {true, true, true}},    // the table gives no number
        {"FS1207000X", {true, true, true}},    // the suffix is no number
        {"FS12070009", {true, true, true}},    // not listed
        {"01", {true, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.artikel);
        ScriptedMaster* k = Korpus({}, f.artikel);
        const std::vector<CPO_QV*> boeden = Boeden(k, 3);
        Cycle(k);
        for (std::size_t i = 0; i < boeden.size(); ++i) {
            EXPECT_EQ(Text(ChildInSlot(boeden[i], 2, 0), HOST_ID_LABEL), "FB-GRAFIK");
            CPO_QV* p = ChildInSlot(boeden[i], 1, 0);
            EXPECT_EQ(p != nullptr, f.berechnet[i]) << "shelf " << i;
            // EXPECT does not stop the test, so a shelf without a position has to be skipped
            // before p is used.
            if (p == nullptr) continue;
            EXPECT_EQ(Artikel(p), "FB-X");
            // The position hangs on the shelf but names the carcass as its owner.
            EXPECT_EQ(Text(p, HOST_ID_OWNER_GUID), k->GetGUID());
            EXPECT_DOUBLE_EQ(p->GetDoubleLocalTemp(HOST_ID_SURCHARGE_DIM_3, 0.0), 19.0);
        }
        // Removes the carcass with its shelves, so that each case starts without those of the one
        // before.
        Host().DeleteObject(k);
    }
}

TEST_F(FalveFachbodenTest, AShelfNoLongerBeyondTheIncludedCountLeavesTheOrder) {
    ScriptedMaster* k = Korpus();
    const std::vector<CPO_QV*> boeden = Boeden(k, 3);
    Cycle(k);
    CPO_QV* p = ChildInSlot(boeden[2], 1, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(InOrder(p));

    // The new suffix "003" includes three shelves instead of two, so the third one is no longer
    // extra.
    k->AddString(HOST_ID_ARTICLE, "FS12070003");
    Cycle(k);
    // The same object is expected here: callers may hold the position, and only its place in the
    // order changes.
    EXPECT_EQ(ChildInSlot(boeden[2], 1, 0), p);  // the position stays as the host keeps it
    EXPECT_FALSE(InOrder(p));
}

// ----- Interior-lighting position ------------------------------------------------------------------------------------

class FalveLichtTest : public FalveGestellTest {
protected:
    // A display compartment (front 2) of the carcass with its two lighting positions.
    static std::vector<CPO_QV*> Fach(CPO_QV* korpus) {
        CPO_QV* fach = Place(kHostPart, korpus).Dim({1000, 400, 700});
        // This number selects the carcass values of front 2, so it has to agree with the 2 in the
        // keys below.
        Host().SetAssemblyValue(fach, "7900879", QvLong{2});
        std::vector<CPO_QV*> positionen;
        // The positions are 20 mm wide and stand at both ends of the 1000 mm compartment: 0 to 20
        // and 980 to 1000.
        for (double x : {0.0, 980.0}) {
            CPO_QV* p = Place(klasse::FALVE_INNENBELEUCHTUNG_POS, fach).Dim({20, 350, 600}).At({x, 0, 50});
            p->AddString(HOST_ID_PART_ARTICLE_CODE, "LICHT-GRAFIK");
            positionen.push_back(p);
        }
        return positionen;
    }
};

// Both lighting positions of a compartment work on these carcass values, so one of them must not
// clear what the other still needs.
const std::string kFunktion2 = ZelvaroFrontKey(2, "_FUNKTION_S");
const std::string kVersatz2 = ZelvaroFrontKey(2, "_FACH_OFFSET_D");
const std::string kSuffix2 = ZelvaroFrontKey(2, "_INNENBELEUCHTUNG_SUFFIX_S");

TEST_F(FalveLichtTest, BehindADisplayDoorTheLightIsOfferedAndALitPositionShortensItsCompartment) {
    struct Fall {
        const char* wie;
        QvLong gesperrt, an, andereAn;
        bool angeboten;
        double versatz;
        const char* suffix;
    };
    // Being offered depends on the block, while the shortening depends on either position being
    // lit. A blocked position that is lit therefore keeps its light and the 25 mm, and an unlit
    // one leaves them alone while its partner is on.
    const Fall faelle[] = {
        {"offered, off, the other off", 0, 0, 0, true, 0.0, ""},
        {"blocked, but lit", 1, 1, 0, false, 25.0, "INNENBELEUCHTUNG"},
        {"lit", 0, 1, 0, true, 25.0, "INNENBELEUCHTUNG"},
        {"off, the other lit", 0, 0, 1, true, 25.0, "INNENBELEUCHTUNG"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        ScriptedMaster* k = Korpus();
        k->F_SS(kFunktion2, "VT");
        // The carcass starts out shortened in every case, so the first case proves that the values
        // are cleared and not just never set.
        k->F_SD(kVersatz2, 25.0);
        k->F_SS(kSuffix2, "INNENBELEUCHTUNG");
        const std::vector<CPO_QV*> p = Fach(k);
        p[0]->AddLong(PID_VITRINE_LIGHT_BLOCKED, f.gesperrt);
        p[0]->AddLong(PID_VITRINE_LIGHT_POS, f.an);
        p[1]->AddLong(PID_VITRINE_LIGHT_POS, f.andereAn);
        Run(p[0]);
        EXPECT_EQ(p[0]->IfIsKey(PID_VITRINE_LIGHT_POS), f.angeboten);
        // The light is drawn only for the position's own state; the partner being lit does not
        // count here.
        EXPECT_EQ(ChildInSlot(p[0], 1, 0) != nullptr, f.an == 1);
        // The fallback -1 tells a value that was reset to 0 from one that is missing.
        EXPECT_DOUBLE_EQ(k->F_GD(kVersatz2, -1.0), f.versatz);
        EXPECT_EQ(k->F_GS(kSuffix2, "(none)"), f.suffix);
        Host().DeleteObject(k);
    }
}

TEST_F(FalveLichtTest, ACompartmentWithoutADisplayDoorLosesItsLightingInEveryRun) {
    ScriptedMaster* k = Korpus();
    // The front in this compartment is a plain door, DT, and no longer the display door VT.
    k->F_SS(kFunktion2, "DT");
    const std::vector<CPO_QV*> p = Fach(k);
    // The lighting is switched on again before the second run, which shows that the removal
    // happens in each run and not just when the door changes.
    for (int lauf = 0; lauf < 2; ++lauf) {
        SCOPED_TRACE(lauf);
        k->F_SD(kVersatz2, 25.0);
        k->F_SS(kSuffix2, "INNENBELEUCHTUNG");
        p[0]->AddLong(PID_VITRINE_LIGHT_ON, 1);
        p[0]->AddLong(PID_VITRINE_LIGHT_POS, 1);
        Run(p[0]);
        EXPECT_FALSE(p[0]->IfIsKey(PID_VITRINE_LIGHT_POS));
        EXPECT_FALSE(p[0]->ExistsLongLocal(PID_VITRINE_LIGHT_POS));
        EXPECT_FALSE(p[0]->ExistsLongLocal(PID_VITRINE_LIGHT_ON));
        EXPECT_EQ(ChildInSlot(p[0], 1, 0), nullptr);
        EXPECT_DOUBLE_EQ(k->F_GD(kVersatz2, -1.0), 0.0);
        EXPECT_EQ(k->F_GS(kSuffix2, "(none)"), "");
    }
}

}  // namespace
