// The TARVO top unit's pass: the modules of its connectivity slots, the hint drawn when its slots are missing, and
// the element it stands on.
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

// Aufsatz builds a top unit whose slot string and switch steer the pass, and Lauf or the host's
// RunEvent evaluates it. The tests then read the result back from three places: the children in
// slots (102, 12131) to (102, 12133), the order texts, and the drawn hint with its flag in the
// scene. The earlier tests dispatch the unit directly; the later ones go through the host's cycle,
// where state from a previous evaluation matters.
class TarvoAufsatzelementTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        // The order texts are put together from these entries: "SLOT" and "A" give "Slot 1: Modul
        // A". Module B has no text here, and no test expects one for it.
        LoadCatalogueJson(json::parse(R"({
  "manufacturer": "zelvaro",
  "texts": { "zelvaro-global": { "SLOT": "Slot", "A": "Modul A", "C": "Modul C",
                                 "HINWEIS_CONNECTIVITY": "Slots fehlen" } } })"));
    }

    // The slot string separates its entries with "#" and marks an empty slot with "_". The
    // special-size text is planted as a probe: it is still there after a pass that evaluates the
    // slots and gone after one that finds the switch off outside the viewer.
    static CPO_QV* Aufsatz(const std::string& slots, QvLong schalter = 1) {
        CPO_QV* a = Place(klasse::TARVO_AUFSATZELEMENT).Dim({600, 300, 200}).Body().Program("TARVO");
        a->AddLong(PID_LIRVAN_696, 1);
        a->AddLong(PID_LIRVAN_SLOT_SWITCH, schalter);
        a->AddString(PID_LIRVAN_SLOTS, slots);
        a->AddString(HOST_ID_SPECIAL_SIZE_TEXT, "Sondermass");
        return a;
    }

    static void Lauf(CPO_QV* e) { Host().Dispatch(e); }

    static std::vector<std::string> Slottexte(const CPO_QV* a) {
        std::vector<std::string> texte;
        for (const std::string& t : ErpTexts(a)) {
            // A prefix test; the trailing space matters, because the hint "Slots fehlen" would
            // also match "Slot".
            if (t.rfind("Slot ", 0) == 0) texte.push_back(t);
        }
        return texte;
    }

    static bool Hinweis(const CPO_QV* a) {
        const std::vector<std::string> t = Host().DrawnTexts(a);
        return std::find(t.begin(), t.end(), "Slots fehlen") != t.end();
    }
};

// Positions count, not the number of modules: with "A#_#C" module C stays in slot 3 and does not
// move up into the gap.
TEST_F(TarvoAufsatzelementTest, AnEmptySlotKeepsNeitherModuleNorText) {
    CPO_QV* a = Aufsatz("A#_#C");
    Lauf(a);
    EXPECT_EQ(a->F_GS(FN_ZELVARO_MODUL1_ID_S, "(none)"), "A");
    EXPECT_EQ(a->F_GS(FN_ZELVARO_MODUL2_ID_S, "(none)"), "(none)");
    EXPECT_EQ(a->F_GS(FN_ZELVARO_MODUL3_ID_S, "(none)"), "C");
    ASSERT_NE(ChildInSlot(a, 102, 12131), nullptr);
    ASSERT_NE(ChildInSlot(a, 102, 12133), nullptr);
    EXPECT_EQ(ChildInSlot(a, 102, 12132), nullptr);
    CPO_QV* modul3 = ChildInSlot(a, 102, 12133);
    // The module's id is kept on the child as a temporary value, which is how a later test can
    // tell a booked position from an emptied one.
    EXPECT_EQ(modul3->GetStringLocalTemp(2000, ""), "C");
    EXPECT_EQ(modul3->GetLongLocalTemp(2020, 0), 1);
    EXPECT_FALSE(modul3->ExistsStringLocal(11580));
    EXPECT_EQ(Slottexte(a), (std::vector<std::string>{"Slot 1: Modul A", "Slot 3: Modul C"}));
    EXPECT_FALSE(Hinweis(a));
    // The default -1 separates a flag that was never written from one that was set to 0.
    EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), 0);

}

TEST_F(TarvoAufsatzelementTest, SlotsNotSetOrNotEvaluatedDrawTheHint) {
    struct Fall {
        const char* slots;
        QvLong schalter;
        bool viewer;
        // Expected fate of the special-size text: it stays when the slot string was looked at,
        // even if its entries were not usable.
        bool ausgewertet;
    };
    // The first two rows have the switch on but two and four entries instead of three. The third
    // has three entries and fails only because the switch is 0.
    const Fall faelle[] = {
        {"A#B", 1, false, true}, {"A#B#C#D", 1, false, true}, {"A#B#C", 0, false, false},
    };
    for (const Fall& f : faelle) {
        // A fresh scene for each row, so that a flag raised by the row before cannot pass for the
        // result of this one.
        Host().ResetScene();
        CPO_QV* a = Aufsatz(f.slots, f.schalter);
        Lauf(a);
        EXPECT_TRUE(Hinweis(a)) << f.slots;
        EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), 1) << f.slots;
        EXPECT_EQ(ChildInSlot(a, 102, 12131), nullptr) << f.slots;
        EXPECT_TRUE(Slottexte(a).empty()) << f.slots;
        EXPECT_EQ(a->ExistsStringLocal(HOST_ID_SPECIAL_SIZE_TEXT), f.ausgewertet) << f.slots;
    }
}

TEST_F(TarvoAufsatzelementTest, InTheViewerTheSlotsAreEvaluatedWhateverTheSwitch) {
    Host().SetEditionMode(1);
    CPO_QV* a = Aufsatz("A#_#C", 0);
    Lauf(a);
    // The edition mode belongs to the host, not to the unit, so it is set back once the pass is
    // over; the checks only read what that pass left behind.
    Host().SetEditionMode(0);
    EXPECT_NE(ChildInSlot(a, 102, 12131), nullptr);
    EXPECT_FALSE(Hinweis(a));
    EXPECT_TRUE(a->ExistsStringLocal(HOST_ID_SPECIAL_SIZE_TEXT));
}

// Two entries and a switch of 0 would each bring the hint on a unit with connectivity. Here
// neither does, and the special-size text survives although the switch is off.
TEST_F(TarvoAufsatzelementTest, WithoutConnectivityTheSwitchAndTextStayUntouched) {
    CPO_QV* a = Aufsatz("A#B", 0);
    a->AddLong(PID_LIRVAN_696, 0);
    Lauf(a);
    EXPECT_FALSE(a->IfIsKey(PID_LIRVAN_SLOT_SWITCH));
    EXPECT_TRUE(a->ExistsStringLocal(HOST_ID_SPECIAL_SIZE_TEXT));
    EXPECT_FALSE(Hinweis(a));
}

TEST_F(TarvoAufsatzelementTest, WithoutAnElementBelowNoneIsNamed) {
    CPO_QV* a = Aufsatz("A#_#C");
    // A leftover owner is planted, so the pass has to delete the key actively and not merely
    // refrain from writing it.
    a->AddString(HOST_ID_PART_OWNER_GUID, "{stale}");
    Lauf(a);
    EXPECT_FALSE(a->ExistsStringLocal(HOST_ID_PART_OWNER_GUID));

}

// ----- In the host's evaluation cycle ------------------------------------------------------------------------------

TEST_F(TarvoAufsatzelementTest, AModuleTakenOutOfItsSlotLeavesTheOrderAndItsPositionStays) {
    CPO_QV* a = Aufsatz("A#B#C");
    Host().RunEvent(a);
    CPO_QV* modul2 = ChildInSlot(a, 102, 12132);
    ASSERT_NE(modul2, nullptr);
    EXPECT_EQ(modul2->GetStringLocalTemp(2000, ""), "B");
    a->AddString(PID_LIRVAN_SLOTS, "A#_#C");
    Host().RunEvent(a);
    // In contrast to a slot that was empty from the start, which has no child, a slot emptied
    // later keeps its child. Code that looks for booked modules must therefore check the id and
    // not just the child's existence.
    EXPECT_EQ(ChildInSlot(a, 102, 12132), modul2) << "the host keeps the position";
    EXPECT_EQ(modul2->GetStringLocalTemp(2000, ""), "") << "but it books no module now";
    EXPECT_EQ(ChildInSlot(a, 102, 12133)->GetStringLocalTemp(2000, ""), "C");
    EXPECT_EQ(a->F_GS(FN_ZELVARO_MODUL2_ID_S, "(none)"), "(none)");
}

// The base evaluation raises the scene's flag for the hint marker under the top unit; only a top unit with
// connectivity lowers it again, when its slots need no hint.
TEST_F(TarvoAufsatzelementTest, OnlyATopUnitWithConnectivityLowersTheScenesHintFlag) {
    for (const QvLong verbindung : {0, 1}) {
        Host().ResetScene();
        CPO_QV* a = Aufsatz("A#_#C");
        a->AddLong(PID_LIRVAN_696, verbindung);
        // This child is the marker that makes the base evaluation raise the flag. The slot string
        // has three entries in both rounds, so only the connectivity decides whether the flag ends
        // at 1 or 0.
        Place(30013, a).Dim({10, 10, 10});
        Host().RunEvent(a);
        EXPECT_EQ(Scene()->GetLongLocal(PID_SCENE_REDBOX_SHOWN, -1), verbindung == 0 ? 1 : 0) << verbindung;
        // Aufsatz sets the switch to 1 in both rounds; after the cycle it is still set only on the
        // unit with connectivity.
        EXPECT_EQ(a->IfIsKey(PID_LIRVAN_SLOT_SWITCH), verbindung != 0) << verbindung;
    }
}

TEST_F(TarvoAufsatzelementTest, TheElementBelowIsTheFirstRowOfItsLowerNeighbours) {
    CPO_QV* unten = Place(klasse::TARVO_LOWBOARD).Dim({1200, 450, 420}).Body().Program("TARVO");
    CPO_QV* a = Aufsatz("A#_#C");
    // The lowboard is 420 high, so at this height the unit stands exactly on its top, and its
    // width of 600 lies within the lowboard's 1200.
    a->SetPos(0.0, 0.0, 420.0);
    Host().RunEvent(a);
    EXPECT_EQ(a->GetStringLocal(HOST_ID_PART_OWNER_GUID, "(none)"), unten->GetGUID());
}

}  // namespace

}  // namespace pipeline_test
