// The model pipeline over the fourteen DORAN and OEM model classes: label slot and text, contact boxes, carcass
// height, the stock-model text cleared by the DORAN classes, the model number, the property transfer, the steps
// walked; the hit's mounting type taken over during a drop before the base evaluation; a failing step ends the pass
// only.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/models/ModelScene.h"
#include "tests/support/ClassIds.h"

namespace models_test {

using namespace atrivo::test;

namespace {

// Runs whole passes of the model classes and compares what they leave behind with a table that has
// one row per class. Modell() places an object with article "M-1", the host runs its event, and
// the test reads the label slot, contact boxes, features and the recorded trace, from which Walk()
// picks the order of steps. The remaining tests change one condition each: an inherited article,
// neighbours, a drop, or a trace line made to throw. The catalogue from Katalog() is loaded before
// any object is placed and supplies the plinth heights, 30 for "ST" and 500 for "WH".
constexpr QvLong kLabel = 1000;
constexpr QvLong kStockModelText = 10542;
constexpr QvLong kModelNumber = 10657;
const char* const kCarcassHeight = "FN_ZELVARO_KORPUSHOEHE_DZ_D";
const char* const kConstructionType = "FN_QV_PLANTYPE_CONSTR_TYPE_S";
// Host long of an element while the host drops it.
constexpr QvLong kBeingDropped = 21220;

class ModellablaufTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // The default size is what the table test expects back: label 1200 wide and 600 high, carcass
    // height 600. The article "M-1" is the label text of the classes that do not show the
    // construction type.
    static CPO_QV* Modell(QvLong klasse, const std::string& programm, QvPoint3 dim = {1200, 450, 600},
                          QvPoint3 pos = {}) {
        return Place(klasse).Dim(dim).At(pos).Body().Program(programm).String(HOST_ID_ARTICLE, "M-1");
    }

    // The steps of the object's table its last pass walked, in order.
    static std::vector<std::string> Walk(const CPO_QV* obj, const std::set<std::string>& steps) {
        std::vector<std::string> walked;
        const std::string guid = obj->GetGUID();
        for (const atrivo::TraceRecordLine& line : Host().RecordedTrace()) {
            // Other objects, such as children evaluated in the same pass, also leave lines in the
            // trace and are skipped by GUID.
            if (line.guid != guid) continue;
            // A step that ran twice is listed twice, so comparing with the expected list also
            // catches repetitions and a changed order.
            if (steps.contains(line.name)) walked.push_back(line.name);
        }
        return walked;
    }
};

// One row per model class. A row states what must happen and, through the false flags and empty
// lists, what must not.
struct Fall {
    QvLong klasse;
    const char* programm;
    // Both slot numbers of the label child. The VARNE classes and the lift differ from the (10, 0)
    // of the others.
    std::pair<QvLong, QvLong> slot;
    bool konstruktionstyp;       // the label shows the plan's construction type
    // The order counts, as the list is compared element by element with the boxes laid.
    std::vector<QvLong> boxen;   // contact boxes laid by the pipeline
    bool korpushoehe;            // writes the carcass height
    bool doran;                  // clears the stock-model text
    bool uebertragung;           // takes part in the property transfer of the TV holder
    std::vector<std::string> schritte;
};

// What each class does and walks, as the maker's model pipeline gives it.
std::vector<Fall> Faelle() {
    // Opening steps of the OEM classes that lay contact boxes. PIRKO and KESMO write theirs out
    // without "Kontaktboxen", matching their empty box lists.
    const std::vector<std::string> oem = {"Basis", "Beschriftungstext", "Eigenschaftskeys", "Kontaktboxen"};
    // Closing steps. The OEM VARNE and the lift leave out "Korpushoehe", which is why their rows
    // say that no carcass height is written.
    const std::vector<std::string> ende = {"Beschriftung", "Korpushoehe", "Kinder"};
    // Takes the first list by value and returns it extended, so the shared lists stay unchanged
    // from row to row.
    auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<QvLong> standard = {PID_MOUNTING_TYPE, PID_GLIMRA};
    const std::vector<QvLong> varne = {PID_OEM_SIDEBOARD, PID_MOUNTING_TYPE, PID_GLIMRA};
    // Opening steps of most DORAN classes. The lift and TOLKE write out their own lists because
    // the stock text is cleared at another point: after the neighbours in the lift, after the
    // property transfer in TOLKE.
    const std::vector<std::string> doran = {"Basis", "Beschriftungstext", "Eigenschaftskeys", "LagertextLoeschen"};
    return {
        {klasse::ORVIK_OEM_PO_LOWBOARD, kOem, {10, 0}, false, standard, true, false, false,
         plus(plus(oem, {"SetColors", "SetSockel", "SetTVHalter", "SetLEDAufpreis"}), ende)},
        {klasse::SELKA_OEM_PO_LOWBOARD, kOem, {10, 0}, false, standard, true, false, false,
         plus(plus(oem, {"SetColors", "SetSockel", "SetTVHalter", "SetLEDAufpreis", "SetBackWallDistance"}), ende)},
        {klasse::MUREN_OEM_PO_SIDEBOARD, kOem, {10, 0}, false, standard, true, false, false,
         plus(plus(oem, {"SetFrontAnschlag", "SetDeckplatte", "SetDeckplatteMontiert", "SetSockel", "SetLEDAufpreis"}),
              ende)},
        {klasse::PIRKO_OEM_PO_SCHRANK, kOem, {10, 0}, false, {}, true, false, false,
         plus({"Basis", "Beschriftungstext", "Eigenschaftskeys", "SetFrontAnschlag", "SetInitHoehe"}, ende)},
        {klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {2, 0}, false, varne, false, false, false,
         plus(plus({"AufstellartVomTreffer"}, oem), {"SetFrontAnschlag", "SetDeckplatte", "SetDeckplatteMontiert",
                                                     "SetSockel", "SetLEDAufpreis", "Beschriftung", "Kinder"})},
        {klasse::KESMO_OEM_PO_TABLE, kOem, {10, 0}, false, {}, true, false, false,
         plus({"Basis", "Beschriftungstext", "Eigenschaftskeys", "SetDeckplatte"}, ende)},
        {klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, {10, 0}, true, standard, true, true, true,
         plus(plus(doran, {"Modellnummer", "Kontaktboxen", "Eigenschaftsuebertragung", "SetColors", "SetSockel",
                           "SetLEDAufpreis", "SetLagermodell", "SetTVHalter"}),
              ende)},
        {klasse::DORAN_SELKA_PO_LOWBOARD, kDoran, {10, 0}, false, standard, true, true, true,
         plus(plus(doran, {"Kontaktboxen", "Eigenschaftsuebertragung", "SetColors", "SetSockel", "SetTVHalter",
                           "SetLEDAufpreis", "SetBackWallDistance"}),
              ende)},
        {klasse::DORAN_MUREN_PO_LOWBOARD, kDoran, {10, 0}, false, standard, true, true, false,
         plus(plus(doran, {"Kontaktboxen", "SetFrontAnschlag", "SetDeckplatte", "SetDeckplatteMontiert", "SetSockel",
                           "SetLEDAufpreis"}),
              ende)},
        {klasse::DORAN_PIRKO_PO_SCHRANK, kDoran, {10, 0}, false, {}, true, true, false,
         plus(plus(doran, {"SetFrontAnschlag", "SetInitHoehe"}), ende)},
        {klasse::DORAN_VARNE_PO_SIDEBOARD, kDoran, {2, 0}, false, varne, true, true, false,
         plus(plus(doran, {"Kontaktboxen", "SetFrontAnschlag", "SetDeckplatte", "SetDeckplatteMontiert", "SetSockel",
                           "SetLEDAufpreis"}),
              ende)},
        {klasse::DORAN_LIFTS_ELEMENT, kDoran, {4, 0}, false, {PID_MOUNTING_TYPE, klasse::DORAN_LIFTS_ELEMENT}, false,
         true, false,
         {"AufstellartVomTreffer", "Basis", "Beschriftungstext", "Eigenschaftskeys", "Nachbarn", "LagertextLoeschen",
          "Kontaktboxen", "SetFrontAnschlag", "SetDeckplatte", "SetSockel", "SetSoundmodell", "Beschriftung",
          "Kinder"}},
        {klasse::DORAN_TOLKE_PO_LOWBOARD, kDoran, {10, 0}, true, {PID_SOUND_SYSTEM}, true, true, true,
         plus({"Basis", "Beschriftungstext", "Eigenschaftskeys", "Kontaktboxen", "Eigenschaftsuebertragung",
               "LagertextLoeschen", "SetColors", "SetSockel", "SetSoundmodell", "SetLagermodell"},
              ende)},
        {klasse::DORAN_KESMO_PO_TABLE, kDoran, {10, 0}, false, {}, true, true, false,
         plus(plus(doran, {"SetDeckplatte"}), ende)},
    };
}

TEST_F(ModellablaufTest, EachModelClassLabelsBoxesAndClearsAsItsRowSays) {
    // The union of the steps of all rows is the filter for the trace. A step that belongs to
    // another class but runs here therefore shows up as a surplus entry; filtering by the row's
    // own steps would hide it.
    std::set<std::string> alleSchritte;
    for (const Fall& f : Faelle()) alleSchritte.insert(f.schritte.begin(), f.schritte.end());
    for (const Fall& f : Faelle()) {
        SCOPED_TRACE(f.klasse);
        Host().ResetScene();
        // The tests in this file that reset the scene write the manufacturer again before placing
        // the next object.
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        CPO_QV* e = Modell(f.klasse, f.programm);
        // Planted for every class, so that rows without the flag prove they ignore it and label
        // themselves with the article instead.
        e->F_SS(kConstructionType, "KT-9");
        // Planted for every class as well: the DORAN classes must remove it, the OEM classes must
        // leave it.
        e->AddString(kStockModelText, "LAGER", true);
        // Recording starts after the object is built and before its pass, so the trace read below
        // holds the steps of that one run.
        Host().RecordTrace(10000);
        Host().RunEvent(e);

        const CPO_QV* label = ChildInSlot(e, f.slot.first, f.slot.second);
        ASSERT_NE(label, nullptr);
        // A slot can also hold an order position, so the kind is checked and not just that a child
        // is there.
        EXPECT_EQ(label->GetClassID(), HOST_KIND_GEOMETRY_CHILD);
        EXPECT_EQ(label->GetStringLocal(kLabel, ""), f.konstruktionstyp ? "KT-9" : "M-1");
        EXPECT_EQ(label->GetDimX(), 1200);
        EXPECT_EQ(label->GetDimZ(), 600);

        std::vector<QvLong> boxen;
        for (const auto& [id, call] : Host().ContactPolygons(e)) {
            // The object may carry polygons from other calls; only those laid through this call
            // count as the pipeline's boxes.
            if (call == "PPQuader11") boxen.push_back(id);
        }
        EXPECT_EQ(boxen, f.boxen);
        EXPECT_EQ(e->FeatureExistsFeatureLocal(kCarcassHeight), f.korpushoehe);
        if (f.korpushoehe) {
            EXPECT_EQ(e->F_GD(kCarcassHeight, 0.0), 600.0);
        }
        EXPECT_EQ(e->ExistsStringLocal(kStockModelText), !f.doran);
        // Of all classes only the DORAN ORVIK walks the step "Modellnummer"; the default tells a
        // missing text from an empty one.
        EXPECT_EQ(e->GetStringLocal(kModelNumber, "(none)"),
                  f.klasse == klasse::DORAN_ORVIK_PO_LOWBOARD ? "M-1" : "(none)");
        // The count also fails if a class calls the transfer twice.
        EXPECT_EQ(Calls("ClTools::SetElementRelevantToPropTransfer"), f.uebertragung ? 1 : 0);
        EXPECT_EQ(Calls("CQVBasicTools::SetPropertyKeysViaAusfBit"), 1);
        EXPECT_EQ(Walk(e, alleSchritte), f.schritte);
        Host().RecordTrace(0);
    }
}

TEST_F(ModellablaufTest, OnlyTheOemVarneReadsItsModelFromItsParents) {
    for (const QvLong k : {klasse::VARNE_OEM_PO_SIDEBOARD, klasse::DORAN_VARNE_PO_SIDEBOARD}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // The article is written on the scene, above the element, and the element gets none of its
        // own.
        Scene()->AddString(HOST_ID_ARTICLE, "GEERBT", true);
        // Placed without Modell(), since that would give the element the article "M-1" and hide
        // whether the parents were asked.
        CPO_QV* e = Place(k).Dim({1200, 450, 600}).Body().Program(kOem);
        Host().RunEvent(e);
        const CPO_QV* label = ChildInSlot(e, 2, 0);
        ASSERT_NE(label, nullptr);
        // The DORAN class still creates its label, but the text stays empty.
        EXPECT_EQ(label->GetStringLocal(kLabel, ""), k == klasse::VARNE_OEM_PO_SIDEBOARD ? "GEERBT" : "") << k;
    }
}

TEST_F(ModellablaufTest, TheLiftFillsItsLeftAndRightNeighbourTablesOnly) {
    CPO_QV* lift = Modell(klasse::DORAN_LIFTS_ELEMENT, kDoran, {1000, 450, 600});
    // Ends at x = 0, the lift's left edge, and starts at z = 30, the standard plinth height.
    CPO_QV* links = Box({500, 450, 600}, {-500, 0, 30});
    // Its underside matches the top of a lift standing on the plinth: 30 + 600 = 630. It is a
    // neighbour in place, yet no table for the upper side may appear.
    CPO_QV* oben = Box({1000, 450, 100}, {0, 0, 630});
    Host().RunEvent(lift);
    // The table must exist before it is read in the next line.
    ASSERT_TRUE(HasTable(lift, Nachbarn_links));
    EXPECT_EQ(Table(lift, Nachbarn_links)->GetString(0, 0, ""), links->GetGUID());
    EXPECT_FALSE(HasTable(lift, Nachbarn_oben)) << oben->GetGUID();
}

// The sideboard is dropped beside an element hung on the wall: in its pass during the drop it takes the wall-hung
// type before its base evaluation and so stands at the wall-hung height in that same pass.
TEST_F(ModellablaufTest, ADroppedOemVarneTakesTheHitsMountingTypeBeforeItsBaseStep) {
    CPO_QV* treffer = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {1200, 450, 600}, {0, 0, 0});
    treffer->AddString(PID_MOUNTING_TYPE, "WH", true);
    // Starts at x = 3000, well away from the hit, so the mounting type can reach it through the
    // drop and not through contact.
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {1200, 450, 600}, {3000, 0, 0});
    // Begins with the standard type, so that "WH" at the end must come from the hit.
    e->AddString(PID_MOUNTING_TYPE, "ST", true);
    // Together with SetDrop below, this puts the element into the state of a running drop; the
    // test without both keeps the element's own type.
    e->AddLong(kBeingDropped, 1, true);
    SetDrop(treffer, kDropRechts, {0, 0, 0});
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_TYPE, ""), "WH");
    // 500 is the catalogue's height for "WH"; with the type taken over after the base evaluation
    // the element would stand at 30 in this pass.
    EXPECT_EQ(e->GetPosZ(), 500.0) << "the wall-hung height";
    EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_BASE_TYPE, ""), "WH");
    ASSERT_NE(ChildInSlot(e, 188, 56), nullptr);
    EXPECT_EQ(ChildInSlot(e, 188, 56)->GetPosZ(), 0.0) << "a wall-hung element's plinth label at its bottom";
}

TEST_F(ModellablaufTest, WithoutADropTheOemVarneKeepsItsOwnMountingType) {
    CPO_QV* treffer = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {1200, 450, 600});
    treffer->AddString(PID_MOUNTING_TYPE, "WH", true);
    // Touches the wall-hung element at x = 1200. Contact alone must not pass on the mounting type,
    // so the element keeps "ST" and stands at 30.
    CPO_QV* e = Modell(klasse::VARNE_OEM_PO_SIDEBOARD, kOem, {1200, 450, 600}, {1200, 0, 0});
    e->AddString(PID_MOUNTING_TYPE, "ST", true);
    Host().RunEvent(e);
    EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_TYPE, ""), "ST");
    EXPECT_EQ(e->GetPosZ(), 30.0);
}

TEST_F(ModellablaufTest, AFailingClassMethodEndsThatPassOnly) {
    CPO_QV* e = Modell(klasse::DORAN_SELKA_PO_LOWBOARD, kDoran);
    // The trace line named after the step throws, which simulates a failure at the start of
    // SetSockel. In this class the label and the carcass height come after it and are therefore
    // missing.
    Host().SetTraceLineThrows("SetSockel", true);
    Host().RunEvent(e);
    // Must be switched off again before the second pass, which has to run through to the label and
    // the plinth height.
    Host().SetTraceLineThrows("SetSockel", false);
    EXPECT_EQ(ChildInSlot(e, 10, 0), nullptr) << "no label after the failing step";
    EXPECT_FALSE(e->FeatureExistsFeatureLocal(kCarcassHeight));
    Host().RunEvent(e);
    EXPECT_NE(ChildInSlot(e, 10, 0), nullptr);
    EXPECT_EQ(e->GetPosZ(), 30.0);
}

// The lift's plinth member has a guard of its own: a failure there skips the rest of the member, not the pass.
TEST_F(ModellablaufTest, AFailureInTheLiftsPlinthMemberEndsOnlyThatMember) {
    // The unusual height of 7 shows whether the plinth was applied: it stays when the member
    // fails.
    CPO_QV* lift = Modell(klasse::DORAN_LIFTS_ELEMENT, kDoran, {1000, 450, 600}, {0, 0, 7});
    // This is the line with the class name in front, written inside the member, and not the step
    // line "SetSockel" that ends the whole pass in the test before.
    Host().SetTraceLineThrows("C_ZELVARO_DORAN_LIFTS_ELEMENT::SetSockel", true);
    Host().RunEvent(lift);
    Host().SetTraceLineThrows("C_ZELVARO_DORAN_LIFTS_ELEMENT::SetSockel", false);
    EXPECT_EQ(ChildInSlot(lift, 2, 0), nullptr);
    EXPECT_EQ(lift->GetPosZ(), 7.0);
    EXPECT_NE(ChildInSlot(lift, 4, 0), nullptr) << "the pass went on to the label";
}

}  // namespace
}  // namespace models_test
