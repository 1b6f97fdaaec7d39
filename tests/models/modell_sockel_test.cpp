// Plinth and set-up type of the models: the element at its plinth height, the plinth label below it (a wall-hung
// element's at its bottom), the plinth article booked and priced by the OEM members with the priced set-up text, a
// position of its own unpriced and without owner, the DORAN members' slots, TOLKE on the standard set-up type, the
// lift's label of its set-up type; missing or broken catalogue values; the order drops a plinth article no longer
// booked.
#include <gtest/gtest.h>

#include <string>

#include "frame/ZelvaroKeys.h"
#include "frame/ZelvaroPropertyIds.h"
#include "tests/models/ModelScene.h"
#include "tests/support/ClassIds.h"

namespace models_test {

using namespace atrivo::test;

namespace {

// String id the label children keep their shown text under: a graphic id such as "4711" for a
// plinth label, the set-up type itself for the lift.
constexpr QvLong kLabel = 1000;

// Each test starts from the unchanged catalogue. A test that needs other values edits its own copy
// from Katalog() and loads that before it runs an event.
class ModellsockelTest : public MakerSceneTest {
protected:
    void SetUp() override {
        MakerSceneTest::SetUp();
        LoadCatalogueJson(Katalog());
    }

    // Places a 1200 x 450 x 600 element with article "M-1". An empty set-up type is not written at
    // all, so the property stays missing rather than empty.
    static CPO_QV* Modell(QvLong klasse, const std::string& programm, const std::string& aufstellart = "") {
        CPO_QV* e = Place(klasse).Dim({1200, 450, 600}).Body().Program(programm).String(HOST_ID_ARTICLE, "M-1");
        if (!aufstellart.empty()) e->AddString(PID_MOUNTING_TYPE, aufstellart, true);
        return e;
    }

    // Appends the switch row to the given JSON only, so it has no effect until that JSON is
    // loaded. The marker is the first key and the set-up type the second.
    static void EigenePosition(json& k, const std::string& aufstellart) {
        k["switchConstants"]["CTP_ZELVARO_SCHALTERKONSTANTE_L"].push_back(
            {{"keys", {"AUFSTELLART_EIGENE_POS", aufstellart}}, {"value", 1}});
    }
};

// Runs one event per row on a fresh scene and compares the element, its label child and its plinth
// position with the row.
TEST_F(ModellsockelTest, MembersPlaceLabelAndPositionAndPriceAsTheirTableSays) {
    struct Fall {
        const char* name;
        QvLong klasse;
        const char* programm;
        const char* aufstellart;
        bool eigenePosition;
        // Slot of the label child, as the pair ChildInSlot takes; it differs between the models.
        std::pair<QvLong, QvLong> beschriftung;
        // Relative to the element, not to the floor: an element at 30 has its label at -30, which
        // is floor level, and the lift at 500 has it at -500. The other wall-hung rows expect 0,
        // the element's own bottom.
        double beschriftungZ;
        std::string grafik;
        std::pair<QvLong, QvLong> aufpreis;
        // Empty means that no child may exist in the position's slot.
        std::string artikel;
        // Whether the position names the element as its owner; where false, the owner string must
        // be missing altogether.
        bool besitzer;
        // "(none)" here and in the base type stands for a string that was never written, because
        // the checks read with that default.
        std::string text504;
        std::string basistyp;
        double z;
    };
    // SELKA and MUREN get the same own-position switch but differ in result: SELKA loses owner and
    // price text, MUREN keeps both. TOLKE is given "WH" yet expects the values of "ST": height 30
    // and graphic "4711".
    const Fall faelle[] = {
        {"OEM ORVIK on ST", klasse::ORVIK_OEM_PO_LOWBOARD, kOem, "ST", false, {188, 56}, -30, "4711", {1, 0},
         "SO-ST", true, "Sockel (90,-)", "ST", 30},
        {"OEM ORVIK wall-hung", klasse::ORVIK_OEM_PO_LOWBOARD, kOem, "WH", false, {188, 56}, 0, "4712", {1, 0},
         "SO-WH", true, "wandhängend (60,-)", "WH", 500},
        {"OEM SELKA on a position of its own", klasse::SELKA_OEM_PO_LOWBOARD, kOem, "ST", true, {188, 56}, -30,
         "4711", {1, 0}, "SO-ST", false, "Sockel", "ST", 30},
        {"OEM MUREN priced also on a position of its own", klasse::MUREN_OEM_PO_SIDEBOARD, kOem, "ST", true,
         {188, 56}, -30, "4711", {1, 0}, "SO-ST", true, "Sockel (90,-)", "ST", 30},
        {"DORAN ORVIK", klasse::DORAN_ORVIK_PO_LOWBOARD, kDoran, "ST", false, {188, 65}, -30, "4711", {1, 0}, "SO-ST",
         false, "(none)", "ST", 30},
        {"DORAN MUREN", klasse::DORAN_MUREN_PO_LOWBOARD, kDoran, "ST", false, {188, 56}, -30, "4711", {1, 0}, "SO-ST",
         false, "(none)", "ST", 30},
        {"DORAN VARNE", klasse::DORAN_VARNE_PO_SIDEBOARD, kDoran, "WH", false, {3, 0}, 0, "4712", {4, 0}, "SO-WH",
         false, "(none)", "WH", 500},
        {"TOLKE takes the standard over its own wall-hung type", klasse::DORAN_TOLKE_PO_LOWBOARD, kDoran, "WH", false,
         {188, 56}, -30, "4711", {1, 0}, "", false, "(none)", "(none)", 30},
        {"the lift labels its set-up type", klasse::DORAN_LIFTS_ELEMENT, kDoran, "WH", false, {2, 0}, -500, "WH",
         {1, 0}, "", false, "(none)", "(none)", 500},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Children of the previous row must not be found in this row's slots. The manufacturer is
        // written again after the reset, before the catalogue is loaded.
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // A new copy per row keeps the own-position switch of one row out of the next.
        json k = Katalog();
        if (f.eigenePosition) EigenePosition(k, f.aufstellart);
        LoadCatalogueJson(k);
        CPO_QV* e = Modell(f.klasse, f.programm, f.aufstellart);
        Host().RunEvent(e);

        EXPECT_EQ(e->GetPosZ(), f.z);
        const CPO_QV* label = ChildInSlot(e, f.beschriftung.first, f.beschriftung.second);
        // ASSERT leaves the whole test, so a missing label also skips the remaining rows; the
        // lines below dereference the pointer.
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetClassID(), HOST_KIND_GEOMETRY_CHILD);
        EXPECT_EQ(label->GetStringLocal(kLabel, ""), f.grafik);
        EXPECT_EQ(label->GetPosZ(), f.beschriftungZ);
        // The label takes over the full size of the element.
        EXPECT_EQ(label->GetDimX(), 1200);
        EXPECT_EQ(label->GetDimY(), 450);
        EXPECT_EQ(label->GetDimZ(), 600);

        const CPO_QV* position = ChildInSlot(e, f.aufpreis.first, f.aufpreis.second);
        if (f.artikel.empty()) {
            EXPECT_EQ(position, nullptr);
        } else {
            ASSERT_NE(position, nullptr);
            EXPECT_EQ(position->GetClassID(), HOST_KIND_SURCHARGE_POSITION);
            EXPECT_EQ(position->GetStringLocalTemp(HOST_ID_SURCHARGE_ARTICLE, ""), f.artikel);
            EXPECT_EQ(position->GetLongLocalTemp(HOST_ID_SURCHARGE_QUANTITY, 0), 1);
            EXPECT_EQ(position->GetStringLocal(HOST_ID_OWNER_GUID, "(none)"), f.besitzer ? e->GetGUID() : "(none)");
        }
        EXPECT_EQ(e->GetStringLocal(Vi(504), "(none)"), f.text504);
        EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_BASE_TYPE, "(none)"), f.basistyp);
    }
}

TEST_F(ModellsockelTest, TheGraphicIdIsLookedUpByWidthAndHeight) {
    CPO_QV* e = Place(klasse::ORVIK_OEM_PO_LOWBOARD).Dim({2400, 450, 600}).Body().Program(kOem);
    e->AddString(PID_MOUNTING_TYPE, "ST", true);
    Host().RunEvent(e);
    ASSERT_NE(ChildInSlot(e, 188, 56), nullptr);
    // The default "(none)" tells an empty graphic id from one that was never written. The label is
    // still made, but without a graphic id there is no position and the set-up text stays
    // unpriced.
    EXPECT_EQ(ChildInSlot(e, 188, 56)->GetStringLocal(kLabel, "(none)"), "") << "no row for a width of 2400";
    EXPECT_EQ(ChildInSlot(e, 1, 0), nullptr);
    EXPECT_EQ(e->GetStringLocal(Vi(504), ""), "Sockel");
}

// A position met again from a priced pass loses its owner once the set-up type books a position of its own.
TEST_F(ModellsockelTest, APositionOfItsOwnLosesTheOwnerOfAnEarlierPricedPass) {
    CPO_QV* e = Modell(klasse::ORVIK_OEM_PO_LOWBOARD, kOem, "ST");
    Host().RunEvent(e);
    ASSERT_NE(ChildInSlot(e, 1, 0), nullptr);
    EXPECT_EQ(ChildInSlot(e, 1, 0)->GetStringLocal(HOST_ID_OWNER_GUID, ""), e->GetGUID());
    json k = Katalog();
    EigenePosition(k, "ST");
    // Only the catalogue is exchanged; the element and its children stay, so the second event
    // meets the position that already has an owner.
    LoadCatalogueJson(k);
    Host().RunEvent(e);
    EXPECT_EQ(ChildInSlot(e, 1, 0)->GetStringLocal(HOST_ID_OWNER_GUID, "(none)"), "(none)");
    EXPECT_EQ(e->GetStringLocal(Vi(504), ""), "Sockel");
}

TEST_F(ModellsockelTest, WithoutASetUpTypeNoChildIsMadeAndTheElementStandsAtTheEmptyTypesHeight) {
    json k = Katalog();
    // With no standard type in the catalogue and none on the element, nothing is left to take a
    // set-up type from.
    k["switchConstants"]["CTP_ZELVARO_STANDARD_AUFSTELLART_S"] = json::array();
    LoadCatalogueJson(k);
    // The loop variable may share its name with the namespace, since a name before :: is looked up
    // among namespaces and types only.
    for (const QvLong klasse : {klasse::DORAN_LIFTS_ELEMENT, klasse::ORVIK_OEM_PO_LOWBOARD}) {
        Host().ResetScene();
        Scene()->AddString(HOST_ID_MANUFACTURER, "zelvaro", true);
        // Starting at 40 shows that the pass really sets the height to 0 instead of leaving it
        // alone.
        CPO_QV* e = Place(klasse).Dim({1200, 450, 600}).At({0, 0, 40}).Body().Program(kOem);
        Host().RunEvent(e);
        EXPECT_EQ(e->GetPosZ(), 0.0) << klasse;
        EXPECT_EQ(ChildInSlot(e, 2, 0), nullptr) << klasse;
        EXPECT_EQ(ChildInSlot(e, 188, 56), nullptr) << klasse;
        EXPECT_EQ(ChildInSlot(e, 1, 0), nullptr) << klasse;
        EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_BASE_TYPE, "(none)"), "(none)") << klasse;
    }
}

// A plinth height or graphic id that is no number counts as not given: the element stands at 0, the label shows no
// graphic and no article is looked up under it; the pass goes on.
TEST_F(ModellsockelTest, APlinthHeightOrGraphicIdThatIsNoNumberIsNotGiven) {
    json k = Katalog();
    k["switchConstants"]["CTP_ZELVARO_SOCKELHOEHE_D"] = json::parse(R"([ { "keys": ["ST", ""], "value": "hoch" } ])");
    for (const char* p : {kOem, kDoran}) {
        // Overwrites the first row, so the test depends on the order of rows in Katalog(). The row
        // added below would give "SO-G" for "G-ST"; an empty slot (1, 0) therefore shows that the
        // text was not used as a key.
        k["rangeTables"][std::string(p) + "-aufpreise"][0]["value"] = "G-ST";
        k["rangeTables"][std::string(p) + "-aufpreise"].push_back(
            {{"row", "G-ST"}, {"ranges", {nullptr, nullptr}}, {"value", "SO-G"}});
    }
    LoadCatalogueJson(k);
    CPO_QV* e = Place(klasse::ORVIK_OEM_PO_LOWBOARD).Dim({1200, 450, 600}).At({0, 0, 40}).Body().Program(kOem);
    e->AddString(PID_MOUNTING_TYPE, "ST", true);
    Host().RunEvent(e);
    EXPECT_EQ(e->GetPosZ(), 0.0);
    ASSERT_NE(ChildInSlot(e, 188, 56), nullptr);
    EXPECT_EQ(ChildInSlot(e, 188, 56)->GetStringLocal(kLabel, "(none)"), "");
    EXPECT_EQ(ChildInSlot(e, 188, 56)->GetPosZ(), 0.0);
    EXPECT_EQ(ChildInSlot(e, 1, 0), nullptr);
    EXPECT_NE(ChildInSlot(e, 10, 0), nullptr) << "the pass went on";
}

// The plinth height is set, not added: after two passes the element stands at 30, not 60. The
// carcass height stays the full 600 and is not reduced by the 30 of the plinth.
TEST_F(ModellsockelTest, TheSetUpTypeAndPlinthHeightReachTheCarcassHeightOfTheModel) {
    CPO_QV* e = Modell(klasse::DORAN_MUREN_PO_LOWBOARD, kDoran, "ST");
    Host().RunEvent(e);
    Host().RunEvent(e);
    EXPECT_EQ(e->GetPosZ(), 30.0) << "a second pass leaves the element where it stands";
    EXPECT_EQ(e->F_GD("FN_ZELVARO_KORPUSHOEHE_DZ_D", 0.0), 600.0);
}

// Children stay: once the set-up type has no plinth article the position is still there, but unbooked.
TEST_F(ModellsockelTest, TheOrderDropsThePlinthArticleOnceTheSetUpTypeHasNone) {
    CPO_QV* e = Modell(klasse::ORVIK_OEM_PO_LOWBOARD, kOem, "ST");
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_TRUE(Hat(Auftragsartikel(), "SO-ST"));
    // Kept to compare the pointer later: the same child must remain, not a new one in the same
    // slot.
    const CPO_QV* position = ChildInSlot(e, 1, 0);
    ASSERT_NE(position, nullptr);

    e->AddString(PID_MOUNTING_TYPE, "FREI", true);
    Host().Recalculate();
    Host().SettleOrder();
    EXPECT_FALSE(Hat(Auftragsartikel(), "SO-ST"));
    EXPECT_EQ(ChildInSlot(e, 1, 0), position) << "the child stays";
    // Shows that the recalculation took up the new set-up type, so the missing article does not
    // come from a pass that never ran.
    EXPECT_EQ(e->GetStringLocal(PID_MOUNTING_BASE_TYPE, ""), "FREI");
}

}  // namespace
}  // namespace models_test
